// Die deutsche Fassung des Einsatzes vom Winter 1941/42: eine jüdische Familie im Urlauberzug nach Süden.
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

Seit Oktober fahren die Züge vom Bahnhof Grunewald ab, und wer darin sitzt, kommt nicht zurück. Juden dürfen das Land überhaupt nicht mehr verlassen.

Frau Lewin und ihre beiden Kinder haben gefälschte Papiere, nach denen sie die Familie eines Wehrmachtsoffiziers sind, die zu Verwandten an den Bodensee fährt. Die Papiere sind gut. Einen zweiten Blick überstehen sie nicht.

memberOnes_full_name steckt in der feldgrauen Uniform eines Obergefreiten auf Urlaub und trägt ihren Koffer. {memberTwos_sur_name != "": memberTwos_sur_name sitzt zwei Abteile weiter, bereit, für Ablenkung zu sorgen, wenn es nötig wird.} Der Urlauberzug ist voller Soldaten, Rauch und müder Witze.

Hinter Leipzig geht die Abteiltür auf. Feldjäger, Papierkontrolle.

* [Die Papiere reichen und von der Front erzählen ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Der Feldwebel hat einen Bruder in derselben Division, in der memberOnes_sur_name angeblich dient. Sie reden über die Kälte, den Schlamm und das Essen, und er stempelt die Papiere, ohne sie zu lesen.
        -> south
    - else:
        Der Feldwebel liest die Papiere zweimal. „Das prüfen wir am nächsten Bahnhof.“ memberOnes_sur_name steigt in Hof mit der Familie aus, bevor das Telegramm zurückkommen kann. Sie werden sich noch eine Weile in Berlin verstecken müssen.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [Einen Geldschein in den Marschbefehl stecken ({BRIBE_CHANCE1} %)]
    {
    - BRIBE_SUCCESS1:
        Der Schein verschwindet, der Stempel fällt, und der Feldwebel wünscht der gnädigen Frau einen schönen Urlaub.
        -> south
    - else:
        Der Feldwebel schiebt das Geld zurück. „Sie haben Glück, dass ich gute Laune habe, Obergefreiter.“ Er behält den Marschbefehl, und am nächsten Bahnhof steigt die Familie mit memberOnes_sur_name aus, zitternd. Der Name auf diesem Marschbefehl steckt jetzt in der Tasche eines Feldjägers.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [Das Zeichen zur Ablenkung geben und die Familie in den Speisewagen bringen ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Irgendwo klirrt eine Scheibe, und Soldaten schreien. Die Streife läuft in die andere Richtung. Als sie zurückkommt, sitzt die Familie im Speisewagen zwischen Offiziersfrauen, und niemand fragt mehr.
        -> south
    - else:
        Die Ablenkung kommt zu spät. Die Streife findet das Abteil leer, aber den Koffer mit den falschen Initialen. Am nächsten Bahnhof müssen alle aussteigen; memberOnes_sur_name und die Familie verlieren sich in der Menge auf dem Bahnsteig.
        {memberTwos_sur_name != "":
            ~ mission_event_1 = "SEEN_2"
        - else:
            ~ mission_event_1 = "SEEN_1"
        }
        -> finish("FAIL", "ch3_passage_turned_back;")
    }

= south
Im grauen Morgen hält der Zug in einer kleinen Stadt nahe am See. Das letzte Stück geht es zu Fuß, bei Nacht, über Felder und einen Bach, der die Grenze bildet. Ein Führer aus dem Ort hat versprochen, an einer Scheune zu warten.

Der Führer ist nicht da. Stattdessen wandert weit entfernt das Licht einer Grenzstreife am Zaun entlang.

* [Sie sofort hinüberführen, bevor das Licht zurückkommt ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Der Bach ist eiskalt und flach. Auf der anderen Seite wagen die Kinder nicht zu sprechen, bis ein Schweizer Bauer seine Tür öffnet. memberOnes_sur_name kehrt vor dem Morgengrauen allein um.
    - else:
        Die Familie kommt hinüber, aber die Streife hört das Plätschern. memberOnes_sur_name lenkt das Licht ab, rennt über das gefrorene Feld und stürzt gegen einen Zaunpfahl.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")
* [In der Scheune warten, bis die Streife vorbei ist ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        Sie liegen im Heu, die Kinder in einen einzigen Mantel gewickelt, und hören die Hunde vorbeiziehen. Eine Stunde vor dem Morgengrauen kommt der Führer doch noch und bringt sie hinüber.
    - else:
        Die Hunde bleiben an der Scheune stehen. Die Familie rennt im Dunkeln zum Bach und schafft es; memberOnes_sur_name gerät einen Augenblick ins Licht und entkommt durch den Wald, den Ruf eines Grenzers im Rücken.
        ~ mission_event_1 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Drei Wochen später kommt eine Postkarte aus der Schweiz. Sie zeigt einen See und zwei Wörter: alle wohlauf.
- else:
    Die Papiere werden im Ofen verbrannt. Ein neuer Weg nach Süden muss gefunden werden, und die Zeit wird jede Woche knapper.
}
-> END
