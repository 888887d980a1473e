// La version française des vitrines vides du deuxième chapitre : pendant les Jeux, les vitrines de la feuille de haine restent vides.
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

memberOnes_full_name entre avec le journal du soir sous le bras. « Vous avez vu la vitrine au coin de la Wiener Straße ? Vide. Et celle près de la gare aussi. » Depuis le début des Jeux, la feuille de haine antisémite n’est plus affichée dans ses vitrines pour que tout le monde la lise, et les panneaux qui interdisaient aux Juifs les bancs des parcs ont été dévissés en juillet.
« Ils ont nettoyé la ville pour les invités, dit memberOnes_sur_name. Dans deux semaines, tout sera revenu. Quelqu’un devrait dire aux visiteurs ce qu’on ne leur montre pas. »
* [Écrire des lettres pour les invités étrangers]
    ~ outcome = 0
    ~ narrativeOutcome = "KEIN_STURMER"
    memberOnes_sur_name écrit toute la nuit, dans un anglais simple et un français soigné : ce que contenaient les vitrines vides, qui a été ramassé dans les rues avant l’arrivée des invités. Les lettres sont laissées dans les halls des hôtels près du Zoo, glissées dans les programmes olympiques.
* [Attendre que les invités soient partis]
    ~ outcome = 1
    « Deux semaines, dit quelqu’un, et ensuite ils surveilleront les rues encore plus. » memberOnes_sur_name replie le journal et n’en reparle plus.
- -> END
