// Die deutsche Fassung der Kundgebung vor der Druckerei im ersten Kapitel.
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

memberOnes_full_name hat gehört, dass die Drucker einer verbotenen Zeitung am Sonntag vor ihrem alten Betrieb stehen wollen. „Zwanzig Leute, vielleicht dreißig. Wenn wir hingehen, sehen sie, dass sie nicht allein sind.“
{leaflets > 0: Im Keller liegen noch {leaflets} Flugblätter.|Es sind keine Flugblätter mehr zum Verteilen da.}
* [Alle gehen hin, und memberOnes_sur_name geht voran]
    ~ outcome = 0
    ~ narrativeOutcome = "JOIN_PUBLIC_PROTEST"
    Die Polizei fotografiert die Menge von der anderen Straßenseite und treibt sie dann mit Gummiknüppeln auseinander. memberOnes_sur_name humpelt mit geschwollenem Knie nach Hause, das Gesicht von den Kameras abgewandt, aber nicht alle haben daran gedacht.
* [Diesmal wegbleiben]
    ~ outcome = 1
    Am Montag erwähnen die Zeitungen die Kundgebung mit keinem Wort.
- -> END
