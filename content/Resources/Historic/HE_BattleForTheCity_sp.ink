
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

Desde el lunes hay un trueno en el este que no cesa. Por la noche, el cielo parpadea sobre los suburbios. Los periódicos, ya solo una hoja, dicen que el frente del Óder resiste.
En la esquina de la fuente llora un chico de unos quince años con un uniforme que le queda grande. Ha tirado su lanzagranadas al canal. En la calle de al lado, de una farola, cuelga un soldado con un cartel al cuello: «Fui demasiado cobarde para defender mi patria».
El chico mira a {members_sur_name}. Calle arriba, una patrulla con brazaletes revisa documentos.

* [Bajarlo al sótano y esconderlo detrás del carbón]
    -> hide
* [Arrancarle el cartel al soldado muerto]
    -> sign
* [Seguir andando, deprisa]
    -> walk

=== hide ===
{members_sur_name} agarra al chico de la manga y lo arrastra por la puerta del patio. En el sótano se quita la guerrera, y {members_sur_name} la hunde bajo el carbón. La patrulla pasa de largo. Más tarde, el chico dice que se llama Werner y que su madre vive en Lichtenberg.
-> after

=== sign ===
El cartón se rasga con un ruido seco. {members_sur_name} lo tira a la cuneta. Alguien grita desde una ventana y la patrulla se da la vuelta. Un oficial llega corriendo, agarra a {members_sur_name} por el cuello, le golpea una vez con la culata de la pistola y apunta el nombre en su libreta. «Luego —dice—. Ahora no hay tiempo. Pero luego».
~ arrested_after_scene = 1
~ injured_after_scene = 1
~ reason_for_arrest = "Socavar la voluntad de combatir"
~ heat_multiplicator = 2
-> after

=== walk ===
{members_sur_name} sigue sin mirar atrás. A su espalda, la patrulla llega a la esquina. Se oyen gritos, y después nada.
-> after

=== after ===
Al final de la semana caen los primeros obuses soviéticos sobre el centro de la ciudad. La gente baja a los sótanos y se queda allí.
-> END
