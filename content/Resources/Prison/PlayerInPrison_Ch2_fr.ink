// La détention du chef du groupe pendant l'été des Jeux, en 1936 : la prison des caves du siège
// de la Gestapo, Prinz-Albrecht-Straße 8, et le nouveau camp de Sachsenhausen.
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

Des drapeaux pendent à chaque fenêtre d'Unter den Linden ; la ville montre son plus beau visage aux visiteurs des Jeux. Personne ne remarque la voiture qui tourne dans la Prinz-Albrecht-Straße. Dans les caves du siège de la Gestapo, on enferme memberOnes_full_name dans une cellule à peine plus large que deux bras tendus.
{timesPlayerWasArrested > 0: Le fonctionnaire qui vient à midi tient déjà un dossier. Le nom de memberOnes_sur_name y figure depuis la dernière fois.}

En haut, dans une grande salle qui était une classe de l'école d'art avant qu'ils ne prennent le bâtiment, un homme en costume bien coupé offre une cigarette. {memberTwos_full_name != "": Il prononce le nom de memberTwos_full_name, et attend.|« Nous savons que vous n'êtes pas {memberOnes_gender == "female": seule|seul} dans cette affaire », dit-il, et il attend.}

* [Se taire, et laisser la cigarette où elle est] -> silence
* [Raconter une histoire qu'ils peuvent vérifier : le travail dans une cuisine d'hôtel pleine de clients étrangers] -> cover
* {has_hideout} [Leur donner l'adresse de la cachette : personne n'y est cette semaine] -> hideout
* {has_workshop} [Leur livrer l'atelier et sa presse] -> workshop

=== silence ===
memberOnes_sur_name ne dit rien. L'homme en costume quitte la pièce, et d'autres entrent.
{timesPlayerWasArrested >= 2: -> file}
Au bout de deux semaines, on relâche memberOnes_sur_name. La ville doit paraître calme tant que le monde regarde. En août, memberOnes_sur_name porte des manches longues pour cacher les bleus.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name parle de la cuisine de l'hôtel, des services, du chef qui crie en trois langues. Ils téléphonent à l'hôtel. Le chef, qui ne veut pas voir la police dans sa cuisine pendant les Jeux, confirme chaque mot.
{timesPlayerWasArrested > 0:
    Cette fois, ils gardent memberOnes_sur_name deux semaines avant d'accepter l'histoire.
    ~ weeksSpentInPrison = 2
- else:
    Au bout d'une semaine, la porte de la cellule s'ouvre.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name leur donne l'adresse de la cachette. Personne n'y est cette semaine. Le groupe aura besoin d'un autre lieu, et ceux qu'on y cachait devront faire confiance à de nouveaux soutiens.
L'homme en costume hoche la tête, comme deux collègues tombés d'accord. Trois jours plus tard, memberOnes_sur_name se retrouve dehors, dans la foule des visiteurs.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name indique l'atelier et sa presse. Le soir même, la presse est chargée sur un camion, et l'encre est versée dans le caniveau.
Au bout d'une semaine, on relâche memberOnes_sur_name, qui sait que le groupe n'imprimera plus rien avant longtemps.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
Sur le bureau, un formulaire déjà rempli : détention de protection, pour une durée indéterminée. Aucun tribunal n'entendra l'affaire.
« Sachsenhausen, dit l'homme en costume. Le nouveau camp au nord de la ville. On y a besoin de bras pour le construire. »
* [Endurer ce qui vient, et garder pour soi les noms des autres] -> camp
* [S'arracher à eux dans l'escalier de la cour] -> shot

=== camp ===
Un camion bâché emmène memberOnes_sur_name vers le nord, à Sachsenhausen, où des détenus défrichent la forêt pour bâtir les baraques où on les enfermera. Les Jeux s'achèvent sans qu'un seul journal en dise un mot.
Pour le groupe, c'est la fin. Sans memberOnes_sur_name, personne ne tient plus les fils ensemble.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
Dans l'escalier de la cour, memberOnes_sur_name s'arrache à eux.
L'avis de la Gestapo parle d'une chute, d'un accident. Personne dans le groupe n'y croit. La famille reçoit un cercueil scellé et l'ordre de l'enterrer sans bruit.
Le groupe se réunit une dernière fois, en silence. Puis chacun rentre chez soi, seul.
~ consequence = "KILLED"
-> END
