// La version française de la première échéance du prêt, au deuxième chapitre.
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

Une lettre de la caisse d’épargne est ouverte sur la table : la première échéance de vingt marks pour la « machine à coudre » est due à la fin du mois. memberOnes_full_name l’a lue si souvent que le pli s’est ramolli.
{money >= 20: Le groupe a {money} marks.|Le groupe n’a que {money} marks.}
* {money >= 20} [Payer l’échéance]
    ~ outcome = 0
    memberOnes_sur_name paie en personne au guichet et parle du temps avec l’employé. Le dossier est clos, et personne là-bas ne posera jamais de question sur une machine à coudre.
* [Demander un délai à la banque]
    ~ outcome = 1
    ~ narrativeOutcome = "PAYBACK_BANK_LOAN_50"
    Le directeur accorde un délai, mais il demande où se trouve la machine et s’il pourrait la voir. memberOnes_sur_name promet d’apporter un échantillon de couture. En sortant, {memberOnes_gender == "female": elle|il} remarque que quelqu’un a commencé une note dans son dossier.
- -> END
