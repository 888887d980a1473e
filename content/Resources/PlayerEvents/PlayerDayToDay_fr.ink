// Les journées du personnage du joueur à côté du travail du groupe, une branche par événement.
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberTwos_full_name = ""
VAR outcome = ""
VAR narrativeOutcome = ""

{
- player_event == "FEEL_WATCHED": -> feel_watched
- player_event == "ANTICOMMUNIST_NEIGHBOR": -> anticommunist_neighbor
- player_event == "DISCUSSION_WITH_FORMER_SOCIAL_DEMOCRATE": -> former_social_democrat
- player_event == "NEIGHBOR_CAMP": -> neighbor_camp
- player_event == "JOURNALIST_HANDLER": -> journalist_handler
- player_event == "NEW_IDENTITY": -> new_identity
- player_event == "WINTERHILFSWERK": -> winter_relief
- player_event == "WAGE_CUT": -> wage_cut
- player_event == "THE_RELATIVES": -> the_relatives
- player_event == "THE_NEIGHBOR": -> the_neighbor
- player_event == "LAST_LINE_OF_DEFENSE": -> last_line
}
-> END

=== feel_watched ===
Pour le troisième matin de suite, le même homme se tient en face de l'immeuble, un journal qu'il ne lit jamais déplié devant son manteau. Quand memberOnes_sur_name sort sous le porche, il le replie et suit à vingt pas.
* [L'entraîner dans un long détour, par deux arrière-cours et la sortie de derrière]
    Cela coûte une heure. Dans la deuxième cour, memberOnes_sur_name se glisse par la porte de la buanderie, et quand la rue réapparaît, le manteau a disparu. Ce soir, personne ne recevra de visite.
    ~ outcome = "FEEL_WATCHED_SHOOK_OFF"
* [Vivre une journée ordinaire : le boulanger, le tramway, le travail]
    memberOnes_sur_name achète du pain, va au travail en tramway et rentre à six heures. L'homme suit tout du long et note quelque chose à l'arrêt. Qu'il note : il n'y avait rien à voir.
    ~ outcome = "FEEL_WATCHED_ORDINARY_DAY"
- -> END

=== anticommunist_neighbor ===
Dans l'escalier, memberOnes_sur_name croise M. Puttkammer, du deuxième, qui porte désormais ses médailles de guerre même en semaine. Il s'arrête, une main sur la rampe.
« Maintenant, ils nettoient enfin la ville de ses rouges, dit-il. Et je sais à quelles portes de cette maison ils devraient frapper. »
* [Lui souhaiter le bonjour, comme s'il avait parlé de la pluie et du beau temps]
    « Bonjour, monsieur Puttkammer. » Il regarde un instant de trop, puis hoche la tête et descend. Les tracts devront quitter l'appartement cette nuit.
    ~ outcome = "NEIGHBOR_GREETED"
* [Ne rien dire et monter l'escalier en passant devant lui]
    memberOnes_sur_name continue. Derrière, le vieil homme lance : « Une conscience tranquille n'a rien à taire ! » Sur le palier, une porte se referme tout doucement.
    ~ outcome = "NEIGHBOR_IGNORED"
- -> END

=== former_social_democrat ===
Willi, qui s'est assis neuf ans durant à côté de memberOnes_sur_name aux réunions du parti, a rendu sa carte de membre. Il le dit au jardin ouvrier, les yeux sur ses haricots.
« J'ai trois enfants, memberOnes_sur_name. Dans ma rue, ils ont tiré des hommes hors de chez eux. J'en ai fini avec tout ça. »
* [Lui dire qu'on le comprend et que la porte reste ouverte]
    Willi hoche la tête sans lever les yeux. Au moment du départ, il glisse un sac de haricots dans les mains vides de memberOnes_sur_name. « Pour les autres », dit-il, et rien de plus.
    ~ outcome = "FRIEND_DOOR_OPEN"
* [Lui demander de garder une seule chose pour le groupe : une valise, rien de plus]
    Willi se tait longtemps. « Pas chez moi, dit-il enfin. Ne me le redemande pas. » Il a peur, et il reste un ami.
    ~ outcome = "FRIEND_REFUSED"
- -> END

=== neighbor_camp ===
M. Lindner, du bâtiment sur cour, est revenu. Il y a quatre semaines, on l'a emmené à la porte de l'usine ; à présent il est assis au soleil dans la cour, maigre, le chapeau enfoncé sur les yeux. Quelqu'un dit qu'il était à la Columbia-Haus, à Tempelhof. Lui ne dit rien du tout.
* [Déposer du pain et un peu de tabac devant sa porte]
    Le lendemain matin, le pain a disparu, et sur la marche il y a un bout de papier : « Merci. N'entrez pas. » memberOnes_sur_name comprend. On surveille qui lui rend visite.
    ~ outcome = "NEIGHBOR_CAMP_BREAD"
* [Se tenir à l'écart du bâtiment sur cour pour l'instant]
    C'est la chose raisonnable. On a pourtant l'impression de passer à côté d'un homme qui se noie. memberOnes_sur_name garde ses distances et n'oublie pas son visage.
    ~ outcome = "NEIGHBOR_CAMP_AWAY"
- -> END

=== journalist_handler ===
La ville fait sa toilette pour les Jeux : les panneaux des parcs ont disparu, les vitrines brillent. Dans un café du Kurfürstendamm, un journaliste américain demande son chemin à memberOnes_sur_name, puis, plus bas, comment les gens vivent vraiment ici. Deux tables plus loin, un jeune homme poli du ministère, qui l'a amené, écoute avec beaucoup trop d'attention.
* [Lui parler à voix basse des arrestations dont aucun journal ne parle]
    Le journaliste ne note rien ; il écoute. Quand memberOnes_sur_name s'en va, le jeune homme du ministère se lève aussi. Au coin de la rue, il abandonne. Peut-être.
    ~ outcome = "JOURNALIST_TOLD"
* [Vanter la propreté des rues et s'en aller]
    « Une belle ville », dit memberOnes_sur_name, assez fort pour les deux tables. Le visage du journaliste se ferme. Le seul qui ait posé la question écrira ce qu'on lui a montré.
    ~ outcome = "JOURNALIST_PRAISED"
- -> END

=== new_identity ===
Dans une arrière-boutique de Neukölln, un graveur qui ne pose pas de questions étale les papiers : une fiche de déclaration de domicile, un livret de travail, un acte de naissance d'une paroisse dont les registres ont brûlé. Le nom qui y figure est memberTwos_full_name.
« À partir d'aujourd'hui, vous êtes né ailleurs, dit-il. Apprenez-le jusqu'à pouvoir le dire en dormant. Oubliez l'autre nom. C'est celui-là qu'ils cherchent. »
* [Dire le nouveau nom à voix haute, trois fois]
    memberOnes_sur_name le prononce, et la troisième fois il ressemble presque à quelqu'un. L'ancien nom part au poêle avec les anciens papiers. Désormais, le groupe ne connaîtra plus que memberTwos_full_name.
    ~ outcome = "NEW_IDENTITY_TAKEN"
- -> END

=== winter_relief ===
Au coin de la rue, les quêteurs agitent leurs tirelires rouges pour le Secours d'hiver. À côté d'eux, le chef d'îlot tient un carnet et note qui donne et qui passe son chemin. La femme devant memberOnes_sur_name, une étoile jaune sur son manteau, n'a pas le droit de donner, ni celui de passer inaperçue.
* [Glisser une pièce dans la tirelire, sous les yeux du chef d'îlot]
    La pièce tinte. Le chef d'îlot hoche la tête et écrit. Dix pfennigs dont le groupe aurait eu besoin, dépensés pour passer inaperçu.
    ~ outcome = "WINTER_RELIEF_GAVE"
* [Passer son chemin, avec un signe de tête pour la femme]
    Le crayon du chef d'îlot s'arrête. memberOnes_sur_name sent son regard dans le dos jusqu'au coin. La femme n'a pas levé les yeux.
    ~ outcome = "WINTER_RELIEF_REFUSED"
- -> END

=== wage_cut ===
Le chef de bureau réunit le personnel. En raison de l'effort de guerre, dit-il, les heures supplémentaires ne seront plus payées et la prime de Noël est supprimée. Qui a des objections pourra les exposer au délégué du Front du travail.
* [Demander poliment combien de temps doit durer l'effort de guerre]
    Un silence dans la pièce. « Le temps qu'il faudra », dit le chef, et il écrit un nom sur son bloc. Plus tard, deux collègues regardent memberOnes_sur_name comme on regarde quelqu'un de courageux, ou d'inconscient.
    ~ outcome = "WAGE_CUT_ASKED"
* [Ne rien dire et signer la liste comme tout le monde]
    memberOnes_sur_name signe. Moins d'argent pour le loyer, moins pour le groupe. Mais le nom sur la liste est un parmi quarante, et personne ne s'en souvient.
    ~ outcome = "WAGE_CUT_SIGNED"
- -> END

=== the_relatives ===
La cousine Erna est à la porte avec ses deux filles et une charrette à bras : leur immeuble de Moabit a brûlé pendant le raid de la nuit. Tout ce qu'elles possèdent encore est sur la charrette, et par-dessus, soigneusement emballé, le portrait du Führer de leur salon.
* [Les accueillir et descendre à la cave ce qui doit rester caché]
    Les filles dorment dans le lit de memberOnes_sur_name, Erna sur le canapé. Le portrait monte au mur. À la cave, derrière les pommes de terre, se trouve ce que le groupe ne doit pas perdre.
    ~ outcome = "RELATIVES_TAKEN_IN"
* [Leur trouver une place chez la voisine du dessous]
    Erna est vexée et le dit. Mais l'appartement reste ce qu'il doit être. La voisine les prend pour deux paquets de cigarettes.
    ~ outcome = "RELATIVES_SENT_ON"
- -> END

=== the_neighbor ===
Dans l'abri de la cave, entre les seaux et les bougies, Mme Sommer, du troisième, est assise à côté de memberOnes_sur_name. Le plafond tremble. Son fils est porté disparu à l'Est depuis l'automne. Quand la bombe suivante tombe plus près, elle chuchote : « Ce sera bientôt fini, n'est-ce pas ? Dites-moi que ce sera bientôt fini. »
* [Lui dire tout bas : oui, bientôt, et cela ne finira pas comme le dit la radio]
    Dans le noir, elle serre la main de memberOnes_sur_name et ne dit rien. Au matin, elle apporte un bol de soupe à la porte, comme si rien n'avait été dit.
    ~ outcome = "NEIGHBOR_TRUTH"
* [Lui dire de tenir bon, et que ce n'est pas le moment de parler ainsi]
    Elle hoche la tête et lâche prise. Le responsable de l'abri est assis trois places plus loin. C'est peut-être aussi une forme de bonté.
    ~ outcome = "NEIGHBOR_CAREFUL"
- -> END

=== last_line ===
Le garçon du bâtiment sur rue, Heinz, quinze ans, se tient sous le porche dans un uniforme bien trop grand pour lui. On lui a donné un brassard et un lance-roquettes antichar, et il le porte comme une chose brûlante. Demain, il doit s'enterrer près du pont. « Les lâches, on les pend, dit-il. Ils en ont pendu un à la gare. »
* [Lui dire de cacher l'arme à la cave et de rentrer chez sa mère]
    Il regarde longtemps memberOnes_sur_name. Puis il descend l'arme par l'escalier de la cave. Le lendemain matin, au pont, il manque un garçon.
    ~ outcome = "BOY_SENT_HOME"
* [Lui donner du pain pour le matin ; ne rien dire qui puisse le mener à la corde]
    Il le mange sur place, comme l'enfant qu'il est. memberOnes_sur_name le regarde partir vers le pont et ne peut s'empêcher d'y penser.
    ~ outcome = "BOY_WENT"
- -> END
