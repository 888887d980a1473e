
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

Les sirènes se mettent à hurler à onze heures du matin. {members_sur_name} est en route vers la Friedrichstraße et court avec tout le monde dans la cave d’un grand immeuble de bureaux. Quarante personnes sur des bancs, un seau de sable, un responsable de la défense passive avec une lampe de poche.
Sur le seuil se tient une femme en manteau léger, un insigne de tissu cousu dessus : une travailleuse forcée venue de l’Est. Le responsable lui barre le passage. « Pas ici. Pour les tiens, il y a la tranchée. »

* [Se lever et lui dire de la laisser entrer]
    -> speak
* [Détourner les yeux, comme les autres]
    -> silent

=== speak ===
« Il y a de la place », dit {members_sur_name} en se serrant sur le banc. Un instant, personne ne bouge. Puis les premières bombes tombent, tout près, et le responsable s’écarte pour s’épargner la dispute. Mais il fixe longuement le visage de {members_sur_name}, et après la fin de l’alerte, il demande un nom et une adresse.
~ arrested_after_scene = 1
~ reason_for_arrest = "Refus d’obéir aux ordres de la défense passive"
~ heat_multiplicator = 3
-> raid

=== silent ===
La porte se referme. Les premières bombes tombent, tout près. La lumière s’éteint, la poussière tombe du plafond, et quelqu’un se met à prier à voix haute.
-> raid

=== raid ===
Au bout d’une heure, le vacarme cesse. Dehors, la rue brûle. En face, une maison s’est effondrée dans sa propre cave, et des voix appellent sous les décombres.
* [Grimper dans les décombres et creuser]
    {members_sur_name} creuse à mains nues, avec des inconnus et des soldats en permission. Ils sortent vivants un garçon et sa grand-mère. Puis une poutre glisse, et quelque chose de lourd s’abat sur l’épaule de {members_sur_name}.
    ~ injured_after_scene = 1
    -> after
* [Rentrer, avant que les incendies ne gagnent]
    {members_sur_name} rentre à travers la fumée, devant des tramways en flammes, un mouchoir sur la bouche.
    -> after

=== after ===
Le centre brûle pendant des jours. Personne ne peut dire combien sont morts sous les maisons ce matin-là. Le soir, la radio parle de bombardements terroristes et de victoire finale.
-> END
