// La version française de l’usine de fusées du troisième chapitre : l’office du travail y envoie un membre, à côté de travailleuses forcées.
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

La lettre de l’office du travail est brève : memberOnes_full_name doit se présenter lundi dans une usine de fusées d’obus à Weißensee, travail posté, dix heures. Les hommes sont au front ; les femmes rempliront les obus.
« Il y a des étrangères dans le hall d’à côté, dit memberOnes_sur_name. Des femmes et des jeunes filles amenées de Pologne, certaines n’ont pas seize ans. Elles n’ont pas le droit de nous parler. Elles dorment dans des baraques derrière le dépôt de charbon. »
* [Accepter le travail, et trouver un moyen de leur parler]
    ~ outcome = 0
    La deuxième semaine, memberOnes_sur_name laisse la moitié d’un petit pain sur le rebord d’une fenêtre des lavabos. Le lendemain, il y a à sa place un bout de papier avec un nom et quelques mots d’allemand.
* [Accepter le travail, et garder la tête baissée]
    ~ outcome = 1
    memberOnes_sur_name compte des fusées dix heures par jour et rentre trop {memberOnes_gender == "female": fatiguée|fatigué} pour parler. Aux réunions, {memberOnes_gender == "female": elle|il} s’assied près du poêle et dit peu de chose.
- -> END
