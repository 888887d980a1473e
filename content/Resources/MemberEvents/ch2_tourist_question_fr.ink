// La version française de la question dans le tramway, au deuxième chapitre : une visiteuse étrangère interroge un membre sur le camp près de l’aérodrome.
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

Dans le tramway de Tempelhof, une jeune femme qui tient un guide en néerlandais se penche vers memberOnes_full_name. Elle a entendu dire qu’il y a une prison pour les opposants politiques juste à côté de l’aérodrome où atterrissent les invités olympiques. « C’est vrai ? » demande-t-elle dans un anglais lent. « Chez nous, on le dit, mais ici tout le monde sourit. »
memberTwos_full_name, debout près de la porte, lance à memberOnes_sur_name un regard qui dit : pas ici, pas maintenant.
* [Lui dire la vérité sur la Columbia-Haus]
    ~ outcome = 0
    memberOnes_sur_name répond à voix basse : oui, c’est vrai, et ceux qui en sortent en sortent changés, s’ils en sortent. À l’arrêt suivant, la femme lui glisse une carte dans la main : un de ses collègues donne des cours à Schöneberg et attend depuis longtemps quelqu’un comme {memberOnes_gender == "female": elle|lui}.
* [Secouer la tête et descendre à l’arrêt suivant]
    ~ outcome = 1
    memberOnes_sur_name sourit comme tout le monde et descend dans la chaleur. memberTwos_sur_name suit un peu plus tard. « Tu as bien fait », dit {memberTwos_gender == "female": elle|il}, et aucun des deux n’y croit tout à fait.
- -> END
