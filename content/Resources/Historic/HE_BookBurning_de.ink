
VAR members_sur_name = ""
VAR members_last_name = ""
VAR members_full_name = ""
VAR members_gender = ""
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = ""
VAR member_is_black = false
VAR member_is_homosexual = false
VAR is_jewish = false
VAR arrested_after_scene = 0
VAR injured_after_scene = 0
VAR reason_for_arrest = ""
VAR heat_multiplicator = 0
VAR narrativeOutcome = ""

Auf dem Opernplatz regnet es. Zwischen Oper und Universität brennt ein Scheiterhaufen aus Holzbalken, und die Studenten kommen in einem langen Zug mit Fackeln, hinter ihnen Lastwagen voller Bücher aus den Bibliotheken und Buchhandlungen.
Jeder Armvoll wird ausgerufen, bevor er in die Flammen fliegt. „Gegen Dekadenz und moralischen Verfall!“ Ein Name, und ein Student wirft Bücher ins Feuer. „Gegen Verfälschung unserer Geschichte!“ Noch ein Name. Die Menge jubelt. Jemand filmt alles für die Wochenschau.
{members_sur_name} steht am Rand des Platzes, dicht beim letzten Lastwagen. Auf der Ladeklappe liegt ein Gedichtband, den {members_sur_name} in der Schule gelesen hat.

* [Das Buch von der Ladeklappe nehmen und unter dem Mantel verstecken]
    -> take
* [Bis zum Ende zusehen und es nicht vergessen]
    -> watch

=== take ===
{conspiracy >= 5:
    {members_sur_name} wartet, bis der nächste Name gerufen wird und sich alle Köpfe zum Feuer drehen. Das Buch gleitet unter den Mantel. Niemand sieht es. Zu Hause kommt es hinter das lose Brett unter dem Fenster.
    -> after
- else:
    {members_sur_name} greift nach dem Buch, gerade als ein Student vom Lastwagen springt. „Dieb!“, schreit er. „Der hier stiehlt den Schmutz!“ Hände packen {members_sur_name} am Kragen, ein Polizist notiert Namen und Adresse und nimmt das Buch, das ins Feuer wandert.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Diebstahl beschlagnahmter Schriften"
    ~ heat_multiplicator = 3
    -> after
}

=== watch ===
{members_sur_name} bleibt bis Mitternacht, als der Propagandaminister von einer Tribüne herab vom Ende eines Zeitalters spricht. Der Regen kann das Feuer nicht löschen. Am Morgen ist der Platz ein schwarzer, dampfender Fleck aus Asche und nassem Papier.
-> after

=== after ===
In der Woche darauf legen die Buchhandlungen die verbotenen Namen unter den Ladentisch oder in den Ofen. Die Listen in den Zeitungen werden jeden Tag länger.
-> END
