// Die deutsche Fassung des Einsatzes der letzten Kriegsmonate: die Aussage zweier Polizisten, die aus dem Osten zurück sind.
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR memberTwos_political_view = ""
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR FLEE_CHANCE1 = 0
VAR HIDE_CHANCE1 = 0
VAR ENFORCE_CHANCE1 = 0
VAR CONVINCE_CHANCE1 = 0
VAR BRIBE_CHANCE1 = 0
VAR THREATEN_CHANCE1 = 0
VAR FLEE_SUCCESS1 = false
VAR FLEE_SUCCESS2 = false
VAR HIDE_SUCCESS1 = false
VAR HIDE_SUCCESS2 = false
VAR ENFORCE_SUCCESS1 = false
VAR ENFORCE_SUCCESS2 = false
VAR CONVINCE_SUCCESS1 = false
VAR CONVINCE_SUCCESS2 = false
VAR BRIBE_SUCCESS1 = false
VAR BRIBE_SUCCESS2 = false
VAR THREATEN_SUCCESS1 = false
VAR THREATEN_SUCCESS2 = false
VAR outcome = ""
VAR mission_outcome = ""
VAR mission_event_1 = "NONE"
VAR mission_event_2 = "NONE"
VAR mission_event_3 = "NONE"
VAR mission_event_4 = "NONE"
VAR mission_event_5 = "NONE"
VAR mission_event_6 = "NONE"
VAR mission_event_7 = "NONE"
VAR mission_event_8 = "NONE"
VAR mission_event_9 = "NONE"
VAR narrativeOutcome = ""

Die letzten Monate des Krieges. Die Bomber kommen fast jede Nacht, und am Morgen riechen die Straßen nach nasser Asche.

In einem Hinterhaus im dritten Stock sitzen zwei Männer eines Polizeibataillons an einem Küchentisch. Sie waren im Osten. Einer von ihnen hat einen Nachbarn gefragt, der jemanden kennt, der memberOnes_full_name kennt, ob wohl jemand aufschreiben würde, was sie dort getan haben.

{memberTwos_sur_name != "": memberTwos_sur_name hat Papier und Kohlepapier mitgebracht, damit es drei Abschriften gibt.} {memberThrees_sur_name != "": memberThrees_sur_name behält das Treppenhaus im Auge.}

Der Ältere beginnt zu sprechen. Der Jüngere sieht zur Tür und sagt, er wolle gehen.

* [Ihm ruhig sagen, warum seine Worte zählen ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        memberOnes_sur_name streitet nicht. Nur das: dass eines Tages Leute sagen werden, es sei nie geschehen, und dass seine Worte dagegen stehen können. Der junge Mann setzt sich wieder und legt die Hände flach auf den Tisch.
        -> testimony
    - else:
        Der junge Mann schüttelt den Kopf und geht. Bald darauf verstummt auch der Ältere. Zwei Seiten sind alles, was bleibt, ohne Namen, ohne Ort.
        -> finish("FAIL", "ch4_testimony_silent;")
    }
* [Die Tür versperren und ihm sagen, dass er nicht geht ({THREATEN_CHANCE1} %)]
    {
    - THREATEN_SUCCESS1:
        Er bleibt, weiß im Gesicht, und redet. Aber eine Aussage, die man einem verängstigten Mann abgepresst hat, ist wenig wert, und er wird jedes Wort leugnen, sobald man ihn fragt.
        -> finish("FAIL", "ch4_testimony_forced;")
    - else:
        Er drängt sich vorbei, und auf der dunklen Treppe stürzen beide. memberOnes_sur_name steht mit einer Platzwunde an der Stirn auf. Der junge Mann ist fort, und er kennt jetzt die Adresse.
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
        -> finish("FAIL", "ch4_testimony_forced;")
    }

= testimony
Sie sprechen zwei Stunden lang. Von einer Stadt im Osten im Herbst 1941, von dem Befehl, von den jüdischen Familien der Stadt, die an den Rand eines Waldes geführt und erschossen wurden. Davon, wer sich geweigert hat und wer nicht. Von dem Trinken danach.

memberOnes_sur_name schreibt, bis der Bleistift stumpf ist, und fragt nach den Namen der Orte, den Daten, den Offizieren. Am Ende unterschreiben beide Männer jede Abschrift.

Dann heulen die Sirenen. Das Haus muss in den Keller, und der Blockwart zählt, wer kommt.

* [Die Seiten im Mantelfutter mit in den Keller nehmen ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        Der Blockwart zählt Köpfe, keine Mäntel. Dort unten, im Flackern einer Kerze, liegen die Seiten am Rücken von memberOnes_sur_name, während die Wände beben.
    - else:
        Der Blockwart will wissen, wer die Fremden im Haus sind, und schreibt die Namen auf, die sie ihm nennen.
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch4_testimony_written;")
* [Über die Höfe gehen, bevor der Angriff beginnt ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Die Straßen sind leer, die Scheinwerfer tasten die Wolken ab. Die drei Abschriften erreichen drei verschiedene Verstecke, bevor die ersten Bomben fallen.
    - else:
        Die ersten Bomben fallen, während memberOnes_sur_name noch den zweiten Hof überquert. In der Nähe stürzt eine Mauer ein. Die Seiten überstehen es; memberOnes_sur_name wird von Fremden aus dem Schutt gegraben.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch4_testimony_written;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Drei Abschriften, drei Verstecke: ein Keller, ein Laubenschuppen, ein Kirchendachboden. Was auch mit der Gruppe geschieht, die Worte werden gefunden werden.
- else:
    Was die Männer gesehen haben, bleibt wahr, auch wenn es heute Nacht nicht aufgeschrieben wurde.
}
-> END
