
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

Un peu après neuf heures, {members_sur_name} rentre à pied le long de la Spree quand le ciel au-dessus du Tiergarten devient orange. Des gens courent vers la Königsplatz. « Le Reichstag ! crie quelqu’un. Le Reichstag est en feu ! »
Au cordon de police, la foule regarde en silence la coupole de verre rougeoyer de l’intérieur. Des pompiers, des projecteurs, une odeur de fumée. Puis une voiture aux fanions sur les ailes s’arrête, et un homme en chemise brune le dit déjà assez fort pour que tout le monde l’entende : ce sont les communistes, c’est le signal de leur soulèvement.
{political_view == "Communist": {members_sur_name} pense au carnet d’adresses du parti, dans le tiroir à la maison, et aux noms qu’il contient.|{members_sur_name} pense aux amis de la chorale ouvrière, et aux listes que la police tient sur eux depuis des années.}

* [Rester, regarder, et retenir chaque visage dans la voiture]
    -> watch
* [Courir à Wedding prévenir Emil, qui garde la liste des noms du groupe]
    -> warn

=== watch ===
L’homme en chemise brune remarque que {members_sur_name} n’applaudit pas. « Vous, là. Que pensez-vous du travail de vos amis ? »
* [Ne rien dire, baisser les yeux et reculer dans la foule]
    La foule se referme autour de {members_sur_name}. Personne ne suit. À la maison, la radio parle déjà d’un complot communiste.
    -> morning
* [Dire à voix haute que personne ne sait encore qui a allumé le feu]
    -> spoke_up

=== spoke_up ===
« Personne ne sait encore qui a fait ça », dit {members_sur_name}. Un instant, le silence est total. Puis deux hommes saisissent {members_sur_name} par les bras, un carnet apparaît, et un policier note le nom et l’adresse.
« Nous viendrons vous chercher, dit l’homme en chemise brune, presque aimablement. Rien ne presse, désormais. »
~ arrested_after_scene = 1
~ reason_for_arrest = "Propagation de rumeurs sur l’incendie du Reichstag"
~ heat_multiplicator = 4
-> morning

=== warn ===
Emil ouvre en maillot de corps. Il n’a rien entendu. Ensemble, ils glissent la liste page après page dans le poêle de la cuisine, quarante noms, jusqu’à ce qu’il ne reste que de la cendre. La femme d’Emil, à la fenêtre, compte les voitures de police dans la rue.
-> morning

=== morning ===
Au matin, le président du Reich a signé un décret. Les libertés d’opinion, de presse et de réunion sont suspendues « jusqu’à nouvel ordre ». Des camions sillonnent Wedding et Neukölln, et les hommes qu’on emmène en pantoufles ne rentrent pas chez eux de la semaine.
-> END
