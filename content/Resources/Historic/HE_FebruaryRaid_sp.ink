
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

Las sirenas empiezan a las once de la mañana. {members_sur_name} va camino de la Friedrichstraße y corre con todos los demás al sótano de un gran edificio de oficinas. Cuarenta personas en bancos, un cubo de arena, un vigilante antiaéreo con una linterna.
En la puerta hay una mujer con un abrigo fino y un distintivo de tela cosido: una trabajadora forzada del este. El vigilante le cierra el paso. «Aquí no. Para los tuyos está la zanja».

* [Levantarse y decirle que la deje entrar]
    -> speak
* [Apartar la vista, como los demás]
    -> silent

=== speak ===
—Hay sitio —dice {members_sur_name}, y le hace hueco en el banco. Por un momento nadie se mueve. Luego caen las primeras bombas, muy cerca, y el vigilante se aparta para ahorrarse la discusión. Pero mira largo rato la cara de {members_sur_name}, y cuando suena el fin de la alarma pide un nombre y una dirección.
~ arrested_after_scene = 1
~ reason_for_arrest = "Desobediencia a las órdenes del vigilante antiaéreo"
~ heat_multiplicator = 3
-> raid

=== silent ===
La puerta se cierra. Caen las primeras bombas, muy cerca. Se va la luz, cae polvo del techo y alguien se pone a rezar en voz alta.
-> raid

=== raid ===
Al cabo de una hora, el estruendo cesa. Arriba, la calle está en llamas. Enfrente, una casa se ha derrumbado sobre su propio sótano, y bajo los escombros se oyen voces.
* [Subirse a los escombros y cavar]
    {members_sur_name} cava con las manos desnudas, junto a desconocidos y soldados de permiso. Sacan con vida a un niño y a su abuela. Entonces resbala una viga, y algo pesado cae sobre el hombro de {members_sur_name}.
    ~ injured_after_scene = 1
    -> after
* [Volver a casa antes de que se extiendan los incendios]
    {members_sur_name} vuelve a casa entre el humo, junto a tranvías en llamas, con un pañuelo sobre la boca.
    -> after

=== after ===
El centro arde durante días. Nadie sabe decir cuántos murieron bajo las casas aquella mañana. Por la noche, la radio habla de bombardeos terroristas y de la victoria final.
-> END
