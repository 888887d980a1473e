// La version française du prêt bancaire du deuxième chapitre.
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

memberOnes_full_name travaille dans une caisse d’épargne et a fait les comptes au dos d’une enveloppe. « Un petit crédit pour une nouvelle machine à coudre. Personne ne demandera à quoi sert vraiment l’argent. Mais il faut le rembourser dans l’année. »
{money < 10: La caisse du groupe est presque vide.|Le groupe a encore {money} marks.}
* [Prendre le crédit]
    ~ outcome = 0
    ~ narrativeOutcome = "BANK_LOAN"
    memberOnes_sur_name signe les formulaires le lendemain matin. L’argent paie le papier et l’encre pour deux mois.
* [Refuser : les dettes laissent des traces]
    ~ outcome = 1
    L’enveloppe avec les comptes finit dans le poêle.
- -> END
