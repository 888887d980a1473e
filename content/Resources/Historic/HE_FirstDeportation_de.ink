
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

Seit einem Monat müssen die Juden der Stadt den gelben Stern tragen. Am Donnerstagabend sieht {members_sur_name} die Blumenthals aus dem dritten Stock mit je einem Koffer die Treppe herunterkommen, und im Treppenhaus steht ein Polizist mit einer Liste.
Frau Blumenthal hat einen Mantel in das Futter eines anderen eingenäht. Ihr Mann trägt die Decken, zusammengerollt und mit Bindfaden verschnürt. Er nickt {members_sur_name} zu, als träfen sie sich an einem gewöhnlichen Morgen.
{is_jewish: {members_sur_name}s eigene Familie hat noch keinen Brief bekommen. Niemand im Haus weiß, wessen Name auf der nächsten Liste steht.|Die Nachbarn stehen hinter ihren Türen. Jemand fragt den Hauswart schon nach der Wohnung.}

* [Frau Blumenthals Koffer hinunter auf die Straße tragen]
    -> carry
* [Dem Zug folgen, um zu sehen, wohin man sie bringt]
    -> follow

=== carry ===
Der Polizist lässt {members_sur_name} den Koffer bis zur Haustür tragen. Am Bordstein nimmt Frau Blumenthal ihn zurück und drückt {members_sur_name} ein kleines Päckchen in die Hand: die Fotos ihrer Söhne in Amerika. „Heben Sie sie für uns auf“, sagt sie, „bis wir schreiben.“
-> after

=== follow ===
Man bringt sie in die Synagoge in der Levetzowstraße, und am Samstagabend führt man sie im Regen hinaus zum Bahnhof Grunewald. {members_sur_name} hält sich auf der anderen Straßenseite.
* [Am Bahnhof umkehren, bevor es jemand bemerkt]
    Von der Brücke aus sieht {members_sur_name} den Güterbahnhof und den langen Zug und die Menschen, die mit ihren Koffern einsteigen. Dann schließen sich die Tore.
    -> after
* [Zum Tor gehen und einen Wachmann fragen, wohin der Zug fährt]
    Der Wachmann sieht {members_sur_name} lange an. „Weiter nach Osten“, sagt er. „Wollen Sie mit?“ Ein Mann im Ledermantel kommt herüber, nimmt {members_sur_name}s Papiere und schreibt den Namen auf.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Behinderung einer Polizeiaktion am Bahnhof Grunewald"
    ~ heat_multiplicator = 4
    -> after

=== after ===
Der Zug fährt im Dunkeln ab, tausend Menschen an Bord. Die Tür der Blumenthals wird mit einem Papierstreifen und einem Stempel versiegelt. Ein paar Wochen später werden ihre Möbel im Hof versteigert. Kein Brief kommt.
-> END
