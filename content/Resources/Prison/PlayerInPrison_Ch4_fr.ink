// La détention du chef du groupe pendant le dernier hiver de la guerre, 1944-1945 : les arrestations
// après l'attentat contre Hitler en juillet, la prison de la Lehrter Straße, les bombardements, les camps.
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

Depuis l'attentat contre Hitler en juillet, la Gestapo arrête tous ceux qui ont un jour figuré dans ses dossiers. Ils prennent memberOnes_full_name dans une file d'attente devant une boulangerie et traversent des rues de maisons calcinées jusqu'à la prison cellulaire de la Lehrter Straße.
Les cellules sont pleines d'officiers, de diplomates, de syndicalistes, de prêtres. La nuit, les sirènes hurlent, les gardiens courent à l'abri, et les prisonniers restent enfermés.
{timesPlayerWasArrested == 4: Ils ne s'embarrassent même pas de questions au début. Le dossier est assez épais.}
{timesPlayerWasArrested > 0 && timesPlayerWasArrested < 4: Le fonctionnaire reconnaît le visage de memberOnes_sur_name, depuis la dernière fois.}

L'interrogatoire a lieu dans une pièce aux fenêtres condamnées par des planches. {memberTwos_full_name != "": Le fonctionnaire veut savoir des choses sur memberTwos_full_name.|Le fonctionnaire veut des noms.}

* [Se taire, et compter les jours jusqu'à la fin] -> silence
* [Raconter une histoire qu'ils peuvent vérifier : la maison bombardée, une nouvelle adresse, le déblaiement des ruines] -> cover
* {has_hideout} [Leur donner l'adresse de la cachette : personne n'y est cette semaine] -> hideout
* {has_workshop} [Leur livrer l'atelier et sa presse] -> workshop

=== silence ===
memberOnes_sur_name ne dit rien.
{timesPlayerWasArrested >= 2: -> file}
Ils frappent memberOnes_sur_name, puis semblent oublier l'affaire ; le service a d'autres soucis désormais. Au bout de deux semaines, un gardien ouvre la porte et ne dit rien quand memberOnes_sur_name sort en boitant.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name parle de la maison incendiée, de la nouvelle chambre, du déblaiement des ruines. La moitié des registres de la ville est en cendres ; personne ne peut contredire cette histoire.
{timesPlayerWasArrested > 0:
    Il leur faut deux semaines pour renoncer.
    ~ weeksSpentInPrison = 2
- else:
    Au bout d'une semaine, ils renoncent.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name leur livre la cachette. Personne n'y est cette semaine, mais en ce dernier hiver, chaque cave sèche vaut une vie.
Trois jours plus tard, on relâche memberOnes_sur_name dans une ville qui sent la fumée.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name indique l'atelier. Le fonctionnaire prend une note et envoie deux vieux agents le mettre sous scellés.
Au bout d'une semaine, on libère memberOnes_sur_name. La dernière presse du groupe est perdue.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
Le fonctionnaire ne pose plus de questions. Il lit à voix haute les arrestations précédentes et referme le dossier.
« Détention de protection, dit-il. Il reste de la place dans les camps. Ou bien vous attendez ici le Tribunal du peuple. »
* [Endurer ce qui vient, et garder pour soi les noms des autres] -> camp
* [Refuser de signer quoi que ce soit, et rester dans la cellule] -> shot

=== camp ===
On emmène memberOnes_sur_name dans un wagon de marchandises {memberOnes_gender == "female": à Ravensbrück|à Sachsenhausen}. Le groupe n'entend plus parler de rien. Personne dans le groupe ne sait si memberOnes_sur_name verra la fin de la guerre.
Pour le groupe, c'est la fin. Sans memberOnes_sur_name, personne ne tient plus les fils ensemble.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
memberOnes_sur_name reste dans la cellule et ne signe rien.
Lors d'un raid nocturne, une bombe frappe l'aile. Les gardiens sont à l'abri, les cellules fermées à clé. Au matin, on lit dans la cour les noms des morts, et celui de memberOnes_sur_name en fait partie.
Le groupe se réunit une dernière fois, en silence. Puis chacun rentre chez soi, seul.
~ consequence = "KILLED"
-> END
