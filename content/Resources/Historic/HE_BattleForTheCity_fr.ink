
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

Depuis lundi, un grondement monte de l’est et ne s’arrête plus. La nuit, le ciel vacille au-dessus des faubourgs. Les journaux, réduits à une seule feuille, affirment que le front de l’Oder tient.
Au coin de la rue, près de la pompe à eau, un garçon d’une quinzaine d’années pleure dans un uniforme trop grand pour lui. Il a jeté son lance-roquettes dans le canal. Dans la rue voisine, à un réverbère, pend un soldat avec une pancarte autour du cou : « J’ai été trop lâche pour défendre ma patrie. »
Le garçon regarde {members_sur_name}. Plus loin dans la rue, une patrouille à brassards contrôle les papiers.

* [L’emmener à la cave et le cacher derrière le charbon]
    -> hide
* [Arracher la pancarte du soldat mort]
    -> sign
* [Passer son chemin, vite]
    -> walk

=== hide ===
{members_sur_name} tire le garçon par la manche à travers la porte de la cour. À la cave, il retire sa veste d’uniforme, et {members_sur_name} l’enfouit sous le charbon. La patrouille passe devant la maison. Plus tard, le garçon dit qu’il s’appelle Werner et que sa mère habite à Lichtenberg.
-> after

=== sign ===
Le carton se déchire avec un bruit sec. {members_sur_name} le jette dans le caniveau. Quelqu’un crie depuis une fenêtre, et la patrouille se retourne. Un officier accourt, empoigne {members_sur_name} au col, frappe une fois avec la crosse de son pistolet et inscrit le nom dans son carnet. « Plus tard, dit-il. Nous n’avons pas le temps maintenant. Mais plus tard. »
~ arrested_after_scene = 1
~ injured_after_scene = 1
~ reason_for_arrest = "Atteinte à la volonté de combattre"
~ heat_multiplicator = 2
-> after

=== walk ===
{members_sur_name} continue sans se retourner. Derrière, la patrouille atteint le coin. Des cris, puis plus rien.
-> after

=== after ===
À la fin de la semaine, les premiers obus soviétiques tombent sur le centre-ville. Les habitants descendent dans les caves, et y restent.
-> END
