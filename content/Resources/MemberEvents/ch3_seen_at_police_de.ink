// Die deutsche Fassung der sechs Stunden am Alexanderplatz im dritten Kapitel.
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR memberTwos_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberTwos_full_name hat es am Dienstag gesehen, an der Ecke Alexanderplatz: memberOnes_full_name, {memberOnes_gender == "female": die|der} die Gruppe verlassen hat, kam mit tief ins Gesicht gezogenem Hut aus dem Polizeipräsidium. Heute steht memberOnes_sur_name an der Wohnungstür und bittet, mit allen zu sprechen.
„Sie haben mich sechs Stunden dabehalten“, sagt memberOnes_sur_name. „Sie haben mir Fotos gezeigt. Ich habe gesagt, ich kenne niemanden. Ich bin gekommen, um euch zu warnen, nicht um etwas zu verlangen.“
* [memberOnes_sur_name anhören und wieder aufnehmen]
    ~ outcome = 0
    Sie reden bis zur Verdunkelung. memberOnes_sur_name nennt jedes Gesicht auf den Fotos, an das {memberOnes_gender == "female": sie|er} sich erinnert. Am Ende der Nacht hat die Gruppe beschlossen, {memberOnes_gender == "female": ihr|ihm} wieder zu vertrauen und für alle vorsichtig zu sein.
* [Danken und jede Verbindung abbrechen]
    ~ outcome = 1
    memberOnes_sur_name geht ohne Widerspruch. Die Gruppe gibt den Kontakt in Kreuzberg auf, von dem {memberOnes_gender == "female": sie|er} wusste. memberTwos_sur_name sieht vom Fenster aus zu, bis die Straße leer ist.
- -> END
