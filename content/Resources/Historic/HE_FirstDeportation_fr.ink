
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

Depuis un mois, les Juifs de la ville doivent porter l’étoile jaune. Le jeudi soir, {members_sur_name} voit les Blumenthal du troisième étage descendre l’escalier, une valise chacun, et dans la cage d’escalier un policier qui tient une liste.
Mme Blumenthal a cousu un manteau dans la doublure d’un autre. Son mari porte leurs couvertures, roulées et ficelées. Il salue {members_sur_name} d’un signe de tête, comme par un matin ordinaire.
{is_jewish: La famille de {members_sur_name} n’a pas encore reçu de lettre. Personne dans l’immeuble ne sait quel nom figure sur la prochaine liste.|Les voisins se tiennent derrière leurs portes. Quelqu’un interroge déjà le concierge au sujet de l’appartement.}

* [Porter la valise de Mme Blumenthal jusqu’à la rue]
    -> carry
* [Suivre la colonne pour voir où on les emmène]
    -> follow

=== carry ===
Le policier laisse {members_sur_name} porter la valise jusqu’à la porte. Sur le trottoir, Mme Blumenthal la reprend et glisse dans les mains de {members_sur_name} un petit paquet : les photos de ses fils en Amérique. « Gardez-les pour nous, dit-elle, jusqu’à ce que nous écrivions. »
-> after

=== follow ===
On les conduit à la synagogue de la Levetzowstraße, et le samedi soir, sous la pluie, on les fait marcher jusqu’à la gare de Grunewald. {members_sur_name} reste sur l’autre trottoir.
* [Faire demi-tour à la gare, avant que quelqu’un ne remarque]
    Du pont, {members_sur_name} voit la gare de marchandises, le long train et les gens qui montent avec leurs valises. Puis les grilles se referment.
    -> after
* [S’approcher de la grille et demander à un garde où va le train]
    Le garde dévisage longuement {members_sur_name}. « Plus à l’est, dit-il. Vous voulez partir avec eux ? » Un homme en manteau de cuir s’approche, prend les papiers de {members_sur_name} et note le nom.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Entrave à une opération de police à la gare de Grunewald"
    ~ heat_multiplicator = 4
    -> after

=== after ===
Le train part dans la nuit avec mille personnes à bord. La porte des Blumenthal est scellée d’une bande de papier et d’un tampon. Quelques semaines plus tard, leurs meubles sont vendus aux enchères dans la cour. Aucune lettre n’arrive.
-> END
