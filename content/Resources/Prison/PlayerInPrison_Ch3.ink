// The leader's custody in the autumn of 1941, when the deportations of Berlin's Jews began: the
// Gestapo, the remand prison at Moabit, the People's Court, Plötzensee, and the camps.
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

They come at five in the morning, the hour at which they also come for the Jewish families of the building, who are taken with one suitcase each to the assembly point and from there to the trains at Grunewald station. This time they climb one floor higher and take memberOnes_full_name.
By evening memberOnes_sur_name is in a cell of the remand prison at Moabit. Through the wall someone knocks, slowly, a letter at a time, asking who the new one is.
{timesPlayerWasArrested > 0: The Gestapo officer who comes the next day has memberOnes_sur_name's file under his arm. It is thick now.}

The officer speaks of the People's Court, and of Plötzensee, where its sentences are carried out. {memberTwos_full_name != "": Then he asks about memberTwos_full_name.|Then he asks for names.}

* [Say nothing, whatever they do] -> silence
* [Tell a story they can check: the work in the armaments works, the ration cards, the neighbours] -> cover
* {has_hideout} [Give them the hideout's address: nobody is there this week] -> hideout
* {has_workshop} [Give them the workshop and its press] -> workshop

=== silence ===
memberOnes_sur_name says nothing.
{timesPlayerWasArrested >= 2: -> file}
The questioning goes on for days. When it is over, memberOnes_sur_name hears badly on one ear and walks with a stick. The case is closed for lack of evidence, for now.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name tells them about the night shifts at the works, the foreman, the ration cards collected every month. The foreman needs every pair of hands and says so to the Gestapo.
{timesPlayerWasArrested > 0:
    They hold memberOnes_sur_name for two weeks all the same.
    ~ weeksSpentInPrison = 2
- else:
    After a week memberOnes_sur_name is sent back to the works.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name gives them the hideout. Nobody is there this week; the people hidden there moved on a few days ago. But the group has lost a place, and places are what keeps people alive this winter.
Three days later memberOnes_sur_name is let go, and cannot look anyone in the eye.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name names the workshop. The press and the stencils are taken away in a van.
After a week memberOnes_sur_name is released. The leaflets the group will write now will have to be copied by hand.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
The officer lays out everything they have on memberOnes_sur_name: the earlier arrests, the statements of neighbours, a leaflet with a fingerprint.
"Protective custody," he says. "Or the People's Court. It makes little difference to us."
* [Endure what comes, and keep the others' names to yourself] -> camp
* [Tell them to their faces what you think of them and of their war] -> shot

=== camp ===
The order is signed the same day. memberOnes_sur_name is taken to {memberOnes_gender == "female": the women's camp at Ravensbrück|Sachsenhausen}. The group learns it weeks later, from a relative who was sent a form letter.
For the group it is the end. Without memberOnes_sur_name nobody holds the threads together.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
The People's Court hears the case in under an hour. The sentence is death, for preparing high treason.
At Plötzensee memberOnes_sur_name is allowed to write one letter. It is short, and it names nobody. It reaches the family after the execution, together with the bill for the costs.
The group meets once more, in silence, and reads the letter. Then they go home one by one.
~ consequence = "KILLED"
-> END
