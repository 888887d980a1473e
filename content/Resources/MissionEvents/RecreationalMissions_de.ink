// Die deutsche Fassung der freien Abende und Nachmittage der Gruppe, eine Szene für jede Freizeitaktion; jedes Wagnis ist klein und trifft nur das erste Mitglied.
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

{
- player_event == "HAVE_A_PARTY": -> party_1933
- player_event == "HAVE_A_PARTY_VARIATION_01": -> party_1941
- player_event == "VISIT_A_MUSEUM": -> museum
- player_event == "GO_DANCING": -> ballroom
- player_event == "ME_MOKKA_EFTI_CLUB": -> swing_club
- player_event == "ORGANIZE_A_CHRISTMAS_PARTY": -> christmas_1944
- player_event == "CELEBRATE_PEACE": -> peace
- else: -> quiet_evening
}

=== party_1933 ===
Ein Geburtstag im Hinterzimmer: ein Kuchen mit zu wenig Zucker, eine Flasche Korn, ein Akkordeon, das vier Lieder kann. memberOnes_full_name lacht zum ersten Mal seit Wochen.

Gegen elf klopft es an der Tür. Der Hauswart, der sich seit März ein Parteiabzeichen an die Jacke gesteckt hat.

* [Aufmachen und ihn auf ein Glas hereinbitten ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Er trinkt zwei Gläser, singt schlecht mit und geht zufrieden ins Bett. Ein Nachbar, der mit einem getrunken hat, zeigt einen nicht an.
        -> finish("SUCCESS", "rec_party_caretaker_won;")
    - else:
        Er trinkt, und er sieht sich um: die Bücher im Regal, die Gesichter. Am nächsten Tag fragt er die Wirtin, wer diese Leute waren.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_caretaker_curious;")
    }
* [Das Licht ausmachen und still sein, bis er geht ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Er klopft noch einmal, brummt etwas und schlurft davon. Im Dunkeln fängt einer an zu kichern, und dann alle.
        -> finish("SUCCESS", "rec_party_quiet;")
    - else:
        Er klopft, bis das ganze Treppenhaus wach ist, und hinterlässt einen Zettel wegen Störung des Hausfriedens. Der Abend ist vorbei.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_party_spoilt;")
    }

=== party_1941 ===
Die Fenster sind verdunkelt, und es gibt echten Bohnenkaffee, gekauft zu einem Preis, über den niemand spricht. memberOnes_full_name legt ganz leise eine Platte auf.

Mitten im Lied heulen die Sirenen.

* [Mit dem ganzen Haus in den Luftschutzkeller gehen ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Im Keller geht der Abend einfach weiter: der Kaffee in einer Thermosflasche, die Lieder gesummt statt gesungen.
        -> finish("SUCCESS", "rec_party_shelter;")
    - else:
        Der Luftschutzwart fragt alle im Keller nach ihren Namen und notiert, dass memberOnes_sur_name nicht im Haus wohnt.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_shelter;")
    }
* [Oben bleiben und darauf vertrauen, dass es Fehlalarm ist ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Es ist Fehlalarm. Später wird sich niemand an das Lied erinnern, nur daran, dass einmal keiner Angst hatte.
        -> finish("SUCCESS", "rec_party_upstairs;")
    - else:
        Es ist kein Fehlalarm. Auf der Straße birst ein Fenster, und memberOnes_sur_name wird von den Splittern geschnitten.
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_party_raid;")
    }

=== museum ===
Ein Sonntagnachmittag zwischen alten Gemälden. Im Saal der modernen Bilder sind einige Haken an den Wänden leer; ein kleines Schild sagt, die Werke seien „wegen Umhängung“ entfernt worden.

memberOnes_full_name bleibt lange vor einem leeren Haken stehen. Ein Aufseher sieht zu.

* [Den Aufseher fragen, wo die Bilder geblieben sind ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Der alte Aufseher sieht sich um und flüstert dann den Namen eines Depots, und dass er selbst geholfen hat, sie dorthin zu tragen, und dass es ihm nicht gefallen hat.
        -> finish("SUCCESS", "rec_museum_guard;")
    - else:
        Das Gesicht des Aufsehers wird starr. „Kunst, die das Volk braucht, wird gezeigt.“ Er folgt memberOnes_sur_name bis zum Ausgang.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_museum_guard_cold;")
    }
* [Weiter zu den alten Meistern gehen und nichts sagen]
    Die Stille der Säle tut, was sie immer getan hat. Auf dem Heimweg scheint die Stadt ein wenig leiser.
    -> finish("SUCCESS", "rec_museum_quiet;")

=== ballroom ===
Der alte Ballsaal hat noch seine Kapelle, und die Kapelle spielt noch, was ihr gefällt, solange sich niemand beschwert. memberOnes_full_name tanzt, bis das Hemd am Rücken klebt.

Gegen Mitternacht kommt ein Trupp SA-Männer herein und stellt sich an die Bar, um den Tanzenden zuzusehen.

