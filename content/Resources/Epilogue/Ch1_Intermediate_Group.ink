VAR group_name = ""
VAR fullDate = ""
VAR people_saved = 0
VAR supporter_peak = 0
VAR member_peak = 0
VAR fame = 0
It was {fullDate}, and {group_name} still met. The first year under the new regime had cost it friends, rooms and sleep, but not its nerve.??
{member_peak} people had belonged to it at one time or another; {supporter_peak} more stood behind them, most without knowing each other's names.
{people_saved > 0: {people_saved} people owed the group a border crossing, a bed for a night or a warning that came in time.}
* [Plan for the coming year]
  They agreed to meet less often and in more places, and to trust the new faces slowly.
* [Count the losses first]
  They spoke the names of those who were no longer there, one by one, before anyone talked about what came next.
- {fame > 20: The police had begun to look for them by name. That would make the next year harder.}
{fame <= 20: The police did not yet know what to look for. That was worth more than any leaflet.}
-> END
