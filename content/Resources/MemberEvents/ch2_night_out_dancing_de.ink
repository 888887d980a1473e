// Die deutsche Fassung des Tanzabends im zweiten Kapitel.
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Die Olympiafahnen hängen am Kurfürstendamm aus jedem Fenster, und die Cafés spielen Musik, die man vor einem Jahr noch entartet genannt hätte. memberOnes_full_name ist in einen Tanzsaal in Friedrichshain eingeladen, wo die Kapelle nach zehn amerikanische Platten spielt.
„Für eine Nacht“, sagt memberOnes_sur_name, „möchte ich vergessen, dass wir Angst haben.“
* [Alle gehen mit]
    ~ outcome = 0
    Die Tanzfläche ist voller junger Leute in weiten Hosen und geliehenen Jacketts. Niemand grüßt mit erhobenem Arm. Zwei Stunden lang tanzt die Gruppe nur.
* [memberOnes_sur_name allein gehen lassen und draußen Wache halten]
    ~ outcome = 1
    memberOnes_sur_name kommt um eins in der Nacht heraus, erhitzt und lachend, und ausnahmsweise ist der Heimweg kurz.
- -> END