* [Weitertanzen, als wären sie nicht da ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Die Kapelle wechselt zu einem Walzer, die SA-Männer verlieren das Interesse und gehen. Die Tanzfläche füllt sich wieder.
        -> finish("SUCCESS", "rec_ballroom_danced;")
    - else:
        Einer von ihnen fragt memberOnes_sur_name nach dem Namen und schreibt ihn auf, „für später“. Der Spaß ist vorbei.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_ballroom_noticed;")
    }
* [Durch die Küche gehen, bevor sie anfangen, Fragen zu stellen ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Der Koch hält wortlos die Hintertür auf. Die Nacht ist warm, und die Musik folgt memberOnes_sur_name die Straße hinunter.
        -> finish("SUCCESS", "rec_ballroom_left;")
    - else:
        Die Hintertür ist verschlossen. memberOnes_sur_name muss doch an der Bar vorbei und spürt die Blicke bis hinaus.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_ballroom_spoilt;")
    }

=== swing_club ===
Freitagabend im großen Café in der Friedrichstraße. Die ausländischen Besucher der Spiele haben den Swing zurückgebracht, und für ein paar Wochen spielt die Kapelle ihn offen. memberOnes_full_name tanzt, als gäbe es überhaupt keine Regeln.

An einem Tisch an der Wand sitzt ein Mann im grauen Anzug, der den ganzen Abend die Tanzenden beobachtet und sich Notizen macht.

* [Hinübergehen, ihm Feuer anbieten und über die Musik plaudern ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Er ist nur ein gewöhnlicher Langweiler, ein Angestellter, der sich die Titel der Lieder aufschreibt. Später drückt der Klarinettist memberOnes_sur_name eine Schallplatte als Geschenk in die Hand.
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        Er antwortet höflich und fragt memberOnes_sur_name nach dem Namen. In dem Notizbuch geht es nicht um Lieder.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_swing_informer;")
    }
* [In der Menge auf der Tanzfläche untertauchen ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Unter zweihundert Tanzenden ist ein Gesicht nichts. Als die Kapelle aufhört, wirft der Klarinettist eine Schallplatte in die Menge, und memberOnes_sur_name fängt sie.
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        Der Mann in Grau hat genug gesehen. An der Tür verlangt ein Portier die Ausweise.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_swing_checked;")
    }

=== christmas_1944 ===
Vier Kerzen, ein wenig Schokolade und ein Baum, der eigentlich ein Kiefernzweig in einem Eimer ist. memberOnes_full_name liest eine Geschichte aus einem alten Buch vor, weil das Radio nichts zu sagen hat, was irgendwer hören will.

Draußen beginnen die ersten Sirenen der Nacht.

* [Die Kerzen mit in den Keller nehmen und dort feiern ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Der Keller ist kalt und voll, aber die Kinder des Hauses singen mit. Für eine Nacht ist der Krieg woanders.
        -> finish("SUCCESS", "rec_christmas_cellar;")
    - else:
        Im vollen Keller fragt jemand, warum memberOnes_sur_name ein Buch vorliest, das schon vor Jahren verboten wurde.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_christmas_cellar;")
    }
* [Oben bei den Kerzen bleiben ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Die Bomber ziehen über einen anderen Bezirk hinweg. Die Kerzen brennen herunter, und niemand will aussprechen, was alle hoffen: dass dies der letzte Kriegswinter ist.
        -> finish("SUCCESS", "rec_christmas_upstairs;")
    - else:
        Die Druckwelle einer Bombe in der Nachbarstraße drückt die Fenster ein. memberOnes_sur_name schützt die Kerzen und wird von den Scherben verletzt.
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_christmas_raid;")
    }

=== peace ===
Die Geschütze schweigen. Im Park, zwischen Granattrichtern und den Stümpfen der Bäume, die zu Brennholz geschlagen wurden, treffen sich die, die übrig sind, mager und benommen.

memberOnes_full_name hat eine Liste mit Namen mitgebracht. Manche sind die Namen derer, die nicht hier sind.

* [Die Namen laut vorlesen]
    Einen nach dem anderen. Nach jedem Namen ist es still, und niemand füllt die Stille. Am Ende sagt jemand: Wir sind noch da. Das muss für einen Anfang reichen.
    -> finish("SUCCESS", "rec_peace_names;")
* [Die Liste behalten und einfach zusammen in der Sonne sitzen]
    Niemand spricht viel. Die Sonne ist warm, und zum ersten Mal seit zwölf Jahren sieht sich keiner über die Schulter um.
    -> finish("SUCCESS", "rec_peace_sun;")

=== quiet_evening ===
Ein Abend ohne Pläne. memberOnes_full_name kocht für alle, die vorbeikommen, und man redet über alles außer über die Gruppe.
* [Früh schlafen gehen]
    -> finish("SUCCESS", "rec_quiet;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
-> END
