// Die deutsche Fassung der leeren Schaukästen im zweiten Kapitel.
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

memberOnes_full_name kommt mit der Abendzeitung unter dem Arm herein. „Habt ihr den Kasten an der Ecke Wiener Straße gesehen? Leer. Und der am Bahnhof auch.“ Seit die Spiele begonnen haben, hängt das antisemitische Hetzblatt nicht mehr für jeden lesbar in seinen Schaukästen, und die Schilder, die Juden von den Parkbänken fernhielten, wurden im Juli abgeschraubt.
„Sie haben die Stadt für die Gäste geputzt“, sagt memberOnes_sur_name. „In zwei Wochen ist alles wieder da. Jemand sollte den Besuchern sagen, was man ihnen nicht zeigt.“
* [Briefe für die ausländischen Gäste schreiben]
    ~ outcome = 0
    ~ narrativeOutcome = "KEIN_STURMER"
    memberOnes_sur_name schreibt die ganze Nacht, in einfachem Englisch und sorgfältigem Französisch: was in den leeren Kästen hing, wer vor der Ankunft der Gäste von den Straßen geholt wurde. Die Briefe bleiben in den Hotelhallen am Zoo liegen, gefaltet in den Olympiaprogrammen.
* [Warten, bis die Gäste abgereist sind]
    ~ outcome = 1
    „Zwei Wochen“, sagt jemand, „und dann beobachten sie die Straßen noch genauer.“ memberOnes_sur_name legt die Zeitung weg und kommt nicht mehr darauf zurück.
- -> END
