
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

La última noche de los Juegos, unos reflectores rodean el estadio y apuntan directamente al cielo, un alto muro de luz que se ve desde cualquier patio de la ciudad. {members_sur_name} lo contempla desde un puente sobre las vías.
A la mañana siguiente, los visitantes regresan en tren. A mediodía, la ciudad vuelve a ser la de antes, sin una palabra en los periódicos. En el café de la estación, el camarero ya está atornillando de nuevo el letrero esmaltado en la puerta: «No se admiten judíos».
{is_jewish: {members_sur_name} lee el letrero y se da la vuelta. Durante dos semanas uno podía sentarse en cualquier parte.|Ruth, una amiga de {members_sur_name}, tomaba aquí su café todos los domingos.}

* [Preguntar al camarero, en voz alta para que lo oigan los clientes, por qué había desaparecido el letrero]
    -> ask
* [Seguir andando y llevar la noticia al grupo]
    -> walk

=== ask ===
El camarero se encoge de hombros. «Órdenes —dice—. Dos semanas sin él, y luego otra vez. ¿Quiere mesa o no?». Algunos clientes levantan la vista del pastel y la apartan enseguida. Nadie dice nada más.
-> after

=== walk ===
{members_sur_name} sigue andando. Por la noche, el grupo lo anota palabra por palabra: el letrero, la fecha, el café. Alguien tendrá que recordar lo deprisa que volvió a colgarse.
-> after

=== after ===
Se arrían las banderas. A finales de mes, el servicio militar se amplía a dos años.
-> END
