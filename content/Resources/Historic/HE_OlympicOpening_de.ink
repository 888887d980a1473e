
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

Die ganze Stadt ist beflaggt. Entlang der großen Straße nach Westen stehen die Menschen zwanzig Reihen tief, um die Wagenkolonne zum neuen Stadion fahren zu sehen. Besucher aus aller Welt spazieren mit Fotoapparaten und Reiseführern vorbei, und die Schaufenster sind voll.
{members_sur_name} bemerkt, was fehlt. Die Schaukästen des Hetzblatts sind von den Straßenecken verschwunden. Die Schilder „Juden unerwünscht“ hat man von den Cafés und Badeanstalten abgeschraubt, für vierzehn Tage. Und die Familien, die am Weg nach Marzahn ihr Lager hatten, sind dort hinter einen Zaun getrieben worden, an die Rieselfelder.
Neben {members_sur_name} steht ein junger Mann aus dem Ausland, eine englische Zeitung unter dem Arm. Er lächelt und zeigt auf das Luftschiff, das über dem Stadion schwebt.

* [Ihm leise sagen, was die Fahnen verdecken]
    -> tell
* [Zurücklächeln und schweigen]
    -> silent

=== tell ===
{propaganda >= 5:
    {members_sur_name} spricht leise und klar: vom Lager in Marzahn, von den Schildern, die in den Kellern darauf warten, wieder aufgehängt zu werden, von den Freunden, die ins Columbia-Haus kamen und stumm zurückkehrten. Der junge Mann hört auf zu lächeln. Er schreibt ein paar Worte an den Rand seiner Zeitung und reißt den Streifen ab. „Ich werde es zu Hause erzählen“, sagt er.
    -> after
- else:
    {members_sur_name} beginnt zu sprechen, aber der junge Mann versteht kein Deutsch und fragt noch einmal, lauter. Ein Mann in hellem Sommeranzug steht schon eine Weile hinter ihnen. Jetzt tritt er vor, zeigt eine Marke und verlangt {members_sur_name}s Papiere.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Verbreitung von Gräuelmärchen gegenüber Ausländern"
    ~ heat_multiplicator = 5
    -> after
}

=== silent ===
{members_sur_name} lächelt zurück. Die Kapelle spielt, das Luftschiff dreht nach Osten ab, und der Jubel der Menge rollt wie eine Welle die Straße hinunter. Es werden zwei schöne Wochen für die Besucher.
-> after

=== after ===
Am Abend spricht das Radio von einem friedlichen, weltoffenen Deutschland. Die ausländischen Zeitungen werden dasselbe schreiben.
-> END
