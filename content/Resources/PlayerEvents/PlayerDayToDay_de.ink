// Die eigenen Tage der Spielfigur neben der Arbeit der Gruppe, ein Zweig je Ereignis.
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberTwos_full_name = ""
VAR outcome = ""
VAR narrativeOutcome = ""

{
- player_event == "FEEL_WATCHED": -> feel_watched
- player_event == "ANTICOMMUNIST_NEIGHBOR": -> anticommunist_neighbor
- player_event == "DISCUSSION_WITH_FORMER_SOCIAL_DEMOCRATE": -> former_social_democrat
- player_event == "NEIGHBOR_CAMP": -> neighbor_camp
- player_event == "JOURNALIST_HANDLER": -> journalist_handler
- player_event == "NEW_IDENTITY": -> new_identity
- player_event == "WINTERHILFSWERK": -> winter_relief
- player_event == "WAGE_CUT": -> wage_cut
- player_event == "THE_RELATIVES": -> the_relatives
- player_event == "THE_NEIGHBOR": -> the_neighbor
- player_event == "LAST_LINE_OF_DEFENSE": -> last_line
- player_event == "ANTISEMITIC_NEIGHBOR": -> antisemitic_neighbor
- player_event == "DISCUSSION_WITH_CHRISTIAN_FRIENDS": -> christian_friends
- player_event == "ANTISEMITIC_BOSS": -> antisemitic_boss
- player_event == "ANTICOMMUNIST_BOSS": -> anticommunist_boss
- player_event == "OWENS_PERFORMANCE": -> owens_performance
- player_event == "BROKEN": -> broken
- player_event == "PREVENTIVE_MEASURE": -> preventive_measure
- player_event == "JEWISH_NEIGHBORS": -> jewish_neighbors
- player_event == "ARYAN_COMPARTMENT": -> aryan_compartment
- player_event == "POLISH_CHURCH": -> polish_church
- player_event == "WOCHENSCHAU": -> wochenschau
- player_event == "SUICIDE": -> suicide
}
-> END

=== feel_watched ===
Den dritten Morgen in Folge steht derselbe Mann gegenüber der Mietskaserne, eine Zeitung vor dem Mantel, in der er nie liest. Als memberOnes_sur_name aus der Toreinfahrt tritt, faltet er sie zusammen und folgt in zwanzig Schritten Abstand.
* [Ihn auf einen Umweg führen, durch zwei Hinterhöfe und hinten hinaus]
    Es kostet eine Stunde. Im zweiten Hof schlüpft memberOnes_sur_name durch die Tür der Waschküche, und als die Straße wieder zu sehen ist, ist der Mantel verschwunden. Heute Nacht wird niemand besucht.
    ~ outcome = "FEEL_WATCHED_SHOOK_OFF"
* [Einen ganz gewöhnlichen Tag machen: Bäcker, Straßenbahn, Arbeit]
    memberOnes_sur_name kauft Brot, fährt zur Arbeit und kommt um sechs nach Hause. Der Mann folgt die ganze Zeit und notiert etwas an der Haltestelle. Soll er notieren: Es gab nichts zu sehen.
    ~ outcome = "FEEL_WATCHED_ORDINARY_DAY"
- -> END

=== anticommunist_neighbor ===
Auf der Treppe begegnet memberOnes_sur_name Herrn Puttkammer aus dem zweiten Stock, der neuerdings auch werktags seine Kriegsorden trägt. Er bleibt stehen, eine Hand am Geländer.
„Jetzt räumen sie endlich die Roten aus der Stadt“, sagt er. „Und ich weiß, an welche Türen in diesem Haus sie klopfen sollten.“
* [Ihm einen guten Morgen wünschen, als hätte er vom Wetter gesprochen]
    „Guten Morgen, Herr Puttkammer.“ Er sieht einen Moment zu lange hin, nickt dann und geht hinunter. Die Flugblätter müssen heute Nacht aus der Wohnung.
    ~ outcome = "NEIGHBOR_GREETED"
