
VAR members_sur_name = ""
VAR members_last_name = ""
VAR members_full_name = ""
VAR members_gender = ""
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = ""
VAR member_is_black = false
VAR member_is_homosexual = false
VAR is_jewish = false
VAR arrested_after_scene = 0
VAR injured_after_scene = 0
VAR reason_for_arrest = ""
VAR heat_multiplicator = 0
VAR narrativeOutcome = ""

Um elf Uhr vormittags heulen die Sirenen. {members_sur_name} ist auf dem Weg zur Friedrichstraße und rennt mit allen anderen in den Keller eines großen Bürohauses. Vierzig Menschen auf Bänken, ein Eimer Sand, ein Luftschutzwart mit Taschenlampe.
In der Tür steht eine Frau in dünnem Mantel mit einem aufgenähten Stoffabzeichen: eine Zwangsarbeiterin aus dem Osten. Der Luftschutzwart versperrt ihr den Weg. „Hier nicht. Für euch gibt es den Graben.“

* [Aufstehen und ihm sagen, er soll sie hereinlassen]
    -> speak
* [Wegsehen, wie die anderen]
    -> silent

=== speak ===
„Es ist Platz“, sagt {members_sur_name} und rückt auf der Bank zur Seite. Einen Augenblick rührt sich niemand. Dann fallen die ersten Bomben, ganz nah, und der Wart tritt beiseite, um sich den Streit zu sparen. Aber er sieht {members_sur_name} lange ins Gesicht, und nach der Entwarnung verlangt er Namen und Adresse.
~ arrested_after_scene = 1
~ reason_for_arrest = "Widersetzlichkeit gegen die Anordnungen des Luftschutzwarts"
~ heat_multiplicator = 3
-> raid

=== silent ===
Die Tür schließt sich. Die ersten Bomben fallen, ganz nah. Das Licht geht aus, Staub rieselt von der Decke, und jemand beginnt laut zu beten.
-> raid

=== raid ===
Nach einer Stunde hört der Lärm auf. Oben brennt die Straße. Gegenüber ist ein Haus in seinen eigenen Keller gestürzt, und unter dem Schutt rufen Menschen.
* [In den Schutt klettern und graben]
    {members_sur_name} gräbt mit bloßen Händen, neben Fremden und Soldaten auf Urlaub. Sie holen einen Jungen und seine Großmutter lebend heraus. Dann rutscht ein Balken, und etwas Schweres trifft {members_sur_name} an der Schulter.
    ~ injured_after_scene = 1
    -> after
* [Nach Hause gehen, bevor sich die Brände ausbreiten]
    {members_sur_name} geht durch den Rauch nach Hause, an brennenden Straßenbahnen vorbei, ein Taschentuch vor dem Mund.
    -> after

=== after ===
Die Innenstadt brennt tagelang. Niemand kann sagen, wie viele an diesem Vormittag unter den Häusern gestorben sind. Am Abend spricht das Radio von Terrorangriffen und vom Endsieg.
-> END
