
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

Le samedi matin, {members_sur_name} sort acheter du pain et trouve la ville changée. Devant la mercerie Kaufmann, au coin de la rue, se tiennent deux jeunes gens en chemise brune. Une affiche barre la vitrine : « Allemands ! Défendez-vous ! N’achetez pas chez les Juifs ! » Sur la vitre, quelqu’un a peint une étoile de David à la peinture jaune.
{is_jewish: {members_sur_name} connaît M. Kaufmann de la synagogue de la Rykestraße. Ce matin, la famille de {members_sur_name} a décidé de garder les enfants à la maison.|Depuis onze ans, {members_sur_name} achète chez M. Kaufmann boutons et fil. Il se tient derrière son comptoir, dans son beau costume, et regarde droit devant lui.}
Les passants ralentissent, regardent, et continuent leur chemin. Une femme avec un cabas hésite à la porte, et l’un des piquets la photographie.

* [Passer son chemin comme les autres]
    -> past
* [Entrer et acheter une bobine de fil noir]
    -> inside

=== past ===
{members_sur_name} continue jusqu’à la boulangerie. Le pain n’a aucun goût. Au retour, la vitrine de la mercerie est éteinte, et la porte est fermée à clé en plein jour.
-> after

=== inside ===
« Un Allemand n’achète pas ici », dit le piquet en se plantant dans l’encadrement de la porte.
* [Répondre « J’achète où je veux » et le bousculer pour passer]
    -> pushed
* [Faire demi-tour, et revenir lundi par la cour]
    Le lundi matin, {members_sur_name} frappe à la porte de derrière. M. Kaufmann l’entrouvre, vend une bobine de fil et dit tout bas : « Merci. Je vous en prie, ne revenez pas. Ce n’est pas prudent pour vous. »
    -> after

=== pushed ===
Le piquet repousse violemment. {members_sur_name} heurte le chambranle, et une botte frappe deux fois les côtes avant que M. Kaufmann ne tire {members_sur_name} à l’intérieur. Il verrouille la porte et tend un verre d’eau sans un mot. Derrière la vitre, le piquet écrit quelque chose dans un carnet.
~ injured_after_scene = 1
-> after

=== after ===
Le soir, la radio annonce que l’action s’est déroulée dans la discipline. Une semaine plus tard vient la loi qui chasse les fonctionnaires juifs de leurs postes.
-> END