* [Nichts sagen und an ihm vorbei die Treppe hinaufgehen]
    memberOnes_sur_name geht weiter. Hinten ruft der Alte: „Ein reines Gewissen hat nichts zu verschweigen!“ Auf dem Absatz schließt sich sehr leise eine Tür.
    ~ outcome = "NEIGHBOR_IGNORED"
- -> END

=== former_social_democrat ===
Willi, der neun Jahre lang in den Parteiversammlungen neben memberOnes_sur_name saß, hat sein Mitgliedsbuch zurückgegeben. Er sagt es in der Laube, den Blick auf seine Bohnen.
„Ich habe drei Kinder, memberOnes_sur_name. In meiner Straße haben sie Männer aus den Wohnungen gezerrt. Ich bin fertig mit alldem.“
* [Ihm sagen, dass man ihn versteht und die Tür offen bleibt]
    Willi nickt, ohne aufzusehen. Als memberOnes_sur_name geht, drückt er eine Tüte Bohnen in die leeren Hände. „Für die anderen“, sagt er, und sonst nichts.
    ~ outcome = "FRIEND_DOOR_OPEN"
* [Ihn bitten, nur eines für die Gruppe aufzubewahren: einen Koffer, mehr nicht]
    Willi schweigt lange. „Nicht in meinem Haus“, sagt er endlich. „Frag mich das nicht noch einmal.“ Er hat Angst, und er ist trotzdem ein Freund.
    ~ outcome = "FRIEND_REFUSED"
- -> END

=== neighbor_camp ===
Herr Lindner aus dem Hinterhaus ist zurück. Vor vier Wochen haben sie ihn am Werktor abgeholt; jetzt sitzt er im Hof in der Sonne, mager, den Hut tief im Gesicht. Jemand sagt, er war im Columbia-Haus in Tempelhof. Er selbst sagt gar nichts.
* [Brot und ein wenig Tabak vor seine Tür legen]
    Am nächsten Morgen ist das Brot fort, und auf der Stufe liegt ein Zettel: „Danke. Kommt nicht herein.“ memberOnes_sur_name versteht. Man beobachtet, wer ihn besucht.
    ~ outcome = "NEIGHBOR_CAMP_BREAD"
* [Sich vorerst vom Hinterhaus fernhalten]
    Es ist das Vernünftige. Es fühlt sich trotzdem an, als ginge man an einem Ertrinkenden vorbei. memberOnes_sur_name hält sich fern und vergisst sein Gesicht nicht.
    ~ outcome = "NEIGHBOR_CAMP_AWAY"
- -> END

=== journalist_handler ===
Die Stadt wäscht sich das Gesicht für die Spiele: Die Schilder in den Parks sind verschwunden, die Schaufenster glänzen. In einem Café am Kurfürstendamm fragt ein amerikanischer Journalist memberOnes_sur_name nach dem Weg und dann, leiser, wie die Leute hier wirklich leben. Zwei Tische weiter achtet ein höflicher junger Mann aus dem Ministerium, der ihn hergebracht hat, viel zu genau auf sie.
* [Ihm leise von den Verhaftungen erzählen, über die keine Zeitung schreibt]
    Der Journalist schreibt nichts auf; er hört nur zu. Als memberOnes_sur_name geht, steht auch der junge Mann aus dem Ministerium auf. An der Ecke gibt er auf. Vielleicht.
    ~ outcome = "JOURNALIST_TOLD"
* [Die sauberen Straßen loben und gehen]
    „Eine schöne Stadt“, sagt memberOnes_sur_name, laut genug für beide Tische. Das Gesicht des Journalisten verschließt sich. Der eine, der gefragt hat, wird schreiben, was man ihm gezeigt hat.
    ~ outcome = "JOURNALIST_PRAISED"
- -> END

