// The leader's custody in 1933: the cellars of the police headquarters at Alexanderplatz, where
// SA men stand in the corridors, and the first camp at Oranienburg.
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
// The chapter's week of the arrest: protective custody by decree from week 6 (6 March 1933),
// the camp at Oranienburg from week 9 (27 March 1933), when it had opened.
VAR week = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

The car door slams, and the city slides past behind wire mesh. At Alexanderplatz they lead memberOnes_full_name down into the cellars of the red police headquarters. The cells are crowded: Communists, Social Democrats, a trade unionist with a split lip, a boy who sold the wrong newspaper. In the corridor stand men in brown shirts, and nobody tells them to leave.
{timesPlayerWasArrested > 0: The sergeant at the desk does not need to ask for the name. "Back again," he says, and writes.}

In the night they fetch memberOnes_sur_name upstairs: a lamp, a desk, a man who writes down every word. {memberTwos_full_name != "": He lays a photograph on the desk. It shows memberTwos_full_name. "You know this face."|"Names," he says. "Who prints your leaflets?"}

* [Say nothing, not a name, not a street] -> silence
* [Tell a story they can check: the shift at work, the landlady, the evening at the cinema] -> cover
* {has_hideout} [Give them the hideout's address: nobody is there this week] -> hideout
* {has_workshop} [Give them the workshop and its press] -> workshop

=== silence ===
memberOnes_sur_name looks at the lamp and says nothing.
{timesPlayerWasArrested >= 2: -> file}
They keep at it until morning. When they stop, memberOnes_sur_name cannot stand up straight, and a doctor from the next cell binds the ribs with strips of a shirt.
Two weeks later the door opens. A signature on a form saying that nothing happened here, and then the street. The trams are still running.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name tells it slowly, three times, always the same way: the late shift, the landlady who can swear to the hour, the film at the Babylon. An officer goes to check. The landlady, with trembling hands, says exactly the right thing.
{timesPlayerWasArrested > 0:
    It takes them longer this time to let the story stand. After two weeks memberOnes_sur_name is back on the street, with a warning and a thicker file.
    ~ weeksSpentInPrison = 2
- else:
    After a week memberOnes_sur_name is back on the street, with a warning and a file.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name gives them the street and the house number. Nobody is there this week. The group will have to find another cellar, and those who hid there will have to trust someone new.
The man at the desk writes it down and smiles for the first time. Three days later memberOnes_sur_name is let go.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name names the back room and the press. By evening the door is sealed and the paper is burnt in the yard.
This once, the man at the desk keeps his word. After a week memberOnes_sur_name walks out past the guards, knowing the group will have to start again with a typewriter.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
{week >= 6:
    This time a folder lies on the desk with memberOnes_full_name on its cover, and beside it a form already filled in: protective custody, for no fixed time. No court will ever hear the case.
    {week >= 9:
        "Oranienburg," says the man at the desk. "They have room in the old brewery."
    - else:
        "There is no room left in the city," says the man at the desk. "You are going to a prison outside it."
    }
- else:
    This time a folder lies on the desk with memberOnes_full_name on its cover. "The third time," says the man at the desk. "You will not walk out of here again." Nobody speaks of a judge or a trial.
}
* [Endure what comes, and keep the others' names to yourself] -> camp
* [Run for the gate when they load the lorry in the yard] -> shot

=== camp ===
{week >= 9:
    At dawn a lorry takes memberOnes_sur_name and twenty others north out of the city, to the camp at Oranienburg. Weeks later a note is smuggled out: a few lines in pencil, and every name is still safe.
- else:
    At dawn a closed van takes memberOnes_sur_name and a few others out of the city, to a prison whose name nobody tells them. Weeks later a note is smuggled out: a few lines in pencil, and every name is still safe.
}
For the group it is the end. Without memberOnes_sur_name nobody holds the threads together.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
The gate stands open for the lorry, and memberOnes_sur_name runs.
The official notice will say "shot while trying to escape". It says that about many who never ran. The family is not allowed to see memberOnes_sur_name one last time.
The group meets once more, in silence, in a back room. Then they go home one by one.
~ consequence = "KILLED"
-> END
