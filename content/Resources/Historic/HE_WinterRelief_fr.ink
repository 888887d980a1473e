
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

Le lendemain de l’appel à la radio, le chef d’îlot sonne à chaque porte de l’immeuble. Les soldats de l’Est ont froid, et chaque foyer doit donner fourrures, skis, pull-overs de laine et chaussettes, tout de suite.
Il se tient sur le seuil avec sa liste, son brassard et un crayon derrière l’oreille. « Pour nos gars au front, dit-il. Tout ce qui tient chaud. »
{members_sur_name} repense aux journaux de l’automne, qui disaient la guerre de Russie déjà gagnée.

* [Lui donner un vieux pull-over de laine, et refermer la porte]
    -> give
* [Dire qu’il n’y a rien à donner]
    -> refuse
* [Lui demander pourquoi l’armée est partie en Russie sans manteaux d’hiver]
    -> ask

=== give ===
Il note quelque chose à côté du nom de {members_sur_name} et monte à l’étage suivant. À travers la porte, {members_sur_name} l’entend dire à la veuve du dessus que le manteau de fourrure de son défunt mari fera très bien l’affaire.
-> after

=== refuse ===
Le chef d’îlot regarde par-dessus l’épaule de {members_sur_name}, dans l’entrée, le manteau pendu au crochet. « Rien du tout », répète-t-il lentement, et il écrit. Il n’ajoute rien, mais le reste de la semaine, il salue {members_sur_name} dans l’escalier avec une amabilité exagérée.
-> after

=== ask ===
Le crayon s’arrête. « Ça, dit le chef d’îlot, je ne l’ai pas entendu. » Mais sa femme se tient sur le palier du dessous, et elle, elle a entendu. Deux jours plus tard arrive la lettre de la police, qui convoque {members_sur_name} au commissariat pour des « propos nuisibles à l’effort de guerre ».
~ arrested_after_scene = 1
~ reason_for_arrest = "Propos défaitistes sur la guerre à l’Est"
~ heat_multiplicator = 6
-> after

=== after ===
Les Juifs n’ont pas le droit de donner. En janvier, on leur ordonne de livrer leurs propres fourrures et lainages, sans reçu.
-> END
