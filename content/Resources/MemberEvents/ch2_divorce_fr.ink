// La version française du divorce du deuxième chapitre.
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR memberTwos_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_name s’assied à la table sans ôter son manteau. Hier soir, memberTwos_full_name a trouvé les tracts derrière l’armoire. Il n’y a pas eu de cris. « C’est ça ou moi, a dit memberTwos_sur_name. Je ne veux plus attendre chaque nuit à la fenêtre qu’une voiture s’arrête devant la maison. »
« Je {memberTwos_gender == "female": la|le} comprends, dit memberOnes_sur_name. C’est bien le pire. »
* [memberOnes_sur_name reste dans le groupe]
    ~ outcome = 0
    La lettre de l’avocat arrive un mois plus tard. memberOnes_sur_name s’installe dans une chambre meublée à Kreuzberg avec une valise et un carton de livres, et arrive à l’heure à la réunion suivante.
* [memberOnes_sur_name prend du recul pour un temps]
    ~ outcome = 1
    « Seulement jusqu’à ce que ce soit plus calme à la maison », dit memberOnes_sur_name sur le pas de la porte. Personne ne demande quand ce sera.
- -> END
