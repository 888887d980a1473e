// La détention du chef du groupe en 1933 : les caves de la préfecture de police de
// l'Alexanderplatz, où des SA se tiennent dans les couloirs, et le premier camp, à Oranienburg.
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
// The chapter's week of the arrest: protective custody by decree from week 6 (6 March 1933),
// the camp at Oranienburg from week 9 (27 March 1933), when it had opened.
VAR week = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

La portière claque, et la ville défile derrière un grillage. À l'Alexanderplatz, on fait descendre memberOnes_full_name dans les caves de la préfecture de police en brique rouge. Les cellules sont pleines : des communistes, des sociaux-démocrates, un syndicaliste à la lèvre fendue, un garçon qui vendait le mauvais journal. Dans le couloir se tiennent des hommes en chemise brune, et personne ne les renvoie.
{timesPlayerWasArrested > 0: Le brigadier derrière le bureau n'a pas besoin de demander le nom. « Encore vous », dit-il, et il écrit.}

Dans la nuit, on fait monter memberOnes_sur_name : une lampe, un bureau, un homme qui note chaque mot. {memberTwos_full_name != "": Il pose une photo sur le bureau. Elle montre memberTwos_full_name. « Ce visage, vous le connaissez. »|« Des noms, dit-il. Qui imprime vos tracts ? »}

* [Se taire : pas un nom, pas une rue] -> silence
* [Raconter une histoire qu'ils peuvent vérifier : le service, la logeuse, la soirée au cinéma] -> cover
* {has_hideout} [Leur donner l'adresse de la cachette : personne n'y est cette semaine] -> hideout
* {has_workshop} [Leur livrer l'atelier et sa presse] -> workshop

=== silence ===
memberOnes_sur_name fixe la lampe et ne dit rien.
{timesPlayerWasArrested >= 2: -> file}
Ils continuent jusqu'au matin. Quand ils s'arrêtent, memberOnes_sur_name ne tient plus debout, et un médecin de la cellule voisine bande les côtes avec des lambeaux de chemise.
Deux semaines plus tard, la porte s'ouvre. Une signature au bas d'un formulaire attestant qu'il ne s'est rien passé ici, puis la rue. Les tramways roulent toujours.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name raconte lentement, trois fois, toujours de la même façon : le service du soir, la logeuse qui peut jurer de l'heure, le film au Babylon. Un agent va vérifier. Les mains tremblantes, la logeuse dit exactement ce qu'il faut.
{timesPlayerWasArrested > 0:
    Cette fois, ils mettent plus longtemps à accepter l'histoire. Au bout de deux semaines, memberOnes_sur_name est de nouveau dans la rue, avec un avertissement et un dossier plus épais.
    ~ weeksSpentInPrison = 2
- else:
    Au bout d'une semaine, memberOnes_sur_name est de nouveau dans la rue, avec un avertissement et un dossier.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name leur donne la rue et le numéro. Personne n'y est cette semaine. Le groupe devra trouver une autre cave, et ceux qui s'y cachaient devront faire confiance à de nouvelles personnes.
L'homme derrière le bureau prend note et sourit pour la première fois. Trois jours plus tard, on relâche memberOnes_sur_name.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name indique l'arrière-boutique et la presse. Le soir même, la porte est mise sous scellés et le papier brûle dans la cour.
Pour une fois, l'homme du bureau tient parole. Au bout d'une semaine, memberOnes_sur_name passe devant les gardes et sort, en sachant que le groupe devra tout recommencer avec une machine à écrire.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
{week >= 6:
    Cette fois, un dossier au nom de memberOnes_full_name est posé sur le bureau, et à côté un formulaire déjà rempli : détention de protection, pour une durée indéterminée. Aucun tribunal n'entendra jamais l'affaire.
    {week >= 9:
        « Oranienburg, dit l'homme derrière le bureau. Il y a de la place dans l'ancienne brasserie. »
    - else:
        « Il n'y a plus de place en ville, dit l'homme derrière le bureau. Vous partez pour une prison hors de la ville. »
    }
- else:
    Cette fois, un dossier au nom de memberOnes_full_name est posé sur le bureau. « La troisième fois, dit l'homme derrière le bureau. Vous ne ressortirez plus d'ici. » Personne ne parle de juge ni de procès.
}
* [Endurer ce qui vient, et garder pour soi les noms des autres] -> camp
* [Courir vers le portail pendant qu'ils chargent le camion dans la cour] -> shot

=== camp ===
{week >= 9:
    À l'aube, un camion emmène memberOnes_sur_name et une vingtaine d'autres vers le nord, hors de la ville, au camp d'Oranienburg. Des semaines plus tard, un billet sort clandestinement : quelques lignes au crayon, et tous les noms sont encore à l'abri.
- else:
    À l'aube, une voiture fermée emmène memberOnes_sur_name et quelques autres hors de la ville, vers une prison dont personne ne leur dit le nom. Des semaines plus tard, un billet sort clandestinement : quelques lignes au crayon, et tous les noms sont encore à l'abri.
}
Pour le groupe, c'est la fin. Sans memberOnes_sur_name, personne ne tient plus les fils ensemble.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
Le portail est ouvert pour le camion, et memberOnes_sur_name court.
L'avis officiel dira {memberOnes_gender == "female": « abattue lors d'une tentative de fuite »|« abattu lors d'une tentative de fuite »}. Ils l'écrivent à propos de beaucoup qui n'ont jamais couru. La famille n'a pas le droit de revoir memberOnes_sur_name une dernière fois.
Le groupe se réunit une dernière fois, en silence, dans une arrière-salle. Puis chacun rentre chez soi, seul.
~ consequence = "KILLED"
-> END
