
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

Hay silencio. Desde hace días no hay cañones, ni sirenas, ni aviones. La gente sale de los sótanos, gris de polvo, parpadeando bajo el sol, y de las ventanas de las casas que siguen en pie cuelgan sábanas blancas.
Unos soldados soviéticos han montado una cocina de campaña junto a la fuente. Una anciana hace cola para la sopa al lado de un soldado apenas mayor que su nieto. No todos los que llegaron con el ejército vinieron como libertadores, y por la noche las mujeres todavía se esconden en los desvanes. Pero la matanza ha terminado.
{members_sur_name} está con vida. Muchos de los que dijeron que no, en todos estos años, ya no lo están.

* [Ir al lugar donde se reunía el grupo]
    -> meet
* [Ir a la estación a esperar a los que se llevaron]
    -> wait

=== meet ===
La casa es un esqueleto. En el patio, entre los ladrillos, {members_sur_name} encuentra el viejo bastidor de imprenta, doblado y quemado. Alguien ha escrito en la pared con tiza, en letras cirílicas, que el sótano ya ha sido registrado.
{members_sur_name} se sienta en el escalón y, por primera vez en doce años, dice los nombres en voz alta.
-> after

=== wait ===
En la estación hay un tablón cubierto de notas: nombres, direcciones, «¿Quién sabe algo de…?». También {members_sur_name} clava una nota, con los nombres de los que se llevaron y la dirección donde se le puede encontrar.
En las semanas siguientes, algunos vuelven de los campos, delgados como palos. La mayoría no vuelve.
-> after

=== after ===
La ciudad está en ruinas, hambrienta y en manos de los vencedores. Pero está libre de los hombres que la gobernaron. Lo que venga tendrán que construirlo los que quedan.
-> END