=== new_identity ===
In einem Hinterzimmer in Neukölln legt ein Graveur, der keine Fragen stellt, die Papiere hin: eine Meldekarte, ein Arbeitsbuch, eine Geburtsurkunde aus einer Gemeinde, deren Kirchenbücher verbrannt sind. Der Name darauf ist memberTwos_full_name.
„Ab heute sind Sie woanders geboren“, sagt er. „Lernen Sie es, bis Sie es im Schlaf sagen können. Vergessen Sie den anderen Namen. Den suchen sie.“
* [Den neuen Namen dreimal laut sagen]
    memberOnes_sur_name sagt ihn, und beim dritten Mal klingt er fast nach jemandem. Der alte Name geht mit den alten Papieren in den Ofen. Von nun an kennt die Gruppe nur noch memberTwos_full_name.
    ~ outcome = "NEW_IDENTITY_TAKEN"
- -> END

=== winter_relief ===
An der Straßenecke klappern die Sammler mit ihren roten Büchsen für das Winterhilfswerk. Neben ihnen steht der Blockwart mit einem Notizbuch und schreibt auf, wer gibt und wer vorbeigeht. Die Frau vor memberOnes_sur_name, einen gelben Stern auf dem Mantel, darf nichts geben und darf auch nicht unbemerkt vorbei.
* [Eine Münze in die Büchse werfen, unter den Augen des Blockwarts]
    Die Münze klirrt. Der Blockwart nickt und schreibt. Zehn Pfennig, die die Gruppe gebraucht hätte, ausgegeben dafür, übersehen zu werden.
    ~ outcome = "WINTER_RELIEF_GAVE"
* [Weitergehen, mit einem Nicken zu der Frau]
    Der Bleistift des Blockwarts hält inne. memberOnes_sur_name spürt seinen Blick im Rücken bis zur Ecke. Die Frau hat nicht aufgesehen.
    ~ outcome = "WINTER_RELIEF_REFUSED"
- -> END

=== wage_cut ===
Der Bürovorsteher ruft die Belegschaft zusammen. Wegen der Kriegsanstrengungen, sagt er, würden die Überstunden nicht mehr bezahlt, und das Weihnachtsgeld entfalle. Wer Einwände habe, könne sie dem Betriebsobmann der Arbeitsfront erklären.
* [Höflich fragen, wie lange die Kriegsanstrengungen dauern sollen]
    Stille im Raum. „So lange wie nötig“, sagt der Vorsteher und schreibt einen Namen auf seinen Block. Zwei Kollegen sehen memberOnes_sur_name hinterher an wie jemanden, der mutig ist, oder dumm.
    ~ outcome = "WAGE_CUT_ASKED"
* [Nichts sagen und die Liste unterschreiben wie alle anderen]
    memberOnes_sur_name unterschreibt. Weniger Geld für die Miete, weniger für die Gruppe. Aber der Name auf der Liste ist einer von vierzig, und niemand merkt ihn sich.
    ~ outcome = "WAGE_CUT_SIGNED"
- -> END

=== the_relatives ===
Cousine Erna steht mit ihren beiden Mädchen und einem Handwagen vor der Tür: Ihr Haus in Moabit ist im nächtlichen Angriff ausgebrannt. Alles, was sie noch besitzen, liegt auf dem Wagen, und obenauf, sorgfältig eingeschlagen, das Bild des Führers aus ihrer guten Stube.
* [Sie aufnehmen und in den Keller bringen, was versteckt bleiben muss]
    Die Mädchen schlafen in memberOnes_sur_names Bett, Erna auf dem Sofa. Das Bild kommt an die Wand. Im Keller, hinter den Kartoffeln, liegt, was die Gruppe nicht verlieren darf.
    ~ outcome = "RELATIVES_TAKEN_IN"
