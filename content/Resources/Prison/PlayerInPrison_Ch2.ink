// The leader's custody in the summer of the Games, 1936: the house prison in the cellar of the
// Gestapo's headquarters at Prinz-Albrecht-Straße 8, and the new camp at Sachsenhausen.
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

Flags hang from every window on Unter den Linden; the city has put on its best face for the visitors of the Games. Nobody looks at the car that turns into Prinz-Albrecht-Straße. In the cellar of the Gestapo's headquarters memberOnes_full_name is locked into a cell hardly wider than outstretched arms.
{timesPlayerWasArrested > 0: The officer who comes at noon already holds a folder. memberOnes_sur_name's name has been in it since the last time.}

Upstairs, in a tall room that was a classroom of the art school before they took the building, a man in a good suit offers a cigarette. {memberTwos_full_name != "": He says the name memberTwos_full_name, and waits.|"We know you are not alone," he says, and waits.}

* [Say nothing, and leave the cigarette where it lies] -> silence
* [Tell a story they can check: the work in a hotel kitchen full of foreign guests] -> cover
* {has_hideout} [Give them the hideout's address: nobody is there this week] -> hideout
* {has_workshop} [Give them the workshop and its press] -> workshop

=== silence ===
memberOnes_sur_name says nothing. The man in the good suit leaves the room, and others come in.
{timesPlayerWasArrested >= 2: -> file}
After two weeks memberOnes_sur_name is let go. The city has to look calm while the world is watching. In August memberOnes_sur_name wears long sleeves to hide the bruises.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name talks about the hotel kitchen, the shifts, the cook who shouts in three languages. They telephone the hotel. The cook, who has no wish to see the police in his kitchen during the Games, confirms every word.
{timesPlayerWasArrested > 0:
    This time they keep memberOnes_sur_name two weeks before they let the story stand.
    ~ weeksSpentInPrison = 2
- else:
    After a week the cell door opens.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name gives them the address of the hideout. Nobody is there this week. The group will need another place, and the people who were hidden there will have to trust new helpers.
The man in the good suit nods, as if they had come to an agreement between colleagues. Three days later memberOnes_sur_name is outside in the crowd of visitors.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name names the workshop and its press. That evening the press is carried out onto a lorry, and the ink is poured into the drain.
After a week memberOnes_sur_name is let go, and knows that the group will print nothing for a long time.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
On the desk lies a form already filled in: protective custody, for no fixed time. No court will hear the case.
"Sachsenhausen," says the man in the good suit. "The new camp north of the city. They need hands to build it."
* [Endure what comes, and keep the others' names to yourself] -> camp
* [Tear free on the stairs to the yard] -> shot

=== camp ===
A closed lorry takes memberOnes_sur_name north to Sachsenhausen, where prisoners clear the forest to build the barracks they will be locked into. The Games end without a word about it in any newspaper.
For the group it is the end. Without memberOnes_sur_name nobody holds the threads together.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
On the stairs to the yard memberOnes_sur_name tears free.
The Gestapo's notice speaks of a fall and an accident. Nobody in the group believes it. The family receives a sealed coffin and an order to bury it quietly.
The group meets once more, in silence. Then they go home one by one.
~ consequence = "KILLED"
-> END
