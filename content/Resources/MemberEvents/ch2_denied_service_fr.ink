// La version française du refus au café, au deuxième chapitre : après les Jeux, les panneaux reviennent.
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Pendant les Jeux, les panneaux avaient disparu des vitrines. Deux semaines après la cérémonie de clôture, ils sont de retour. Le garçon du café de l’Oranienstraße, qui connaît memberOnes_full_name depuis dix ans, regarde le sol et dit qu’il ne peut plus {memberOnes_gender == "female": la|le} servir.
Le groupe reste assis à la table et attend de voir ce que fera memberOnes_sur_name.
* [Tout le monde se lève et sort avec memberOnes_sur_name]
    ~ outcome = 0
    Ils sortent ensemble. Le garçon ne lève pas les yeux. Personne dans le café ne dit un mot, et personne ne les suit non plus.
* [Se retrouver désormais à la cave]
    ~ outcome = 1
    « De toute façon, c’est plus sûr là-bas », dit quelqu’un. memberOnes_sur_name acquiesce, mais du reste de la soirée {memberOnes_gender == "female": elle|il} ne dit presque rien.
- -> END
