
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

Seit Montag grollt es im Osten, ohne aufzuhören. Nachts flackert der Himmel über den Vororten. Die Zeitungen, jetzt nur noch ein einzelnes Blatt, schreiben, die Front an der Oder halte.
An der Ecke bei der Wasserpumpe weint ein Junge von vielleicht fünfzehn Jahren in einer Uniform, die ihm zu groß ist. Er hat seine Panzerfaust in den Kanal geworfen. In der nächsten Straße hängt ein Soldat an einem Laternenpfahl, ein Schild um den Hals: „Ich war zu feige, meine Heimat zu verteidigen.“
Der Junge sieht {members_sur_name} an. Die Straße entlang kontrolliert eine Streife mit Armbinden die Papiere.

* [Ihn in den Keller bringen und hinter den Kohlen verstecken]
    -> hide
* [Dem toten Soldaten das Schild abreißen]
    -> sign
* [Schnell weitergehen]
    -> walk

=== hide ===
{members_sur_name} packt den Jungen am Ärmel und zieht ihn durch die Hoftür. Im Keller zieht er die Uniformjacke aus, und {members_sur_name} schiebt sie tief unter die Kohlen. Die Streife geht am Haus vorbei. Später sagt der Junge, er heiße Werner, und seine Mutter wohne in Lichtenberg.
-> after

=== sign ===
Die Pappe reißt mit einem trockenen Geräusch. {members_sur_name} wirft sie in den Rinnstein. Jemand schreit aus einem Fenster, und die Streife dreht sich um. Ein Offizier rennt herbei, packt {members_sur_name} am Kragen, schlägt einmal mit dem Pistolengriff zu und schreibt den Namen in sein Buch. „Später“, sagt er. „Jetzt haben wir keine Zeit. Aber später.“
~ arrested_after_scene = 1
~ injured_after_scene = 1
~ reason_for_arrest = "Zersetzung des Wehrwillens"
~ heat_multiplicator = 2
-> after

=== walk ===
{members_sur_name} geht weiter, ohne sich umzusehen. Hinter {members_sur_name} erreicht die Streife die Ecke. Es wird geschrien, dann ist es still.
-> after

=== after ===
Am Ende der Woche fallen die ersten sowjetischen Granaten auf die Innenstadt. Die Menschen ziehen in die Keller hinunter und bleiben dort.
-> END
