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
