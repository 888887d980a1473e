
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

Am Samstagmorgen geht {members_sur_name} Brot holen und findet die Stadt verändert. Vor Kaufmanns Kurzwarenladen an der Ecke stehen zwei junge Männer in Braunhemden. Quer über das Schaufenster klebt ein Plakat: „Deutsche! Wehrt euch! Kauft nicht bei Juden!“ Auf die Scheibe hat jemand mit gelber Farbe einen Davidstern gemalt.
{is_jewish: {members_sur_name} kennt Herrn Kaufmann aus der Synagoge in der Rykestraße. Heute Morgen hat {members_sur_name}s eigene Familie beschlossen, die Kinder im Haus zu behalten.|Seit elf Jahren kauft {members_sur_name} bei Herrn Kaufmann Knöpfe und Garn. Er steht in seinem guten Anzug hinter dem Ladentisch und blickt geradeaus.}
Die Leute werden langsamer, schauen und gehen weiter. Eine Frau mit Einkaufstasche zögert an der Tür, und einer der Posten fotografiert sie.

* [Vorbeigehen wie die anderen]
    -> past
* [Hineingehen und eine Rolle schwarzes Garn kaufen]
    -> inside

=== past ===
{members_sur_name} geht weiter zum Bäcker. Das Brot schmeckt nach nichts. Auf dem Rückweg ist das Schaufenster des Kurzwarenladens dunkel, und die Tür ist mitten am Tag verschlossen.
-> after

=== inside ===
„Ein Deutscher kauft hier nicht“, sagt der Posten und stellt sich in die Tür.
* [„Ich kaufe, wo ich will“ sagen und sich an ihm vorbeidrängen]
    -> pushed
* [Umkehren und am Montag über den Hof wiederkommen]
    Am Montagmorgen klopft {members_sur_name} an die Hintertür. Herr Kaufmann öffnet einen Spalt, verkauft eine Rolle Garn und sagt leise: „Danke. Bitte kommen Sie nicht wieder. Es ist nicht sicher für Sie.“
    -> after

=== pushed ===
Der Posten stößt zurück. {members_sur_name} fällt gegen den Türrahmen, und ein Stiefel trifft zweimal die Rippen, bevor Herr Kaufmann {members_sur_name} hereinzieht. Er schließt ab und reicht wortlos ein Glas Wasser. Durch das Fenster sieht man den Posten etwas in ein Notizbuch schreiben.
~ injured_after_scene = 1
-> after

=== after ===
Am Abend meldet das Radio, die Aktion sei diszipliniert verlaufen. Eine Woche später kommt das Gesetz, das jüdische Beamte aus ihren Ämtern entfernt.
-> END
