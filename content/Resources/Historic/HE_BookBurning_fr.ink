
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

Il pleut sur l’Opernplatz. Entre l’opéra et l’université brûle un bûcher de poutres, et les étudiants arrivent en longue colonne, torches à la main, suivis de camions chargés de livres pris aux bibliothèques et aux librairies.
Chaque brassée est annoncée avant d’être jetée aux flammes. « Contre la décadence et la déchéance morale ! » Un nom, et un étudiant lance des livres au feu. « Contre la falsification de notre histoire ! » Un autre nom. La foule acclame. Quelqu’un filme tout pour les actualités.
{members_sur_name} se tient au bord de la place, tout près du dernier camion. Sur le hayon traîne un recueil de poèmes que {members_sur_name} a lu à l’école.

* [Prendre le livre sur le hayon et le cacher sous son manteau]
    -> take
* [Regarder jusqu’à la fin, et s’en souvenir]
    -> watch

=== take ===
{conspiracy >= 5:
    {members_sur_name} attend que le nom suivant soit crié et que toutes les têtes se tournent vers le feu. Le livre glisse sous le manteau. Personne ne voit rien. À la maison, il rejoint la cachette derrière la planche mal fixée sous la fenêtre.
    -> after
- else:
    {members_sur_name} tend la main vers le livre au moment où un étudiant saute du camion. « Au voleur ! crie-t-il. Celui-là vole la saleté ! » Des mains agrippent {members_sur_name} au col, un policier note le nom et l’adresse et prend le livre, qui finit dans le feu.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Vol d’écrits confisqués"
    ~ heat_multiplicator = 3
    -> after
}

=== watch ===
{members_sur_name} reste jusqu’à minuit, quand le ministre de la Propagande parle, du haut d’une tribune, de la fin d’une époque. La pluie n’éteint pas le feu. Au matin, la place n’est plus qu’une tache noire et fumante de cendres et de papier mouillé.
-> after

=== after ===
La semaine suivante, les librairies rangent les noms interdits sous le comptoir ou dans le poêle. Les listes des journaux s’allongent chaque jour.
-> END
