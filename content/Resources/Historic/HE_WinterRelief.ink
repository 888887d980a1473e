// December 1941: after the defeat before Moscow, the regime calls on the population to give furs
// and woollens for the soldiers in the east, where the army has no winter clothing.
VAR members_sur_name = ""
VAR members_last_name = ""
VAR members_full_name = ""
VAR members_gender = ""
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = ""
VAR member_is_black = false
VAR member_is_homosexual = false
VAR is_jewish = false
VAR arrested_after_scene = 0
VAR injured_after_scene = 0
VAR reason_for_arrest = ""
VAR heat_multiplicator = 0
VAR narrativeOutcome = ""

The day after the appeal on the radio, the block warden rings at every door of the house. The radio has made the appeal: the soldiers in the east are freezing, and every household must give furs, skis, woollen jumpers and socks, at once.
He stands in the doorway with his list and his armband, and a pencil behind his ear. "For our boys at the front," he says. "Everything that is warm."
{members_sur_name} thinks of the newspapers of the autumn, which said the war in Russia was already won.

* [Give him an old woollen jumper, and close the door]
    -> give
* [Say that there is nothing to give]
    -> refuse
* [Ask him why the army went to Russia without winter coats]
    -> ask

=== give ===
He writes something next to {members_sur_name}'s name and goes up to the next floor. Through the door, {members_sur_name} hears him tell the widow upstairs that her late husband's fur coat will do nicely.
-> after

=== refuse ===
The block warden looks past {members_sur_name} into the hall, at the coat on the hook. "Nothing at all," he repeats slowly, and writes. He says nothing more, but for the rest of the week he greets {members_sur_name} on the stairs with exaggerated friendliness.
-> after

=== ask ===
The pencil stops. "That," says the block warden, "I did not hear." But his wife is standing on the landing below, and she heard. Two days later the letter from the police comes, asking {members_sur_name} to report to the station about "remarks harmful to the war effort".
~ arrested_after_scene = 1
~ reason_for_arrest = "Defeatist remarks about the war in the east"
~ heat_multiplicator = 6
-> after

=== after ===
Jews are not allowed to give anything. In January they are ordered to hand over their own furs and woollens, without receipt.
-> END
