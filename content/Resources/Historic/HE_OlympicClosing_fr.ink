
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

Le dernier soir des Jeux, des projecteurs entourent le stade et pointent droit vers le ciel, un haut mur de lumière visible depuis chaque cour de la ville. {members_sur_name} le regarde depuis un pont au-dessus des voies.
Le lendemain matin, les visiteurs repartent en train. À midi, la ville a repris son visage d’avant, sans un mot dans les journaux. Au café de la gare, le garçon revisse déjà la plaque émaillée sur la porte. « Juifs indésirables. »
{is_jewish: {members_sur_name} lit la plaque et se détourne. Pendant deux semaines, on pouvait s’asseoir n’importe où.|Ruth, une amie de {members_sur_name}, venait prendre son café ici tous les dimanches.}

* [Demander au garçon, assez fort pour les clients, pourquoi la plaque avait disparu]
    -> ask
* [Continuer son chemin, et porter la nouvelle au groupe]
    -> walk

=== ask ===
Le garçon hausse les épaules. « Les ordres, dit-il. Deux semaines sans, puis on la remet. Vous voulez une table, oui ou non ? » Quelques clients lèvent les yeux de leur gâteau et les baissent aussitôt. Personne ne dit rien d’autre.
-> after

=== walk ===
{members_sur_name} continue son chemin. Le soir, le groupe note tout, mot pour mot : la plaque, la date, le café. Il faudra que quelqu’un se souvienne de la vitesse à laquelle elle est revenue.
-> after

=== after ===
Les drapeaux sont descendus. À la fin du mois, le service militaire est porté à deux ans.
-> END
