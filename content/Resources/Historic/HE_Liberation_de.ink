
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

Es ist still. Seit Tagen keine Geschütze mehr, keine Sirenen, keine Flugzeuge. Die Menschen kommen aus den Kellern, grau vom Staub, und blinzeln ins Sonnenlicht, und aus den Fenstern der Häuser, die noch stehen, hängen weiße Laken.
Sowjetische Soldaten haben an der Wasserpumpe eine Feldküche aufgebaut. Eine alte Frau steht nach Suppe an, neben einem Soldaten, der kaum älter ist als ihr Enkel. Nicht jeder, der mit der Armee kam, kam als Befreier, und nachts verstecken sich die Frauen noch auf den Dachböden. Aber das Töten hat aufgehört.
{members_sur_name} lebt. Viele von denen, die in all diesen Jahren Nein gesagt haben, leben nicht mehr.

* [Zu dem Ort gehen, an dem sich die Gruppe getroffen hat]
    -> meet
* [Zum Bahnhof gehen und auf die warten, die fortgebracht wurden]
    -> wait

=== meet ===
Das Haus ist eine Ruine. Im Hof findet {members_sur_name} zwischen den Ziegeln den alten Druckrahmen, verbogen und verbrannt. Jemand hat mit Kreide in kyrillischen Buchstaben an die Wand geschrieben, dass der Keller durchsucht ist.
{members_sur_name} setzt sich auf die Stufe und spricht zum ersten Mal seit zwölf Jahren die Namen laut aus.
-> after

=== wait ===
Am Bahnhof ist eine Tafel mit Zetteln bedeckt: Namen, Adressen, „Wer weiß etwas über …?“ Auch {members_sur_name} heftet einen Zettel an, mit den Namen derer, die abgeholt wurden, und der Adresse, unter der man zu finden ist.
In den folgenden Wochen kehren einige aus den Lagern zurück, dünn wie Stöcke. Die meisten nicht.
-> after

=== after ===
Die Stadt liegt in Trümmern, sie hungert, und sie ist in der Hand der Sieger. Aber sie ist frei von den Männern, die sie beherrscht haben. Was jetzt kommt, müssen die aufbauen, die übrig sind.
-> END