* [Ihnen bei der Nachbarin unten einen Platz besorgen]
    Erna ist gekränkt und sagt es auch. Aber die Wohnung bleibt, was sie sein muss. Die Nachbarin nimmt sie für zwei Päckchen Zigaretten auf.
    ~ outcome = "RELATIVES_SENT_ON"
- -> END

=== the_neighbor ===
Im Luftschutzkeller, zwischen Eimern und Kerzen, sitzt Frau Sommer aus dem dritten Stock neben memberOnes_sur_name. Die Decke bebt. Ihr Sohn ist seit dem Herbst im Osten vermisst. Als die nächste Bombe näher fällt, flüstert sie: „Es ist doch bald vorbei, nicht wahr? Sagen Sie, dass es bald vorbei ist.“
* [Ihr leise sagen: ja, bald, und es wird nicht so enden, wie das Radio sagt]
    Sie greift im Dunkeln nach memberOnes_sur_names Hand und sagt nichts. Am Morgen bringt sie eine Schüssel Suppe an die Tür, als wäre nichts gesagt worden.
    ~ outcome = "NEIGHBOR_TRUTH"
* [Ihr sagen, sie solle durchhalten, und dass jetzt nicht die Zeit für solche Reden ist]
    Sie nickt und lässt los. Der Luftschutzwart sitzt drei Plätze weiter. Vielleicht ist auch das eine Freundlichkeit.
    ~ outcome = "NEIGHBOR_CAREFUL"
- -> END

=== last_line ===
Der Junge aus dem Vorderhaus, Heinz, fünfzehn, steht in der Toreinfahrt in einer Uniform, die ihm viel zu groß ist. Sie haben ihm eine Armbinde und eine Panzerfaust gegeben, und er trägt sie wie etwas Heißes. Morgen soll er sich an der Brücke eingraben. „Feiglinge hängen sie auf“, sagt er. „Am Bahnhof haben sie einen aufgehängt.“
* [Ihm sagen, er solle die Waffe im Keller verstecken und zu seiner Mutter gehen]
    Er sieht memberOnes_sur_name lange an. Dann trägt er die Waffe die Kellertreppe hinunter. An der Brücke fehlt am nächsten Morgen ein Junge.
    ~ outcome = "BOY_SENT_HOME"
* [Ihm Brot für den Morgen geben und nichts sagen, was ihn an den Strick bringen könnte]
    Er isst es auf der Stelle, wie das Kind, das er ist. memberOnes_sur_name sieht ihm nach, wie er zur Brücke geht, und kann nicht aufhören, daran zu denken.
    ~ outcome = "BOY_WENT"
- -> END

=== antisemitic_neighbor ===
In der Nacht hat jemand ein Wort mit Kreide an die Wohnungstür geschrieben, ein Wort aus den braunen Zeitungen, und einen Stern daneben. Frau Gerlach von gegenüber steht mit verschränkten Armen in ihrer Tür.
„Leute wie Sie sollten sich besser etwas anderes suchen“, sagt sie. „Dies ist ein anständiges Haus.“
* [Die Tür sauber waschen, während sie zusieht]
    memberOnes_sur_name holt einen Eimer und schrubbt, bis das Holz hell ist. Frau Gerlach geht wortlos hinein. Ein Stockwerk tiefer öffnet sich eine Tür einen Spalt und schließt sich wieder: Jemand hat es gesehen und sagt nichts, weder so noch so.
    ~ outcome = "ANTISEMITIC_NEIGHBOR_SCRUBBED"
* [Ihr antworten: Dieser Name steht seit elf Jahren an dieser Tür]
    „Elf Jahre“, sagt memberOnes_sur_name, „und in all der Zeit hatten Sie nicht eine einzige Beschwerde.“ Sie wird rot und schlägt ihre Tür zu. Es musste gesagt werden. Auf diesem Treppenabsatz wird man es nicht vergessen.
    ~ outcome = "ANTISEMITIC_NEIGHBOR_ANSWERED"
- -> END

