// La version française de la chaise vide du premier chapitre.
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

La chaise de memberOnes_full_name reste vide. Une voisine apporte un message : memberOnes_sur_name est {memberOnes_gender == "female": partie|parti} chez de la famille à la campagne et demande que personne n’écrive.
C’est peut-être la peur. C’est peut-être que quelqu’un a posé des questions. Personne dans la pièce ne saurait dire lequel des deux.
* [Transporter les tracts et la ronéo dans une autre cave]
    ~ outcome = 0
    Il faut deux nuits et une charrette à bras empruntée. La nouvelle cave est humide, mais personne là-bas ne connaît memberOnes_sur_name.
* [Faire confiance à memberOnes_sur_name et continuer comme avant]
    ~ outcome = 1
    « On se connaît depuis des années », dit quelqu’un. Les autres approuvent, et personne ne dort bien cette semaine-là.
- -> END
