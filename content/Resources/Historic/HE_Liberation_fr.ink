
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

Tout est calme. Depuis des jours, plus de canons, plus de sirènes, plus d’avions. Les gens sortent des caves, gris de poussière, clignant des yeux au soleil, et des draps blancs pendent aux fenêtres des maisons encore debout.
Des soldats soviétiques ont installé une cuisine roulante près de la pompe à eau. Une vieille femme fait la queue pour la soupe à côté d’un soldat à peine plus âgé que son petit-fils. Tous ceux qui sont arrivés avec l’armée ne sont pas venus en libérateurs, et la nuit, les femmes se cachent encore dans les greniers. Mais la tuerie a cessé.
{members_sur_name} est en vie. Beaucoup de ceux qui ont dit non, pendant toutes ces années, ne le sont plus.

* [Aller à l’endroit où le groupe se réunissait]
    -> meet
* [Aller à la gare attendre ceux qu’on a emmenés]
    -> wait

=== meet ===
La maison n’est plus qu’une carcasse. Dans la cour, entre les briques, {members_sur_name} retrouve le vieux cadre d’impression, tordu et brûlé. Quelqu’un a écrit à la craie sur le mur, en lettres cyrilliques, que la cave a été fouillée.
{members_sur_name} s’assoit sur la marche et, pour la première fois en douze ans, prononce les noms à voix haute.
-> after

=== wait ===
À la gare, un panneau est couvert de billets : des noms, des adresses, « Qui sait quelque chose sur… ? » {members_sur_name} épingle aussi un billet, avec les noms de ceux qu’on a emmenés et l’adresse où l’on peut être trouvé.
Dans les semaines qui suivent, quelques-uns reviennent des camps, maigres comme des bâtons. La plupart ne reviennent pas.
-> after

=== after ===
La ville est en ruines, affamée, aux mains des vainqueurs. Mais elle est libérée des hommes qui la gouvernaient. Ce qui vient devra être bâti par ceux qui restent.
-> END
