// La version française du charbon trouvé, au quatrième chapitre : l’hiver 1944, dans une cave bombardée.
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

La maison de la Skalitzer Straße a brûlé pendant le raid de mardi. memberOnes_full_name est {memberOnes_gender == "female": descendue|descendu} dans sa cave et a trouvé les bacs à charbon intacts sous les décombres. « Personne ne l’a réclamé. Les gens qui vivaient là sont morts ou partis. »
{coal > 0: Le groupe a déjà {coal} sacs de charbon.|Le groupe n’a plus du tout de charbon.}
* [Aller le chercher de nuit pour le groupe]
    ~ outcome = 0
    Il faut quatre voyages avec une charrette à bras dans le black-out. Au matin, le poêle de la cachette est chaud pour la première fois depuis des semaines.
* [Le laisser aux voisins qui ont perdu leur logement]
    ~ outcome = 1
    memberOnes_sur_name écrit à la craie sur le mur où se trouve le charbon. Le soir, les bacs sont vides, et un enfant fait signe depuis une fenêtre.
- -> END
