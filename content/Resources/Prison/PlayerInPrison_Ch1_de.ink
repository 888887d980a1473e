// Die Haft der Gruppenleitung 1933: die Keller des Polizeipräsidiums am Alexanderplatz, in deren
// Gängen SA-Männer stehen, und das erste Lager in Oranienburg.
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR has_hideout = false
VAR has_workshop = false
VAR timesPlayerWasArrested = 0
// The chapter's week of the arrest: protective custody by decree from week 6 (6 March 1933),
// the camp at Oranienburg from week 9 (27 March 1933), when it had opened.
VAR week = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

Die Wagentür schlägt zu, hinter dem Drahtgitter zieht die Stadt vorbei. Am Alexanderplatz führen sie memberOnes_full_name hinunter in die Keller des roten Polizeipräsidiums. Die Zellen sind überfüllt: Kommunisten, Sozialdemokraten, ein Gewerkschafter mit aufgeplatzter Lippe, ein Junge, der die falsche Zeitung verkauft hat. Im Gang stehen Männer in braunen Hemden, und niemand schickt sie fort.
{timesPlayerWasArrested > 0: Der Wachtmeister am Tisch muss nicht nach dem Namen fragen. „Schon wieder“, sagt er und schreibt.}

In der Nacht holen sie memberOnes_sur_name nach oben: eine Lampe, ein Schreibtisch, ein Mann, der jedes Wort mitschreibt. {memberTwos_full_name != "": Er legt ein Foto auf den Tisch. Es zeigt memberTwos_full_name. „Dieses Gesicht kennen Sie.“|„Namen“, sagt er. „Wer druckt Ihre Flugblätter?“}

* [Schweigen: kein Name, keine Straße] -> silence
* [Eine Geschichte erzählen, die sie nachprüfen können: die Schicht, die Wirtin, der Abend im Kino] -> cover
* {has_hideout} [Ihnen die Adresse des Verstecks geben: Diese Woche ist niemand dort] -> hideout
* {has_workshop} [Ihnen die Werkstatt mit der Druckerpresse geben] -> workshop

=== silence ===
memberOnes_sur_name sieht in die Lampe und sagt nichts.
{timesPlayerWasArrested >= 2: -> file}
Sie machen weiter bis zum Morgen. Als sie aufhören, kann memberOnes_sur_name nicht mehr aufrecht stehen, und ein Arzt aus der Nachbarzelle verbindet die Rippen mit Streifen aus einem Hemd.
Zwei Wochen später geht die Tür auf. Eine Unterschrift unter ein Formular, dass hier nichts geschehen ist, dann die Straße. Die Straßenbahnen fahren noch.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name erzählt es langsam, dreimal, immer gleich: die Spätschicht, die Wirtin, die die Uhrzeit beschwören kann, der Film im Babylon. Ein Beamter geht nachfragen. Die Wirtin sagt mit zitternden Händen genau das Richtige.
{timesPlayerWasArrested > 0:
    Diesmal dauert es länger, bis sie die Geschichte gelten lassen. Nach zwei Wochen steht memberOnes_sur_name wieder auf der Straße, mit einer Verwarnung und einer dickeren Akte.
    ~ weeksSpentInPrison = 2
- else:
    Nach einer Woche steht memberOnes_sur_name wieder auf der Straße, mit einer Verwarnung und einer Akte.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name nennt ihnen Straße und Hausnummer. Diese Woche ist niemand dort. Die Gruppe wird einen anderen Keller finden müssen, und wer sich dort versteckt hat, wird neuen Menschen vertrauen müssen.
Der Mann am Schreibtisch schreibt es auf und lächelt zum ersten Mal. Drei Tage später lassen sie memberOnes_sur_name gehen.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name nennt das Hinterzimmer und die Presse. Am Abend ist die Tür versiegelt, und im Hof brennt das Papier.
Dieses eine Mal hält der Mann am Schreibtisch Wort. Nach einer Woche geht memberOnes_sur_name an den Wachen vorbei hinaus und weiß, dass die Gruppe mit einer Schreibmaschine von vorn anfangen muss.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
{week >= 6:
    Diesmal liegt ein Aktendeckel auf dem Tisch, auf dem memberOnes_full_name steht, und daneben ein fertig ausgefülltes Formular: Schutzhaft, auf unbestimmte Zeit. Kein Gericht wird den Fall je verhandeln.
    {week >= 9:
        „Oranienburg“, sagt der Mann am Schreibtisch. „In der alten Brauerei ist Platz.“
    - else:
        „In der Stadt ist kein Platz mehr“, sagt der Mann am Schreibtisch. „Sie kommen in ein Gefängnis draußen vor der Stadt.“
    }
- else:
    Diesmal liegt ein Aktendeckel auf dem Tisch, auf dem memberOnes_full_name steht. „Das dritte Mal“, sagt der Mann am Schreibtisch. „Hier gehen Sie nicht mehr hinaus.“ Von einem Richter oder einem Prozess spricht niemand.
}
* [Ertragen, was kommt, und die Namen der anderen für sich behalten] -> camp
* [Zum Tor rennen, wenn sie im Hof den Lastwagen beladen] -> shot

=== camp ===
{week >= 9:
    Im Morgengrauen bringt ein Lastwagen memberOnes_sur_name und zwanzig andere nach Norden aus der Stadt, ins Lager Oranienburg. Wochen später wird ein Zettel herausgeschmuggelt: ein paar Zeilen mit Bleistift, und alle Namen sind noch sicher.
- else:
    Im Morgengrauen bringt ein geschlossener Wagen memberOnes_sur_name und ein paar andere aus der Stadt, in ein Gefängnis, dessen Namen ihnen niemand sagt. Wochen später wird ein Zettel herausgeschmuggelt: ein paar Zeilen mit Bleistift, und alle Namen sind noch sicher.
}
Für die Gruppe ist es das Ende. Ohne memberOnes_sur_name hält niemand die Fäden zusammen.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
Das Tor steht für den Lastwagen offen, und memberOnes_sur_name rennt.
In der amtlichen Mitteilung wird es heißen: „Auf der Flucht erschossen“. Das schreiben sie über viele, die nie gerannt sind. Die Familie darf memberOnes_sur_name nicht mehr sehen.
Die Gruppe trifft sich noch einmal, schweigend, in einem Hinterzimmer. Dann gehen alle einzeln nach Hause.
~ consequence = "KILLED"
-> END
