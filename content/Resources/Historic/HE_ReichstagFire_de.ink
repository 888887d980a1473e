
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

Kurz nach neun geht {members_sur_name} an der Spree entlang nach Hause, als sich der Himmel über dem Tiergarten orange färbt. Leute rennen zum Königsplatz. „Der Reichstag!“, ruft jemand. „Der Reichstag brennt!“
An der Absperrung der Polizei steht die Menge still und sieht zu, wie die Glaskuppel von innen glüht. Löschzüge, Scheinwerfer, Brandgeruch. Dann hält ein Wagen mit Fähnchen auf den Kotflügeln, und ein Mann im Braunhemd sagt es schon so laut, dass alle es hören: Das waren die Kommunisten, das ist das Signal zu ihrem Aufstand.
{political_view == "Communist": {members_sur_name} denkt an das Adressbuch der Partei in der Schublade zu Hause und an die Namen darin.|{members_sur_name} denkt an die Freunde aus dem Arbeiterchor und an die Listen, die die Polizei seit Jahren über sie führt.}

* [Bleiben, zusehen und sich jedes Gesicht im Wagen merken]
    -> watch
* [Nach Wedding eilen und Emil warnen, der die Namensliste der Gruppe verwahrt]
    -> warn

=== watch ===
Der Mann im Braunhemd bemerkt, dass {members_sur_name} nicht jubelt. „Sie da. Was halten Sie von der Arbeit Ihrer Freunde?“
* [Nichts sagen, den Blick senken und in der Menge verschwinden]
    Die Menge schließt sich um {members_sur_name}. Niemand folgt. Zu Hause spricht das Radio schon von einem kommunistischen Umsturzversuch.
    -> morning
* [Laut sagen, dass noch niemand weiß, wer das Feuer gelegt hat]
    -> spoke_up

=== spoke_up ===
„Noch weiß niemand, wer das getan hat“, sagt {members_sur_name}. Einen Moment lang ist es ganz still. Dann packen zwei Männer {members_sur_name} an den Armen, ein Notizbuch wird gezückt, und ein Polizist schreibt Namen und Adresse auf.
„Wir kommen Sie holen“, sagt der Mann im Braunhemd fast freundlich. „Jetzt haben wir keine Eile mehr.“
~ arrested_after_scene = 1
~ reason_for_arrest = "Verbreitung von Gerüchten über den Reichstagsbrand"
~ heat_multiplicator = 4
-> morning

=== warn ===
Emil öffnet im Unterhemd. Er hat nichts gehört. Gemeinsam stecken sie die Liste Blatt für Blatt in den Küchenherd, vierzig Namen, bis nur noch Asche bleibt. Emils Frau steht am Fenster und zählt die Polizeiwagen auf der Straße.
-> morning

=== morning ===
Am Morgen hat der Reichspräsident eine Verordnung unterschrieben. Meinungs-, Presse- und Versammlungsfreiheit sind „bis auf weiteres“ außer Kraft gesetzt. Lastwagen fahren durch Wedding und Neukölln, und die Männer, die man in Hausschuhen abholt, kommen in dieser Woche nicht nach Hause.
-> END
