// Die Haft der Gruppenleitung im Sommer der Spiele 1936: das Hausgefängnis im Keller der
// Gestapo-Zentrale in der Prinz-Albrecht-Straße 8 und das neue Lager Sachsenhausen.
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

Aus jedem Fenster Unter den Linden hängen Fahnen; die Stadt zeigt den Gästen der Spiele ihr schönstes Gesicht. Niemand achtet auf den Wagen, der in die Prinz-Albrecht-Straße einbiegt. Im Keller der Gestapo-Zentrale wird memberOnes_full_name in eine Zelle gesperrt, kaum breiter als ausgestreckte Arme.
{timesPlayerWasArrested > 0: Der Beamte, der mittags kommt, hält schon einen Aktendeckel in der Hand. Der Name memberOnes_sur_name steht seit dem letzten Mal darin.}

Oben, in einem hohen Raum, der ein Klassenzimmer der Kunstschule war, bevor sie das Gebäude übernahmen, bietet ein Mann in gutem Anzug eine Zigarette an. {memberTwos_full_name != "": Er nennt den Namen memberTwos_full_name und wartet.|„Wir wissen, dass Sie nicht allein sind“, sagt er und wartet.}

* [Schweigen und die Zigarette liegen lassen] -> silence
* [Eine Geschichte erzählen, die sie nachprüfen können: die Arbeit in einer Hotelküche voller ausländischer Gäste] -> cover
* {has_hideout} [Ihnen die Adresse des Verstecks geben: Diese Woche ist niemand dort] -> hideout
* {has_workshop} [Ihnen die Werkstatt mit der Druckerpresse geben] -> workshop

=== silence ===
memberOnes_sur_name sagt nichts. Der Mann im guten Anzug verlässt den Raum, und andere kommen herein.
{timesPlayerWasArrested >= 2: -> file}
Nach zwei Wochen lassen sie memberOnes_sur_name gehen. Die Stadt muss ruhig aussehen, solange die Welt hinschaut. Im August trägt memberOnes_sur_name lange Ärmel, damit niemand die Blutergüsse sieht.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name erzählt von der Hotelküche, den Schichten, dem Koch, der in drei Sprachen schreit. Sie rufen im Hotel an. Der Koch, der während der Spiele keine Polizei in seiner Küche haben will, bestätigt jedes Wort.
{timesPlayerWasArrested > 0:
    Diesmal behalten sie memberOnes_sur_name zwei Wochen da, bevor sie die Geschichte gelten lassen.
    ~ weeksSpentInPrison = 2
- else:
    Nach einer Woche geht die Zellentür auf.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name gibt ihnen die Adresse des Verstecks. Diese Woche ist niemand dort. Die Gruppe wird einen anderen Ort brauchen, und die Menschen, die dort versteckt waren, werden neuen Helfern vertrauen müssen.
Der Mann im guten Anzug nickt, als hätten sich zwei Kollegen geeinigt. Drei Tage später steht memberOnes_sur_name draußen in der Menge der Besucher.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name nennt die Werkstatt und ihre Presse. Am Abend wird die Presse auf einen Lastwagen getragen, und die Druckfarbe läuft in den Gully.
Nach einer Woche kommt memberOnes_sur_name frei und weiß, dass die Gruppe lange nichts drucken wird.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
Auf dem Tisch liegt ein fertig ausgefülltes Formular: Schutzhaft, auf unbestimmte Zeit. Kein Gericht wird den Fall verhandeln.
„Sachsenhausen“, sagt der Mann im guten Anzug. „Das neue Lager nördlich der Stadt. Dort braucht man Hände, um es aufzubauen.“
* [Ertragen, was kommt, und die Namen der anderen für sich behalten] -> camp
* [Sich auf der Treppe zum Hof losreißen] -> shot

=== camp ===
Ein geschlossener Lastwagen bringt memberOnes_sur_name nach Norden, nach Sachsenhausen, wo Häftlinge den Wald roden, um die Baracken zu bauen, in die man sie sperren wird. Die Spiele gehen zu Ende, ohne dass eine Zeitung ein Wort darüber schreibt.
Für die Gruppe ist es das Ende. Ohne memberOnes_sur_name hält niemand die Fäden zusammen.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
Auf der Treppe zum Hof reißt sich memberOnes_sur_name los.
Die Mitteilung der Gestapo spricht von einem Sturz, einem Unglück. Niemand in der Gruppe glaubt es. Die Familie erhält einen verschlossenen Sarg und die Anweisung, ihn still zu beerdigen.
Die Gruppe trifft sich noch einmal, schweigend. Dann gehen alle einzeln nach Hause.
~ consequence = "KILLED"
-> END
