// La version française de la grossesse du premier chapitre.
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

memberOnes_sur_name attend que les autres aient quitté la table. « J’attends un enfant, dit-elle à voix basse. Pour l’automne. Mon mari ne sait pas ce que je fais le jeudi soir, et maintenant je ne sais pas combien de temps je pourrai continuer. »
{money > 10: Il y a de l’argent dans la caisse du groupe, plus que d’habitude.|La caisse du groupe ne contient que quelques marks.}
* [Lui dire de se ménager et de laisser le travail dangereux]
    ~ outcome = 0
    Elle hoche la tête, soulagée et honteuse à la fois. « Je peux encore écrire. Écrire, ce n’est pas dangereux. » Personne ne la contredit, même si tout le monde sait que si.
* [Lui donner quelque chose sur l’argent du groupe]
    ~ outcome = 1
    Elle refuse deux fois avant de prendre les billets. « Pour le landau », dit-elle, en essayant de rire.
- -> END
