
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

Al día siguiente del llamamiento por la radio, el jefe de manzana llama a todas las puertas de la casa. Los soldados del este se están helando, y cada hogar debe entregar pieles, esquís, jerséis de lana y calcetines, de inmediato.
Está en la puerta con su lista, su brazalete y un lápiz detrás de la oreja. «Para nuestros muchachos del frente —dice—. Todo lo que abrigue».
{members_sur_name} recuerda los periódicos del otoño, que daban ya por ganada la guerra en Rusia.

* [Darle un jersey viejo de lana y cerrar la puerta]
    -> give
* [Decir que no hay nada que dar]
    -> refuse
* [Preguntarle por qué el ejército fue a Rusia sin abrigos de invierno]
    -> ask

=== give ===
Anota algo junto al nombre de {members_sur_name} y sube al piso siguiente. A través de la puerta, {members_sur_name} le oye decirle a la viuda de arriba que el abrigo de piel de su difunto marido vendrá muy bien.
-> after

=== refuse ===
El jefe de manzana mira por encima de {members_sur_name} hacia el recibidor, al abrigo colgado del gancho. «Nada de nada», repite despacio, y escribe. No dice nada más, pero el resto de la semana saluda a {members_sur_name} en la escalera con una amabilidad exagerada.
-> after

=== ask ===
El lápiz se detiene. «Eso —dice el jefe de manzana— no lo he oído». Pero su mujer está en el rellano de abajo, y ella sí lo ha oído. Dos días después llega la carta de la policía, que cita a {members_sur_name} en la comisaría por «declaraciones perjudiciales para el esfuerzo de guerra».
~ arrested_after_scene = 1
~ reason_for_arrest = "Declaraciones derrotistas sobre la guerra en el este"
~ heat_multiplicator = 6
-> after

=== after ===
A los judíos no se les permite dar nada. En enero se les ordena entregar sus propias pieles y prendas de lana, sin recibo.
-> END
