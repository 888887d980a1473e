// Die deutsche Fassung des Einsatzes vom Sommer 1936: eine Botschaft in den Fernsehbildern der Spiele.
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

Sommer 1936. Die Spiele füllen die Stadt mit Fahnen und fremden Stimmen, und die Übertragungswagen schicken die Bilder aus dem Stadion in die öffentlichen Fernsehstuben, vor denen die Leute Schlange stehen.

memberOnes_full_name trägt eine geliehene braune Uniform, die an den Schultern etwas zu weit ist. In der Innentasche stecken der Schaltplan des Wagens und ein Glasdiapositiv, auf das ein einziger Satz gemalt ist: „Während ihr jubelt, verschwinden unsere Nachbarn.“ {memberTwos_sur_name != "": memberTwos_sur_name steht am Zaun Schmiere.} {memberThrees_sur_name != "": memberThrees_sur_name wartet an der Ecke mit einem Fahrrad.}

Vor dem Wagen kontrolliert ein junger Posten jeden, der in die Nähe kommt.

* [Wie im Dienst an ihm vorbeimarschieren und einen Befehl bellen ({ENFORCE_CHANCE1} %)]
    {
    - ENFORCE_SUCCESS1:
        Der Posten schlägt die Hacken zusammen und sieht weg. Uniformen öffnen Türen; das ist das ganze Geheimnis dieses Landes.
        -> inside
    - else:
        „Ihren Ausweis, Kamerad.“ Der Posten ist zu jung, um sich beeindrucken zu lassen, und zu eifrig, um es dabei zu belassen. memberOnes_sur_name muss unter seinem Blick davongehen.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [Ihm Zigaretten anbieten und ein Wort über den langen heißen Tag ({BRIBE_CHANCE1} %)]
    {
    - BRIBE_SUCCESS1:
        Er nimmt die ganze Schachtel und dann noch eine zweite und geht hinter den Wagen rauchen, wo sein Unteroffizier ihn nicht sieht.
        -> inside
    - else:
        Der Posten betrachtet die Schachtel, als wäre sie eine Falle. „Behalten Sie die.“ Er schreibt etwas in sein Notizbuch.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [Warten, bis die Menge nach vorn drängt, und hinter den Wagen schlüpfen ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Ein Läufer kommt ins Stadion, die Menge brüllt und wogt, und für einen Augenblick sieht niemand zum Wagen hin.
        -> inside
    - else:
        Die Menge drängt, aber der Posten dreht sich nicht um. memberOnes_sur_name steht eine Stunde hinter einer Kabeltrommel, und die Gelegenheit kommt nie.
        -> finish("FAIL", "ch2_broadcast_no_chance;")
    }

= inside
Im Wagen ist es heiß, und es riecht nach warmem Metall. Der Techniker ist auf die Rampe gegangen, um das Finale zu sehen. Zwei Schrauben, eine Klammer, und das Dia sitzt vor der Linse.

Elf Sekunden lang sehen die Zuschauer in den Fernsehstuben einen Satz statt eines Stadions.

Dann eine Stimme draußen: „Was ist denn mit dem Bild los?“

* [Zum Fahrrad an der Ecke rennen ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Durch die Menge, über die Eisenbahnbrücke, in die Laubenkolonie. Als die Tür des Wagens aufgeht, liegt die Uniform schon in einem Gartenschuppen, und memberOnes_sur_name ist wieder ein gewöhnlicher Zuschauer.
    - else:
        Ein Ordner packt den weiten Ärmel der Uniform. Er reißt, und memberOnes_sur_name kommt davon, aber mit einer blutenden Hand und einem Gesicht, das der Ordner sich merken wird.
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")
* [Bleiben, die Klappe öffnen und den ratlosen Monteur spielen ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS2:
        „Ein Wackelkontakt“, sagt memberOnes_sur_name und zeigt einen Schraubenzieher. Der Techniker flucht über die Hitze, die Kabel und die Reichspost und bedankt sich bei dem hilfsbereiten Kameraden.
    - else:
        Der Techniker findet das Dia. Es gibt Geschrei und eine Jagd den Zaun entlang. memberOnes_sur_name entkommt, aber die Polizei hat jetzt eine Beschreibung, und die Uniform haben alle gesehen.
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Die Zeitungen schreiben nichts darüber. Aber in den Schlangen vor den Fernsehstuben flüstern die Leute noch tagelang von dem Satz.
- else:
    Die Spiele gehen weiter, und die Bilder zeigen nur, was das Regime die Welt sehen lassen will.
}
-> END