=== christian_friends ===
Nach der Abendandacht bleibt der Kreis aus der Gemeinde bei dünnem Kaffee in der Sakristei sitzen: der Organist, zwei Lehrer, die alte Frau Brandes. Der Organist liest aus der Zeitung vor, die neue Regierung nenne das Christentum die Grundlage der Moral des Volkes und wolle es schützen.
„Und warum grölen ihre Leute dann nachts unter meinem Fenster ‚Juda verrecke‘?“, fragt Frau Brandes in die Stille. Alle sehen memberOnes_sur_name an.
* [Es offen aussprechen: Ein Christ darf dazu nicht schweigen]
    Die Lehrer sehen in ihre Tassen, der Organist faltet seine Zeitung zusammen. Aber Frau Brandes nickt, und auf dem Heimweg geht einer der Lehrer ein Stück neben memberOnes_sur_name her und fragt ganz leise, ob es noch andere gibt, die so denken.
    ~ outcome = "CHRISTIAN_FRIENDS_SPOKE"
* [Vorschlagen, erst einmal abzuwarten, was die Regierung wirklich tut]
    Erleichterung am Tisch, und noch eine Tasse Kaffee. Nur Frau Brandes sitzt da, die Hände im Schoß. „Abwarten“, sagt sie, „ist auch eine Entscheidung.“ memberOnes_sur_name weiß ihr nichts zu antworten.
    ~ outcome = "CHRISTIAN_FRIENDS_WAITED"
- -> END

=== antisemitic_boss ===
Direktor Lemke bittet memberOnes_sur_name in sein Büro und schließt die gepolsterte Tür. Er war immer korrekt, sogar freundlich. Jetzt sieht er auf seine Schreibunterlage.
„Einige unserer Kunden haben Fragen gestellt“, sagt er. „Und der neue Mann von der Betriebszelle hat eine Liste angelegt. Es wäre besser für die Firma, wenn Sie ab Montag im hinteren Büro arbeiten. Weg vom Schalter. Vorläufig.“
* [Ihn bitten, offen zu sagen, was er meint]
    Lemke nimmt die Brille ab und reibt sich die Augen. „Ich meine, dass ich Sie nicht schützen kann“, sagt er, „und dass ich mich dafür schäme.“ Das ist mehr, als die meisten sagen würden. Es ändert nichts.
    ~ outcome = "ANTISEMITIC_BOSS_ASKED"
* [Das hintere Büro wortlos annehmen]
    memberOnes_sur_name trägt eine Lampe und eine Schublade voller Akten in den Raum hinter dem Lager. Auf dem Flur sind die Kollegen freundlich, und vorsichtig. Vom hinteren Büro aus sieht niemand, wer kommt und geht, und eines Tages kann das nützlich sein.
    ~ outcome = "ANTISEMITIC_BOSS_ACCEPTED"
- -> END

=== anticommunist_boss ===
Der Inhaber, seit letztem Jahr in der Partei, hat ein Blatt tippen und neben die Stechuhr heften lassen: Jeder Angestellte hat schriftlich zu erklären, keiner marxistischen Organisation anzugehören. Herr Vogt, der Bürovorsteher, bringt das Formular persönlich an den Schreibtisch von memberOnes_sur_name.
„Alle unterschreiben“, sagt er. „Ich weiß, was Sie waren. Ich will nicht wissen, was Sie sind.“
* [Unterschreiben: Eine Lüge auf Papier hält die Arbeit am Laufen]
    memberOnes_sur_name unterschreibt mit ruhiger Hand. Vogt löscht die Tinte ab und nickt wie bei einer Quittung. Eine Unterschrift ist nur eine Unterschrift. Der Federhalter war trotzdem schwerer, als er hätte sein dürfen.
    ~ outcome = "ANTICOMMUNIST_BOSS_SIGNED"
