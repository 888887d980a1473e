// La version française de la tirelire du premier chapitre.
// Chaque règle de tag du lecteur apparaît ici ; les tags d’un passage se trouvent sur sa
// dernière ligne, celle où le lecteur les lit.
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

{date}. Le poêle de l’arrière-salle s’est éteint, et les autres gardent leur manteau. memberOnes_full_name a apporté une boîte en fer qui a contenu autrefois des biscuits.
« Les gens de notre immeuble ne sont pas tous de leur côté, dit {memberOnes_gender == "female": elle|il}. Mme Kaminski, au troisième, a pleuré quand ils ont emmené le fils des Rosenbaum. Quelques pièces de chacun, et les noms de ceux qui ne signeraient rien mais aideraient quand même. » #0 #als0 #alv60_40 #el1 #sf0 #fmHb0.5 #ani0
* [Laisser memberOnes_sur_name faire le tour avec la boîte]
    ~ outcome = 0
    Une semaine plus tard, memberOnes_sur_name compte les pièces sur la table : assez pour du papier, et un peu plus. Personne n’a demandé à qui était destiné l’argent. #sa1
* [Demander d’abord des noms, pas de l’argent]
    ~ outcome = 1
    memberOnes_sur_name revient avec un billet plié : un receveur de tramway de Tempelhof qui transmet ce qu’il entend. « Il veut rencontrer l’un de nous. Un seul. » #1 #sm0 #fmCi1
* [Il est trop tôt pour faire confiance aux voisins]
    ~ outcome = 2
    Sans un mot, memberOnes_sur_name remet la boîte dans son sac. Dehors, un camion plein de chemises brunes passe lentement. #fmOt
- -> END
