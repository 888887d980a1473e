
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

Toda la ciudad está engalanada con banderas. A lo largo de la gran avenida hacia el oeste, la gente se agolpa en veinte filas para ver pasar la comitiva camino del nuevo estadio. Visitantes de todos los países pasean con cámaras y guías, y los escaparates están llenos.
{members_sur_name} se fija en lo que falta. Las vitrinas del periódico del odio han desaparecido de las esquinas. Los letreros de «No se admiten judíos» se han retirado de los cafés y las piscinas, durante quince días. Y a las familias que acampaban junto al camino de Marzahn las han llevado allí, detrás de una valla, junto a los campos de aguas residuales.
Junto a {members_sur_name} hay un joven extranjero con un periódico inglés bajo el brazo. Sonríe y señala el dirigible que flota sobre el estadio.

* [Decirle en voz baja lo que esconden las banderas]
    -> tell
* [Devolverle la sonrisa, sin decir nada]
    -> silent

=== tell ===
{propaganda >= 5:
    {members_sur_name} habla bajo y claro: del campo de Marzahn, de los letreros que esperan en los sótanos para volver a colgarse, de los amigos que fueron a la Columbia-Haus y volvieron callados. El joven deja de sonreír. Escribe unas palabras en el margen del periódico y arranca la tira. «Lo contaré en mi país», dice.
    -> after
- else:
    {members_sur_name} empieza a hablar, pero el joven no entiende el alemán y vuelve a preguntar, más alto. Un hombre con un traje claro de verano lleva un rato detrás de ellos. Ahora da un paso al frente, enseña una placa y pide los papeles de {members_sur_name}.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Difusión de relatos de atrocidades entre extranjeros"
    ~ heat_multiplicator = 5
    -> after
}

=== silent ===
{members_sur_name} le devuelve la sonrisa. La banda toca, el dirigible gira hacia el este y los vítores de la multitud ruedan avenida abajo como una ola. Serán dos semanas preciosas para los visitantes.
-> after

=== after ===
Por la noche, la radio habla de una Alemania pacífica y abierta. Los periódicos extranjeros escribirán lo mismo.
-> END
