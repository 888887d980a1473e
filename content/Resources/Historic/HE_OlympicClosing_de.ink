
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

Am letzten Abend der Spiele stehen rings um das Stadion Scheinwerfer und strahlen senkrecht in den Himmel, eine hohe Wand aus Licht, die man von jedem Hinterhof der Stadt aus sieht. {members_sur_name} betrachtet sie von einer Brücke über den Gleisen.
Am nächsten Morgen fahren die Besucher mit den Zügen nach Hause. Bis Mittag ist die Stadt wieder die alte, ohne ein Wort in den Zeitungen. Im Café am Bahnhof schraubt der Kellner schon das Emailleschild wieder an die Tür. „Juden unerwünscht.“
{is_jewish: {members_sur_name} liest das Schild und wendet sich ab. Zwei Wochen lang durfte man überall sitzen.|Hier hat {members_sur_name}s Freundin Ruth jeden Sonntag ihren Kaffee getrunken.}

* [Den Kellner so laut, dass die Gäste es hören, fragen, warum das Schild fort war]
    -> ask
* [Weitergehen und die Nachricht zur Gruppe bringen]
    -> walk

=== ask ===
Der Kellner zuckt mit den Schultern. „Anordnung“, sagt er. „Zwei Wochen ohne, dann wieder dran. Wollen Sie einen Tisch oder nicht?“ Ein paar Gäste sehen von ihrem Kuchen auf und gleich wieder weg. Niemand sagt sonst etwas.
-> after

=== walk ===
{members_sur_name} geht weiter. Am Abend schreibt die Gruppe es auf, Wort für Wort: das Schild, das Datum, das Café. Jemand wird sich erinnern müssen, wie schnell es wieder hing.
-> after

=== after ===
Die Fahnen werden eingeholt. Ende des Monats wird der Wehrdienst auf zwei Jahre verlängert.
-> END
