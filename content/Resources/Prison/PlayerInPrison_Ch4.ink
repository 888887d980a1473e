// The leader's custody in the last winter of the war, 1944 to 1945: the arrests after the attempt
// on Hitler's life in July, the cell prison at Lehrter Straße, the air raids, and the camps.
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR has_hideout = false
VAR has_workshop = false
VAR timesPlayerWasArrested = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

Since the attempt on Hitler's life in July, the Gestapo arrests anyone who has ever been in one of its files. They take memberOnes_full_name from a queue outside a bakery and drive through streets of burnt-out houses to the cell prison at Lehrter Straße.
The cells are full of officers, diplomats, trade unionists, priests. At night the sirens howl, the guards run to the shelter, and the prisoners stay locked in.
{timesPlayerWasArrested == 4: They do not bother with questions at first. The file is thick enough.}
{timesPlayerWasArrested > 0 && timesPlayerWasArrested < 4: The officer knows memberOnes_sur_name's face from the last time.}

The questioning takes place in a room with boarded-up windows. {memberTwos_full_name != "": The officer wants to know about memberTwos_full_name.|The officer wants names.}

* [Say nothing, and count the days until the end] -> silence
* [Tell a story they can check: bombed out, a new address, work clearing rubble] -> cover
* {has_hideout} [Give them the hideout's address: nobody is there this week] -> hideout
* {has_workshop} [Give them the workshop and its press] -> workshop

=== silence ===
memberOnes_sur_name says nothing.
{timesPlayerWasArrested >= 2: -> file}
They beat memberOnes_sur_name and then seem to forget about the case; the office has other worries now. After two weeks a guard opens the door and says nothing when memberOnes_sur_name limps out.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name tells them about the house that burned down, the new room, the rubble clearing. Half the records of the city are ash; there is nobody to contradict the story.
{timesPlayerWasArrested > 0:
    It takes them two weeks to give up.
    ~ weeksSpentInPrison = 2
- else:
    After a week they give up.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name gives them the hideout. Nobody is there this week, but in this last winter every dry cellar is worth a life.
Three days later memberOnes_sur_name is let go into a city that smells of smoke.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name names the workshop. The officer makes a note and sends two old policemen to seal it.
After a week memberOnes_sur_name is released. The group's last press is gone.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
The officer does not ask any more. He reads out the earlier arrests and closes the folder.
"Protective custody," he says. "The camps still have room. Or you wait here for the People's Court."
* [Endure what comes, and keep the others' names to yourself] -> camp
* [Refuse to sign anything, and stay in the cell] -> shot

=== camp ===
memberOnes_sur_name is taken to {memberOnes_gender == "female": Ravensbrück|Sachsenhausen} in a goods wagon. The group hears nothing more. Whether memberOnes_sur_name lives to see the end of the war, nobody in the group knows.
For the group it is the end. Without memberOnes_sur_name nobody holds the threads together.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
memberOnes_sur_name stays in the cell and signs nothing.
In a night raid a bomb hits the wing. The guards are in the shelter; the cells are locked. In the morning the names of the dead are read out in the yard, and memberOnes_sur_name's name is among them.
The group meets once more, in silence. Then they go home one by one.
~ consequence = "KILLED"
-> END
