// Die Haft der Gruppenleitung im letzten Kriegswinter 1944/45: die Verhaftungen nach dem Attentat
// auf Hitler im Juli, das Zellengefängnis Lehrter Straße, die Luftangriffe und die Lager.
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
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

Seit dem Attentat auf Hitler im Juli verhaftet die Gestapo jeden, der je in einer ihrer Akten stand. Sie holen memberOnes_full_name aus einer Schlange vor einer Bäckerei und fahren durch Straßen ausgebrannter Häuser zum Zellengefängnis in der Lehrter Straße.
Die Zellen sind voller Offiziere, Diplomaten, Gewerkschafter, Pfarrer. Nachts heulen die Sirenen, die Wachen laufen in den Bunker, und die Gefangenen bleiben eingeschlossen.
{timesPlayerWasArrested == 4: Mit Fragen halten sie sich zunächst gar nicht auf. Die Akte ist dick genug.}
{timesPlayerWasArrested > 0 && timesPlayerWasArrested < 4: Der Beamte kennt das Gesicht von memberOnes_sur_name vom letzten Mal.}

Das Verhör findet in einem Raum mit vernagelten Fenstern statt. {memberTwos_full_name != "": Der Beamte will etwas über memberTwos_full_name wissen.|Der Beamte will Namen.}

* [Schweigen und die Tage bis zum Ende zählen] -> silence
* [Eine Geschichte erzählen, die sie nachprüfen können: ausgebombt, eine neue Adresse, Arbeit beim Trümmerräumen] -> cover
* {has_hideout} [Ihnen die Adresse des Verstecks geben: Diese Woche ist niemand dort] -> hideout
* {has_workshop} [Ihnen die Werkstatt mit der Druckerpresse geben] -> workshop

=== silence ===
memberOnes_sur_name sagt nichts.
{timesPlayerWasArrested >= 2: -> file}
Sie schlagen memberOnes_sur_name und scheinen den Fall dann zu vergessen; die Dienststelle hat jetzt andere Sorgen. Nach zwei Wochen schließt ein Wärter die Tür auf und sagt nichts, als memberOnes_sur_name hinaushinkt.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name erzählt vom abgebrannten Haus, vom neuen Zimmer, vom Trümmerräumen. Die halbe Registratur der Stadt ist Asche; niemand kann der Geschichte widersprechen.
{timesPlayerWasArrested > 0:
    Es dauert zwei Wochen, bis sie aufgeben.
    ~ weeksSpentInPrison = 2
- else:
    Nach einer Woche geben sie auf.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name gibt ihnen das Versteck preis. Diese Woche ist niemand dort, aber in diesem letzten Winter ist jeder trockene Keller ein Leben wert.
Drei Tage später lassen sie memberOnes_sur_name gehen, in eine Stadt, die nach Rauch riecht.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name nennt die Werkstatt. Der Beamte macht sich eine Notiz und schickt zwei alte Schutzleute, um sie zu versiegeln.
Nach einer Woche kommt memberOnes_sur_name frei. Die letzte Presse der Gruppe ist verloren.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
Der Beamte fragt nichts mehr. Er liest die früheren Verhaftungen vor und klappt die Akte zu.
„Schutzhaft“, sagt er. „In den Lagern ist noch Platz. Oder Sie warten hier auf den Volksgerichtshof.“
* [Ertragen, was kommt, und die Namen der anderen für sich behalten] -> camp
* [Nichts unterschreiben und in der Zelle bleiben] -> shot

=== camp ===
memberOnes_sur_name wird in einem Güterwagen {memberOnes_gender == "female": nach Ravensbrück|nach Sachsenhausen} gebracht. Die Gruppe hört nichts mehr. Ob memberOnes_sur_name das Ende des Krieges erlebt, weiß in der Gruppe niemand.
Für die Gruppe ist es das Ende. Ohne memberOnes_sur_name hält niemand die Fäden zusammen.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
memberOnes_sur_name bleibt in der Zelle und unterschreibt nichts.
Bei einem nächtlichen Angriff trifft eine Bombe den Flügel. Die Wachen sind im Bunker, die Zellen verschlossen. Am Morgen werden im Hof die Namen der Toten verlesen, und der Name memberOnes_sur_name ist darunter.
Die Gruppe trifft sich noch einmal, schweigend. Dann gehen alle einzeln nach Hause.
~ consequence = "KILLED"
-> END
