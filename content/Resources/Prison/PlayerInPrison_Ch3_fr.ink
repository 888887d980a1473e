// La détention du chef du groupe à l'automne 1941, quand commencent les déportations des Juifs de
// Berlin : la Gestapo, la maison d'arrêt de Moabit, le Tribunal du peuple, Plötzensee et les camps.
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR has_hideout = false
VAR has_workshop = false
VAR timesPlayerWasArrested = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

Ils viennent à cinq heures du matin, l'heure à laquelle ils viennent aussi chercher les familles juives de l'immeuble, conduites avec une valise chacune au point de rassemblement, puis aux trains de la gare de Grunewald. Cette fois, ils montent un étage de plus et emmènent memberOnes_full_name.
Le soir, memberOnes_sur_name est dans une cellule de la maison d'arrêt de Moabit. À travers le mur, quelqu'un frappe, lentement, lettre par lettre, pour demander qui est le nouveau venu.
{timesPlayerWasArrested > 0: Le fonctionnaire de la Gestapo qui vient le lendemain porte sous le bras le dossier de memberOnes_sur_name. Il est épais, maintenant.}

Le fonctionnaire parle du Tribunal du peuple, et de Plötzensee, où ses sentences sont exécutées. {memberTwos_full_name != "": Puis il pose des questions sur memberTwos_full_name.|Puis il demande des noms.}

* [Se taire, quoi qu'ils fassent] -> silence
* [Raconter une histoire qu'ils peuvent vérifier : le travail à l'usine d'armement, les cartes de rationnement, les voisins] -> cover
* {has_hideout} [Leur donner l'adresse de la cachette : personne n'y est cette semaine] -> hideout
* {has_workshop} [Leur livrer l'atelier et sa presse] -> workshop

=== silence ===
memberOnes_sur_name ne dit rien.
{timesPlayerWasArrested >= 2: -> file}
Les interrogatoires durent des jours. Quand ils prennent fin, memberOnes_sur_name entend mal d'une oreille et marche avec une canne. L'affaire est classée faute de preuves, pour l'instant.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name parle des équipes de nuit à l'usine, du contremaître, des cartes de rationnement qu'on retire chaque mois. Le contremaître a besoin de tous les bras et le dit à la Gestapo.
{timesPlayerWasArrested > 0:
    Ils gardent tout de même memberOnes_sur_name deux semaines.
    ~ weeksSpentInPrison = 2
- else:
    Au bout d'une semaine, on renvoie memberOnes_sur_name à l'usine.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name leur livre la cachette. Personne n'y est cette semaine ; ceux qui s'y cachaient sont partis il y a quelques jours. Mais le groupe a perdu un lieu, et ce sont les lieux qui, cet hiver, gardent des gens en vie.
Trois jours plus tard, on relâche memberOnes_sur_name, qui ne peut plus regarder personne en face.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name indique l'atelier. La presse et les stencils partent dans une camionnette.
Au bout d'une semaine, on libère memberOnes_sur_name. Les tracts que le groupe écrira désormais devront être recopiés à la main.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
Le fonctionnaire étale tout ce qu'ils ont contre memberOnes_sur_name : les arrestations précédentes, les dépositions de voisins, un tract portant une empreinte digitale.
« Détention de protection, dit-il. Ou le Tribunal du peuple. Pour nous, cela ne fait guère de différence. »
* [Endurer ce qui vient, et garder pour soi les noms des autres] -> camp
* [Leur dire en face ce que l'on pense d'eux et de leur guerre] -> shot

=== camp ===
L'ordre est signé le jour même. On emmène memberOnes_sur_name {memberOnes_gender == "female": au camp de femmes de Ravensbrück|à Sachsenhausen}. Le groupe l'apprend des semaines plus tard par une parente qui a reçu une lettre imprimée d'avance.
Pour le groupe, c'est la fin. Sans memberOnes_sur_name, personne ne tient plus les fils ensemble.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
Le Tribunal du peuple juge l'affaire en moins d'une heure. La sentence est la mort, pour préparation de haute trahison.
À Plötzensee, memberOnes_sur_name a le droit d'écrire une lettre. Elle est courte et ne nomme personne. Elle parvient à la famille après l'exécution, avec la facture des frais.
Le groupe se réunit une dernière fois, en silence, et lit la lettre. Puis chacun rentre chez soi, seul.
~ consequence = "KILLED"
-> END
