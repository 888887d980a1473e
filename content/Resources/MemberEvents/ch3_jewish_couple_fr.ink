// La version française du couple juif du troisième chapitre : un vieux couple doit faire la liste de ses biens, l’étape avant la déportation.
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

M. et Mme Friedländer habitent à Spandau, à l’étage au-dessus de memberOnes_full_name. Depuis septembre, ils portent l’étoile jaune sur leurs manteaux ; depuis la semaine dernière, les convois partent de la gare de Grunewald. Hier, un fonctionnaire leur a apporté le formulaire sur lequel ils doivent inscrire tout ce qu’ils possèdent, jusqu’aux cuillères. Tout l’immeuble sait ce que signifie ce formulaire.
Le soir, Mme Friedländer est descendue avec une boîte à chaussures pleine de lettres et de photographies. Elle n’a rien demandé d’autre.
* [Demander au prêtre de Spandau de les cacher]
    ~ outcome = 0
    Le prêtre écoute sans interrompre, puis nomme une paroissienne qui a une maison d’été au bord de la Havel. « Il leur faudra des papiers d’ici le printemps, dit-il, et je connais un employé de l’état civil qui me doit un service. » Deux nuits plus tard, l’appartement du dessus est sombre. Les Friedländer sont partis avec une valise chacun, les étoiles décousues de leurs manteaux.
* [Faire ce qu’elle a demandé : mettre la boîte à l’abri]
    ~ outcome = 1
    memberOnes_sur_name cache la boîte sous le plancher. Une semaine plus tard, l’appartement du dessus est scellé d’une bande de papier. Personne dans l’escalier ne prononce leurs noms à voix haute, et memberOnes_sur_name les écrit, avec la date, à l’intérieur du couvercle.
- -> END