* [Das Formular in die Schublade legen und es für morgen versprechen]
    Vogt sieht auf die Schublade, dann auf memberOnes_sur_name. „Morgen“, wiederholt er und geht. Am Abend weiß das ganze Büro, wer noch nicht unterschrieben hat. Morgen braucht es eine Antwort.
    ~ outcome = "ANTICOMMUNIST_BOSS_PUT_OFF"
- -> END

=== owens_performance ===
In der Eckkneipe streiten die Männer noch immer über die Spiele, Wochen nachdem die Fahnen eingeholt wurden. An der Wand hängt eine Seite aus einer Illustrierten: der Amerikaner Jesse Owens im Ziel, vier Goldmedaillen in einer einzigen Woche.
„Eine Laune der Natur“, sagt der Mann von der Ortsgruppe, laut genug für jeden Tisch. „Das beweist gar nichts.“ Der Wirt poliert ein Glas. Jemand wirft memberOnes_sur_name einen Blick zu.
* [Sagen, dass der schnellste Mann im Stadion eben der schnellste Mann im Stadion war]
    Ein paar Männer lachen, der Wirt auch. Der Mann von der Ortsgruppe nicht. Er leert sein Glas und geht, ohne zu zahlen, und der Wirt lässt ihn gehen. Morgen wird es in der Kneipe ein wenig stiller sein.
    ~ outcome = "OWENS_SPOKE"
* [Das Glas auf Luz Long heben, der Zweiter wurde und dem Sieger gratulierte]
    Gegen einen Trinkspruch auf einen deutschen Weitspringer kann niemand etwas sagen. Die Gläser gehen die ganze Theke entlang in die Höhe, und jeder weiß, worauf sonst noch getrunken wird. Auch der Mann von der Ortsgruppe trinkt, mit saurem Gesicht.
    ~ outcome = "OWENS_TOASTED"
- -> END

=== broken ===
Paul ist zurück. Im letzten Herbst haben sie ihn aus seiner Laube geholt; seitdem kein Wort, und jetzt steht er am alten Treffpunkt am Kanal, als wäre keine Zeit vergangen. Er ist dünn geworden. Er lächelt zu schnell.
„Sie haben mich laufen lassen“, sagt er. „Wo trefft ihr euch jetzt? Wer ist noch dabei?“ Seine Hände finden keine Ruhe.
* [Ihm nichts sagen und ein Stück mit ihm gehen, als Freund]
    Sie gehen am Wasser entlang und reden über seine Mutter, über das Wetter, über nichts. An der Brücke bleibt Paul stehen. „Sie haben mich etwas unterschreiben lassen“, sagt er. „Ich weiß nicht einmal, was.“ Er weint. Heute Nacht wechselt die Gruppe ihre Treffpunkte.
    ~ outcome = "BROKEN_WALKED_WITH_HIM"
* [Sich abwenden, bevor er einen sieht, und die anderen warnen]
    Noch am selben Abend geht die Nachricht herum: neue Orte, neue Zeiten, niemand geht in Pauls Nähe. Es ist richtig so, und es schmeckt nach Verrat.
    ~ outcome = "BROKEN_CUT_OFF"
- -> END

=== preventive_measure ===
Ein Polizeiwachtmeister steigt mit einer Namensliste von vor 1933 die Treppe herauf. Er ist höflich, beinahe gelangweilt. Der Name von memberOnes_sur_name steht darauf, aus der alten Parteizeit.
„Eine vorbeugende Maßnahme“, sagt er. „Ab jetzt melden Sie sich jeden Montag auf dem Revier. Wer es vergisst, wird abgeholt.“
* [Sich jeden Montag pünktlich melden, wie es ein harmloser Mensch täte]
    Das Revier riecht nach Bohnerwachs und nassen Mänteln. Der Beamte stempelt die Karte, ohne aufzusehen. Jeder Montag kostet eine Stunde und ein wenig Stolz und zeigt ihnen jemanden, der nichts zu verbergen hat.
    ~ outcome = "PREVENTIVE_MEASURE_REPORTED"
