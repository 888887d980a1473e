// Die Haft der Gruppenleitung im Herbst 1941, als die Deportationen der Berliner Juden begannen:
// die Gestapo, das Untersuchungsgefängnis Moabit, der Volksgerichtshof, Plötzensee und die Lager.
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

Sie kommen um fünf Uhr morgens, zu der Stunde, zu der sie auch die jüdischen Familien des Hauses holen, die mit je einem Koffer zur Sammelstelle und von dort zu den Zügen am Bahnhof Grunewald gebracht werden. Diesmal steigen sie ein Stockwerk höher und nehmen memberOnes_full_name mit.
Am Abend sitzt memberOnes_sur_name in einer Zelle des Untersuchungsgefängnisses Moabit. Durch die Wand klopft jemand, langsam, Buchstabe für Buchstabe, und fragt, wer der Neue ist.
{timesPlayerWasArrested > 0: Der Gestapobeamte, der am nächsten Tag kommt, hat die Akte von memberOnes_sur_name unter dem Arm. Sie ist inzwischen dick.}

Der Beamte spricht vom Volksgerichtshof und von Plötzensee, wo dessen Urteile vollstreckt werden. {memberTwos_full_name != "": Dann fragt er nach memberTwos_full_name.|Dann fragt er nach Namen.}

* [Schweigen, was sie auch tun] -> silence
* [Eine Geschichte erzählen, die sie nachprüfen können: die Arbeit im Rüstungsbetrieb, die Lebensmittelkarten, die Nachbarn] -> cover
* {has_hideout} [Ihnen die Adresse des Verstecks geben: Diese Woche ist niemand dort] -> hideout
* {has_workshop} [Ihnen die Werkstatt mit der Druckerpresse geben] -> workshop

=== silence ===
memberOnes_sur_name sagt nichts.
{timesPlayerWasArrested >= 2: -> file}
Die Verhöre dauern Tage. Als sie vorbei sind, hört memberOnes_sur_name auf einem Ohr schlecht und geht am Stock. Das Verfahren wird mangels Beweisen eingestellt, vorerst.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name erzählt von den Nachtschichten im Werk, vom Meister, von den Lebensmittelkarten, die jeden Monat abgeholt werden. Der Meister braucht jede Hand und sagt das der Gestapo auch.
{timesPlayerWasArrested > 0:
    Trotzdem behalten sie memberOnes_sur_name zwei Wochen da.
    ~ weeksSpentInPrison = 2
- else:
    Nach einer Woche wird memberOnes_sur_name zurück ins Werk geschickt.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name gibt ihnen das Versteck preis. Diese Woche ist niemand dort; die Menschen, die sich dort verborgen hielten, sind vor ein paar Tagen weitergezogen. Aber die Gruppe hat einen Ort verloren, und Orte sind es, die in diesem Winter Menschen am Leben halten.
Drei Tage später lassen sie memberOnes_sur_name gehen, und memberOnes_sur_name kann niemandem in die Augen sehen.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name nennt die Werkstatt. Die Presse und die Matrizen werden in einem Lieferwagen abtransportiert.
Nach einer Woche kommt memberOnes_sur_name frei. Die Flugblätter, die die Gruppe jetzt schreibt, müssen von Hand abgeschrieben werden.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
Der Beamte breitet alles aus, was sie gegen memberOnes_sur_name in der Hand haben: die früheren Verhaftungen, die Aussagen von Nachbarn, ein Flugblatt mit einem Fingerabdruck.
„Schutzhaft“, sagt er. „Oder der Volksgerichtshof. Für uns macht das wenig Unterschied.“
* [Ertragen, was kommt, und die Namen der anderen für sich behalten] -> camp
* [Ihnen ins Gesicht sagen, was man von ihnen und ihrem Krieg hält] -> shot

=== camp ===
Der Befehl wird noch am selben Tag unterschrieben. memberOnes_sur_name kommt {memberOnes_gender == "female": ins Frauenlager Ravensbrück|nach Sachsenhausen}. Die Gruppe erfährt es Wochen später von einer Verwandten, die einen vorgedruckten Brief bekommen hat.
Für die Gruppe ist es das Ende. Ohne memberOnes_sur_name hält niemand die Fäden zusammen.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
Der Volksgerichtshof verhandelt den Fall in weniger als einer Stunde. Das Urteil lautet auf Tod, wegen Vorbereitung zum Hochverrat.
In Plötzensee darf memberOnes_sur_name einen Brief schreiben. Er ist kurz und nennt niemanden. Er erreicht die Familie nach der Hinrichtung, zusammen mit der Rechnung für die Kosten.
Die Gruppe trifft sich noch einmal, schweigend, und liest den Brief. Dann gehen alle einzeln nach Hause.
~ consequence = "KILLED"
-> END
