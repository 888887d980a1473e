// Die deutsche Fassung des alten Ehepaars im dritten Kapitel.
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

Herr und Frau Friedländer wohnen in Spandau eine Etage über memberOnes_full_name. Seit September tragen sie den gelben Stern an ihren Mänteln; seit letzter Woche fahren die Transporte vom Bahnhof Grunewald ab. Gestern hat ihnen ein Beamter das Formular gebracht, in das sie alles eintragen sollen, was sie besitzen, bis zum letzten Löffel. Jeder im Haus weiß, was das Formular bedeutet.
Am Abend kam Frau Friedländer mit einem Schuhkarton voller Briefe und Fotografien die Treppe herunter. Um mehr bat sie nicht.
* [Den Pfarrer in Spandau bitten, sie zu verstecken]
    ~ outcome = 0
    Der Pfarrer hört zu, ohne zu unterbrechen, und nennt dann ein Gemeindemitglied mit einem Sommerhaus an der Havel. „Bis zum Frühjahr brauchen sie Papiere“, sagt er, „und ich kenne einen Beamten im Standesamt, der mir einen Gefallen schuldet.“ Zwei Nächte später ist die Wohnung oben dunkel. Die Friedländers sind mit je einem Koffer gegangen, die Sterne von den Mänteln abgetrennt.
* [Tun, worum sie gebeten hat: den Karton sicher verwahren]
    ~ outcome = 1
    memberOnes_sur_name versteckt den Karton unter den Dielen. Eine Woche später ist die Wohnung oben mit einem Papierstreifen versiegelt. Im Treppenhaus spricht niemand ihre Namen laut aus, und memberOnes_sur_name schreibt sie mit dem Datum auf die Innenseite des Deckels.
- -> END
