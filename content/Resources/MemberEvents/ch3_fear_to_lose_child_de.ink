// Die deutsche Fassung der kalten Wohnung im sechsten Monat im dritten Kapitel.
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Im Haus von memberOnes_full_name gibt es seit einer Woche keine Kohlen, und die Wohnung ist so kalt, dass das Wasser im Krug gefriert. memberOnes_sur_name ist im sechsten Monat und hat seit Sonntag Schmerzen. Der Arzt, der die Kinder ihrer Schwester geholt hat, war Jude; seit drei Jahren darf er keine Patienten mehr behandeln, und niemand weiß, wo er jetzt ist.
{medicine > 0: Die Gruppe hat {medicine} Päckchen Medizin im Keller.|Das Kellerregal, auf dem die Medizin lag, ist leer.}
* {medicine > 0} [Ihr Medizin aus dem Keller bringen]
    ~ outcome = 0
    Die Tabletten lindern die Schmerzen, und eine Nachbarin leiht eine zweite Decke. memberOnes_sur_name schläft zum ersten Mal seit einer Woche eine Nacht durch.
* [Die anderen übernehmen bis zum Frühjahr ihre Aufgaben]
    ~ outcome = 1
    memberOnes_sur_name bleibt zu Hause am Ofen. Die anderen bringen Brot und Nachrichten und tragen die Flugblätter, die sie getragen hätte.
- -> END
