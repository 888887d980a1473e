// La version française du Volkssturm, au quatrième chapitre : un membre est appelé dans la milice populaire au dernier hiver de la guerre.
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
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

L’ordre d’appel est arrivé pour memberOnes_full_name : tous les hommes de seize à soixante ans doivent se présenter à la milice populaire, dimanche, à l’école de la Hauptstraße. Il y aura un brassard, un fusil pour trois hommes, et un fossé à creuser aux portes de la ville.
« Je ne mourrai pas pour eux dans un fossé le dernier mois », dit memberOnes_sur_name. Tout le monde dans la pièce sait ce que les cours martiales font aux déserteurs. Personne ne le dit.
* [Cacher memberOnes_sur_name dans la cabane du jardin ouvrier de Schöneberg]
    ~ outcome = 0
    ~ narrativeOutcome = "OPEN_HIDEOUT_SCHOENEBERG"
    La cabane a un poêle et une cave à pommes de terre. memberOnes_sur_name s’y installe le samedi soir avec une couverture et deux livres. Désormais, le groupe lui apporte à manger et ne demande rien aux voisins.
* [memberOnes_sur_name se présente, et attend l’occasion de s’éclipser]
    ~ outcome = 1
    Le dimanche, memberOnes_sur_name se rend à l’école avec des papiers en règle. Le groupe n’a plus de ses nouvelles avant la fin de l’hiver.
- -> END