* [Die Papiere der Gruppe vor dem ersten Montag aus der Wohnung schaffen]
    In der Nacht reisen die Papiere in einem Kinderwagen unter einer Decke in einen Keller in der Nachbarstraße. Am Montag kommt der Wachtmeister mit einem Kollegen wieder und öffnet jeden Schrank. Er findet Seife, Brot und den Kalender vom letzten Jahr.
    ~ outcome = "PREVENTIVE_MEASURE_CLEARED"
- -> END

=== jewish_neighbors ===
Die Weinbergs aus dem ersten Stock gehen fort. Seit den Gesetzen vom letzten Jahr sind sie keine Reichsbürger mehr, und ihr Sohn hat nirgends eine Lehrstelle gefunden. Sie haben Visa für Buenos Aires. Ein Händler hat zwanzig Mark für die ganze gute Stube geboten, das Klavier inbegriffen.
Frau Weinberg steht zwischen den Kisten. „Dreißig Jahre in diesem Haus“, sagt sie, „und jetzt sieht uns auf der Treppe keiner mehr an.“
* [Ihre Koffer hinunter zum Taxi tragen, vor dem ganzen Haus]
    In den Fenstern rings um den Hof bewegen sich die Gardinen. memberOnes_sur_name trägt die Koffer trotzdem hinunter. Am Taxi hält Herr Weinberg die dargebotene Hand lange fest. „Wir schreiben“, sagt er. Sonst ist niemand heruntergekommen, um sich zu verabschieden.
    ~ outcome = "JEWISH_NEIGHBORS_SEEN_OFF"
* [Einen gerechten Preis für die Anrichte zahlen, die der Händler umsonst wollte]
    memberOnes_sur_name zählt achtzig Mark ab, Geld, das die Gruppe kaum entbehren kann. Frau Weinberg sieht auf die Scheine und bringt kein Wort heraus. Es reicht für die letzte Miete und die Fahrkarten nach Hamburg, und die Anrichte bleibt, ein wenig zu groß für das Zimmer.
    ~ outcome = "JEWISH_NEIGHBORS_PAID"
- -> END

=== aryan_compartment ===
Im Zug zurück von den Seen ist das Abteil voll und heiß. In Wannsee steigt eine ältere Frau zu und setzt sich mit der Jüdischen Rundschau ans Fenster. Ein Mann mit dem Parteiabzeichen am Revers betrachtet sie lange.
„Dies ist ein deutsches Abteil“, sagt er schließlich. „Stellen Sie sich auf den Gang.“ Niemand sagt etwas. Die Frau faltet langsam ihre Zeitung zusammen.
* [Ihre Tasche nehmen und mit ihr auf den Gang hinausgehen]
    Sie stehen zusammen am Fenster, den ganzen Weg bis in die Stadt, und sehen die Kiefern vorbeiziehen. Am Bahnhof Zoo sagt die Frau nur: „Das hätten Sie nicht tun sollen.“ Und dann: „Danke.“
    ~ outcome = "COMPARTMENT_STOOD_BY_HER"
* [Aus dem Fenster sehen, wie alle anderen auch]
    Die Frau steht auf und geht hinaus. Der Mann streckt die Beine auf den leeren Platz. memberOnes_sur_name sieht den ganzen Weg bis in die Stadt auf die Kiefern und sieht doch immer nur ihre Hände, die die Zeitung falten.
    ~ outcome = "COMPARTMENT_LOOKED_AWAY"
- -> END

