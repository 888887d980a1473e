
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

Am Tag nach dem Aufruf im Radio klingelt der Blockwart an jeder Tür des Hauses. Die Soldaten im Osten frieren, und jeder Haushalt soll Pelze, Skier, Wollpullover und Socken geben, sofort.
Er steht in der Tür, mit Liste und Armbinde und einem Bleistift hinter dem Ohr. „Für unsere Jungs an der Front“, sagt er. „Alles, was warm hält.“
{members_sur_name} denkt an die Zeitungen vom Herbst, in denen stand, der Krieg in Russland sei schon gewonnen.

* [Ihm einen alten Wollpullover geben und die Tür schließen]
    -> give
* [Sagen, dass es nichts zu geben gibt]
    -> refuse
* [Ihn fragen, warum die Armee ohne Wintermäntel nach Russland gezogen ist]
    -> ask

=== give ===
Er schreibt etwas neben {members_sur_name}s Namen und geht in den nächsten Stock. Durch die Tür hört {members_sur_name}, wie er der Witwe oben sagt, der Pelzmantel ihres verstorbenen Mannes komme gerade recht.
-> after

=== refuse ===
Der Blockwart sieht an {members_sur_name} vorbei in den Flur, auf den Mantel am Haken. „Gar nichts“, wiederholt er langsam und schreibt. Mehr sagt er nicht, aber für den Rest der Woche grüßt er {members_sur_name} im Treppenhaus übertrieben freundlich.
-> after

=== ask ===
Der Bleistift hält inne. „Das“, sagt der Blockwart, „habe ich nicht gehört.“ Aber seine Frau steht auf dem Treppenabsatz darunter, und sie hat es gehört. Zwei Tage später kommt der Brief der Polizei: {members_sur_name} möge sich wegen „wehrkraftschädigender Äußerungen“ auf dem Revier melden.
~ arrested_after_scene = 1
~ reason_for_arrest = "Defätistische Äußerungen über den Krieg im Osten"
~ heat_multiplicator = 6
-> after

=== after ===
Juden dürfen nichts geben. Im Januar müssen sie ihre eigenen Pelze und Wollsachen abliefern, ohne Quittung.
-> END
