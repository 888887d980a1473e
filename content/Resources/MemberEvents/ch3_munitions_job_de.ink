// Die deutsche Fassung der Zünderfabrik im dritten Kapitel.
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

Der Brief vom Arbeitsamt ist kurz: memberOnes_full_name soll sich am Montag in einer Zünderfabrik in Weißensee melden, Schichtarbeit, zehn Stunden. Die Männer sind an der Front; die Frauen sollen die Granaten füllen.
„In der Halle nebenan sind Ausländerinnen“, sagt memberOnes_sur_name. „Frauen und Mädchen, die man aus Polen hergebracht hat, manche jünger als sechzehn. Sie dürfen nicht mit uns sprechen. Sie schlafen in Baracken hinter dem Kohlenhof.“
* [Die Stelle antreten und einen Weg finden, mit ihnen zu sprechen]
    ~ outcome = 0
    In der zweiten Woche legt memberOnes_sur_name ein halbes Brötchen auf ein Fensterbrett im Waschraum. Am nächsten Tag liegt an seiner Stelle ein Zettel, mit einem Namen und ein paar Worten Deutsch.
* [Die Stelle antreten und den Kopf unten halten]
    ~ outcome = 1
    memberOnes_sur_name zählt zehn Stunden am Tag Zünder und kommt zu müde zum Reden nach Hause. Bei den Treffen sitzt {memberOnes_gender == "female": sie|er} am Ofen und sagt wenig.
- -> END
