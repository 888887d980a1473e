// Die deutsche Fassung der Dezemberration im dritten Kapitel.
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

Die Lebensmittelkarten für Dezember kamen spät, und die Fleischration ist wieder kleiner. memberOnes_full_name hat eine Tochter mit einem Fieber, das nicht sinken will. Der Apotheker sagt, ohne ärztliches Rezept sei nichts zu haben, und der Arzt wurde im Sommer eingezogen.
{medicine > 0: Im Keller liegen {medicine} Päckchen Medizin, die die Gruppe für die Untergetauchten zurückgelegt hat.|Im Keller ist keine Medizin.}
* {medicine > 0} [memberOnes_sur_name ein Päckchen aus dem Vorrat der Gruppe geben]
    ~ outcome = 0
    memberOnes_sur_name hält das Päckchen mit beiden Händen, als könnte es zerbrechen. Drei Tage später sinkt das Fieber.
* [Eine Krankenschwester fragen, die der Gruppe hilft]
    ~ outcome = 1
    Die Schwester kommt nach ihrer Schicht und bleibt eine Stunde. Woher die Tabletten stammen, sagt sie nicht.
- -> END
