// Die deutsche Fassung des Volkssturms im vierten Kapitel.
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
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Für memberOnes_full_name ist die Einberufung gekommen: Jeder Mann von sechzehn bis sechzig soll sich am Sonntag in der Schule in der Hauptstraße beim Volkssturm melden. Es wird eine Armbinde geben, ein Gewehr für jeden dritten Mann und einen Graben am Stadtrand, den man ausheben muss.
„Ich sterbe nicht im letzten Monat für sie in einem Graben“, sagt memberOnes_sur_name. Jeder im Raum weiß, was die Standgerichte mit Deserteuren machen. Niemand spricht es aus.
* [memberOnes_sur_name in der Laube in Schöneberg verstecken]
    ~ outcome = 0
    ~ narrativeOutcome = "OPEN_HIDEOUT_SCHOENEBERG"
    Die Laube hat einen Ofen und einen Keller für Kartoffeln. memberOnes_sur_name zieht in der Nacht zum Sonntag mit einer Decke und zwei Büchern ein. Von nun an bringt die Gruppe {memberOnes_gender == "female": ihr|ihm} Essen und fragt die Nachbarn nichts.
* [memberOnes_sur_name meldet sich und wartet auf eine Gelegenheit zu verschwinden]
    ~ outcome = 1
    Am Sonntag geht memberOnes_sur_name mit ordentlichen Papieren zur Schule. Bis zum Ende des Winters hört die Gruppe nichts mehr von {memberOnes_gender == "female": ihr|ihm}.
- -> END
