VAR group_name = ""
VAR fullDate = ""
VAR people_saved = 0
VAR supporter_peak = 0
VAR member_peak = 0
VAR fame = 0
By {fullDate} nothing was left of {group_name} but a few addresses that nobody dared to visit any more.??
At its largest the group had been {member_peak} people, and {supporter_peak} others had passed on its papers, given money or looked away at the right moment.
{people_saved > 0: {people_saved} people were brought out of the city or hidden until the searches passed. Some of them lived to tell it.}
{people_saved == 0: Nobody the group had hoped to hide was still within its reach.}
* [Remember the printing room]
  In the back room the press stood under its sheet until the spring, when the landlord sold it for scrap without ever asking what it had printed.
* [Remember the names]
  The names were never written on a list again. Those who knew them kept them, and some kept them for the rest of their lives.
- {fame > 20: In the police files the group had a name of its own. In the courtyards of the north of the city it had another, said quietly.}
{fame <= 20: Outside the group hardly anyone had heard of it, which was, for a while, what had kept it alive.}
-> END