=== polish_church ===
An einem Werktagabend ist die Kirche kalt und fast leer. In der letzten Bank kniet ein junger Mann, etwa so alt wie memberOnes_sur_name, das gelbe Abzeichen mit dem violetten P auf die Jacke genäht: einer der polnischen Arbeiter aus dem Lager am Kanal. Der Küster kommt den Mittelgang herunter auf ihn zu.
„Polen haben hier keinen Zutritt“, zischt er. „Ihr habt euren eigenen Gottesdienst. Raus.“
* [Sich neben ihn knien, damit es zwei sind, die man hinauswerfen muss]
    Der Küster bleibt stehen, unsicher. memberOnes_sur_name kniet und wartet. Nach einer Weile geht der Küster murmelnd zurück in die Sakristei. Der junge Mann betet zu Ende, flüstert „Dziękuję“ und ist im Dunkeln verschwunden.
    ~ outcome = "POLISH_CHURCH_KNELT"
* [Draußen warten und ihn zurück zum Lager begleiten]
    Draußen im Schnee zittert der junge Mann. Sie gehen nebeneinander her, ohne gemeinsame Sprache, bis zur Ecke vor dem Lagerzaun. Dort zeigt er auf seine Brust: „Tadeusz.“ memberOnes_sur_name nennt ihm auch einen Namen, den richtigen.
    ~ outcome = "POLISH_CHURCH_WALKED"
- -> END

=== wochenschau ===
Das Kino an der Ecke öffnet noch immer zwischen den Fliegeralarmen, ungeheizt, die Hälfte der Plätze leer. Vor dem Film kommt die Wochenschau: grauhaarige Männer vom Volkssturm, die Gewehre schultern, Jungen an einer Flak, ein General, der von der nahen Wende spricht. Im Dunkeln neben memberOnes_sur_name lacht ein Mann, einmal, kurz und bitter, und die Taschenlampe des Platzanweisers schwenkt herum.
* [Auch lachen, leise, damit die Lampe nicht ein Gesicht allein findet]
    Ein zweites Lachen, dann ein drittes aus den hinteren Reihen. Die Lampe irrt hilflos von Reihe zu Reihe und erlischt. Einen Augenblick lang weiß das ganze Kino im Dunkeln, was es denkt.
    ~ outcome = "WOCHENSCHAU_LAUGHED"
* [Still sitzen und auf die Leinwand sehen, bis das Licht weiterzieht]
    Die Lampe bleibt auf dem Mann neben memberOnes_sur_name stehen. Der Platzanweiser führt ihn während des Films hinaus. Niemand dreht sich um. Auf der Leinwand singt ein Mädchen von einem Soldaten, der nach Hause kommt.
    ~ outcome = "WOCHENSCHAU_KEPT_STILL"
- -> END

=== suicide ===
Herr und Frau Albrecht aus dem vierten Stock haben ihre Sonntagssachen angezogen, an einem Dienstag. Ihr Sohn ist vor zwei Wintern im Osten gefallen, und jeder im Haus weiß, wie nah die Russen sind. Frau Albrecht bringt memberOnes_sur_name einen Karton: die gute Tischdecke, die Kaffeemühle, ihren Nähkorb.
„Wir brauchen das nicht mehr“, sagt sie, ganz ruhig. „Wir haben uns entschieden. Wir warten nicht ab, was da kommt.“
* [Sich zu ihnen setzen und sie bitten zu bleiben, für den Tag danach]
    memberOnes_sur_name bleibt bis zur Dunkelheit und spricht vom Frühling, von den Kindern im Haus, vom Tag nach dem Krieg, an dem jemand wissen muss, wie man einen Haushalt zusammenhält. Endlich weint Frau Albrecht. Herr Albrecht stellt den Karton zurück in den Schrank. „Noch einen Tag“, sagt er.
    ~ outcome = "SUICIDE_STAYED_WITH_THEM"
* [Den Karton nehmen und versprechen, heute Abend wiederzukommen]
    memberOnes_sur_name kommt um acht wieder, und noch einmal um Mitternacht, und klopft jedes Mal, bis Frau Albrecht öffnet. „Sie sind mir ein Dickkopf“, sagt sie durch den Türspalt. Am Morgen sind die Albrechts noch da, und der Karton steht noch im Flur.
    ~ outcome = "SUICIDE_CAME_BACK"
- -> END
