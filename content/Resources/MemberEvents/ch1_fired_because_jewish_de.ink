// Die deutsche Fassung der Entlassung im ersten Kapitel: nach dem Boykott, dem Beamtengesetz
// und dem Ausschluss jüdischer Ärzte von den Krankenkassen im April 1933.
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

memberOnes_full_name ist früh da und sitzt im Dunkeln, ohne die Lampe anzuschalten. Der Brief ist kurz: Zum Monatsende werden {memberOnes_gender == "female": ihre|seine} Dienste nicht mehr benötigt. Ein Grund steht nicht darin. Es braucht auch keinen.
„Doktor Blum aus der Praxis in der Schloßstraße haben die Krankenkassen in derselben Woche die Zulassung entzogen“, sagt memberOnes_sur_name. „Er darf noch behandeln, aber nur, wer ihn aus eigener Tasche bezahlen kann. Er hat mich gefragt, ob wir jemanden kennen. Er hat Patienten, die nirgendwo anders hingehen können.“
* [Das Geld der Gruppe mit memberOnes_sur_name teilen]
    ~ outcome = 0
    Die anderen legen in einen Umschlag, was sie können. memberOnes_sur_name nimmt ihn, ohne jemanden anzusehen.
* [Ein Treffen mit Doktor Blum verabreden]
    ~ outcome = 1
    ~ narrativeOutcome = "HE_JEWISH_DOCTOR"
    Der Arzt ist einverstanden, sich im Botanischen Garten zu treffen, auf einer Bank bei den Gewächshäusern. Er bringt eine Liste mit Namen und Adressen mit, sehr klein geschrieben.
- -> END
