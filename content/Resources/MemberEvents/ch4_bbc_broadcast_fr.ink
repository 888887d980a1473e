// La version française de l’émission de la BBC, au quatrième chapitre : l’écouter est passible de mort, et un membre a un poste.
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

Depuis le début de la guerre, memberOnes_full_name garde le poste de radio sous une couverture. Ce soir, le service allemand de la BBC parle des combats à l’est, avec des chiffres que les journaux d’ici n’imprimeront jamais. Tout le monde dans la pièce connaît la peine encourue pour l’écoute.
* [Noter ce qui a été dit et le répandre]
    ~ outcome = 0
    ~ narrativeOutcome = "BBC_BROADCAST"
    À l’aube, les notes sont devenues quarante petits papillons, glissés sous les portes de Moabit à Wedding.
* [Écouter, et ne le dire à personne]
    ~ outcome = 1
    Ils restent dans le noir jusqu’à la fin de l’émission. Puis memberOnes_sur_name enveloppe de nouveau le poste dans la couverture.
- -> END
