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
- player_event == "ANTISEMITIC_NEIGHBOR": -> antisemitic_neighbor
- player_event == "DISCUSSION_WITH_CHRISTIAN_FRIENDS": -> christian_friends
- player_event == "ANTISEMITIC_BOSS": -> antisemitic_boss
- player_event == "ANTICOMMUNIST_BOSS": -> anticommunist_boss
- player_event == "OWENS_PERFORMANCE": -> owens_performance
- player_event == "BROKEN": -> broken
- player_event == "PREVENTIVE_MEASURE": -> preventive_measure
- player_event == "JEWISH_NEIGHBORS": -> jewish_neighbors
- player_event == "ARYAN_COMPARTMENT": -> aryan_compartment
- player_event == "POLISH_CHURCH": -> polish_church
- player_event == "WOCHENSCHAU": -> wochenschau
- player_event == "SUICIDE": -> suicide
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

=== antisemitic_neighbor ===
Dans la nuit, quelqu'un a écrit un mot à la craie sur la porte de l'appartement, un mot tiré des journaux bruns, et une étoile à côté. Mme Gerlach, la voisine d'en face, se tient sur son seuil, les bras croisés.
« Les gens comme vous feraient mieux de chercher ailleurs, dit-elle. Cette maison a une bonne réputation. »
* [Laver la porte pendant qu'elle regarde]
    memberOnes_sur_name va chercher un seau et frotte jusqu'à ce que le bois pâlisse. Mme Gerlach rentre chez elle sans un mot. À l'étage du dessous, une porte s'entrouvre puis se referme : quelqu'un a vu, et ne dit rien, ni dans un sens ni dans l'autre.
    ~ outcome = "ANTISEMITIC_NEIGHBOR_SCRUBBED"
* [Lui répondre : ce nom est sur cette porte depuis onze ans]
    « Onze ans, dit memberOnes_sur_name, et pendant tout ce temps, vous n'avez jamais eu à vous plaindre. » Elle rougit et claque sa porte. Il fallait le dire. Sur ce palier, on ne l'oubliera pas.
    ~ outcome = "ANTISEMITIC_NEIGHBOR_ANSWERED"
- -> END

=== christian_friends ===
Après l'office du soir, le petit cercle de la paroisse s'attarde à la sacristie autour d'un café clair : l'organiste, deux instituteurs, la vieille Mme Brandes. L'organiste lit dans le journal que le nouveau gouvernement appelle le christianisme le fondement de la morale du peuple et promet de le protéger.
« Alors pourquoi leurs hommes braillent-ils “Mort aux Juifs” sous ma fenêtre la nuit ? » demande Mme Brandes dans le silence. Tous les regards se tournent vers memberOnes_sur_name.
* [Le dire franchement : un chrétien ne peut pas se taire là-dessus]
    Les instituteurs fixent leurs tasses, l'organiste replie son journal. Mais Mme Brandes hoche la tête, et sur le chemin du retour, l'un des instituteurs marche un moment à côté de memberOnes_sur_name et demande, très bas, s'il y en a d'autres qui pensent de même.
    ~ outcome = "CHRISTIAN_FRIENDS_SPOKE"
* [Proposer d'attendre de voir ce que fera vraiment le gouvernement]
    Un soulagement passe autour de la table, et l'on ressert du café. Seule Mme Brandes reste les mains sur les genoux. « Attendre, dit-elle, c'est aussi choisir. » memberOnes_sur_name ne trouve rien à lui répondre.
    ~ outcome = "CHRISTIAN_FRIENDS_WAITED"
- -> END

=== antisemitic_boss ===
Le directeur Lemke fait entrer memberOnes_sur_name dans son bureau et referme la porte capitonnée. Il a toujours été correct, aimable même. À présent, il fixe son sous-main.
« Certains de nos clients ont posé des questions, dit-il. Et le nouveau, celui de la cellule d'entreprise du parti, a dressé une liste. Il vaudrait mieux pour la maison que vous travailliez au bureau du fond à partir de lundi. Loin du guichet. Pour le moment. »
* [Lui demander de dire clairement ce qu'il veut dire]
    Lemke ôte ses lunettes et se frotte les yeux. « Je veux dire que je ne peux pas vous protéger, dit-il, et que j'en ai honte. » C'est plus que la plupart n'en diraient. Cela ne change rien.
    ~ outcome = "ANTISEMITIC_BOSS_ASKED"
* [Accepter le bureau du fond sans un mot]
    memberOnes_sur_name emporte une lampe et un tiroir de dossiers dans la pièce derrière la réserve. Dans le couloir, les collègues sont aimables, et prudents. Du bureau du fond, personne ne voit qui entre et qui sort, et un jour cela pourra servir.
    ~ outcome = "ANTISEMITIC_BOSS_ACCEPTED"
- -> END

=== anticommunist_boss ===
Le patron, membre du parti depuis l'an dernier, a fait taper une feuille et afficher à côté de la pointeuse : chaque employé doit déclarer par écrit n'appartenir à aucune organisation marxiste. M. Vogt, le chef de bureau, apporte lui-même le formulaire sur le bureau de memberOnes_sur_name.
« Tout le monde signe, dit-il. Je sais ce que vous étiez. Je ne veux pas savoir ce que vous êtes. »
* [Signer : un mensonge sur le papier permet de continuer le travail]
    memberOnes_sur_name signe d'une main ferme. Vogt passe le buvard sur l'encre et hoche la tête, comme pour un reçu. Une signature n'est qu'une signature. Le porte-plume pesait pourtant plus lourd qu'il n'aurait dû.
    ~ outcome = "ANTICOMMUNIST_BOSS_SIGNED"
* [Ranger le formulaire dans le tiroir et le promettre pour demain]
    Vogt regarde le tiroir, puis memberOnes_sur_name. « Demain », répète-t-il, et il s'en va. Le soir, tout le bureau sait qui n'a pas encore signé. Demain, il faudra une réponse.
    ~ outcome = "ANTICOMMUNIST_BOSS_PUT_OFF"
- -> END

=== owens_performance ===
Au bistrot du coin, les hommes se disputent encore au sujet des Jeux, des semaines après qu'on a descendu les drapeaux. Au mur est punaisée une page d'un illustré : l'Américain Jesse Owens sur la ligne d'arrivée, quatre médailles d'or en une seule semaine.
« Un caprice de la nature, dit l'homme de la section du parti, assez fort pour toutes les tables. Ça ne prouve rien. » Le patron essuie un verre. Quelqu'un jette un coup d'œil vers memberOnes_sur_name.
* [Dire que l'homme le plus rapide du stade était l'homme le plus rapide du stade]
    Quelques hommes rient, le patron aussi. L'homme de la section, lui, ne rit pas. Il vide son verre et s'en va sans payer, et le patron le laisse partir. Demain, le bistrot sera un peu plus silencieux.
    ~ outcome = "OWENS_SPOKE"
* [Lever son verre à Luz Long, arrivé deuxième, qui a félicité le vainqueur]
    Personne ne peut rien objecter à un toast en l'honneur d'un sauteur en longueur allemand. Les verres se lèvent tout le long du comptoir, et chacun sait à quoi d'autre on boit. L'homme de la section boit aussi, l'air aigre.
    ~ outcome = "OWENS_TOASTED"
- -> END

=== broken ===
Paul est revenu. L'automne dernier, ils sont venus le chercher dans sa cabane du jardin ouvrier ; depuis, pas un mot, et le voilà au vieux lieu de rendez-vous près du canal, comme si le temps ne s'était pas écoulé. Il a maigri. Il sourit trop vite.
« Ils m'ont relâché, dit-il. Où est-ce qu'on se retrouve maintenant ? Qui est encore là ? » Ses mains ne tiennent pas en place.
* [Ne rien lui dire, et marcher un peu avec lui, en ami]
    Ils longent l'eau en parlant de sa mère, du temps qu'il fait, de rien. Au pont, Paul s'arrête. « Ils m'ont fait signer quelque chose, dit-il. Je ne sais même pas quoi. » Il pleure. Cette nuit, le groupe changera ses lieux de rendez-vous.
    ~ outcome = "BROKEN_WALKED_WITH_HIM"
* [Se détourner avant qu'il ne voie, et prévenir les autres]
    Le message circule le soir même : nouveaux lieux, nouvelles heures, personne ne s'approche de Paul. C'est ce qu'il faut faire, et cela a un goût de trahison.
    ~ outcome = "BROKEN_CUT_OFF"
- -> END

=== preventive_measure ===
Un brigadier de police monte l'escalier avec une liste de noms datant d'avant 1933. Il est poli, presque las. Le nom de memberOnes_sur_name y figure, du temps de l'ancien parti.
« Une mesure préventive, dit-il. Désormais, vous vous présentez au commissariat tous les lundis. Ceux qui oublient, on vient les chercher. »
* [Se présenter chaque lundi, à l'heure, comme le ferait quelqu'un d'inoffensif]
    Le commissariat sent l'encaustique et les manteaux mouillés. L'employé tamponne la carte sans lever les yeux. Chaque lundi coûte une heure et un peu de fierté, et leur montre quelqu'un qui n'a rien à cacher.
    ~ outcome = "PREVENTIVE_MEASURE_REPORTED"
* [Sortir les papiers du groupe de l'appartement avant le premier lundi]
    Cette nuit-là, les papiers voyagent dans un landau, sous une couverture, jusqu'à une cave de la rue voisine. Le lundi, le brigadier revient avec un collègue et ouvre chaque placard. Il trouve du savon, du pain et le calendrier de l'an dernier.
    ~ outcome = "PREVENTIVE_MEASURE_CLEARED"
- -> END

=== jewish_neighbors ===
Les Weinberg, du premier étage, s'en vont. Depuis les lois de l'an dernier, ils ne sont plus citoyens, et leur fils n'a trouvé d'apprentissage nulle part. Ils ont des visas pour Buenos Aires. Un brocanteur a offert vingt marks pour tout le salon, piano compris.
Mme Weinberg se tient parmi les caisses. « Trente ans dans cette maison, dit-elle, et maintenant, plus personne ne nous regarde dans l'escalier. »
* [Porter leurs valises jusqu'au taxi, devant toute la maison]
    Autour de la cour, des rideaux bougent aux fenêtres. memberOnes_sur_name descend les valises malgré tout. Près du taxi, M. Weinberg garde longtemps la main tendue dans la sienne. « Nous écrirons », dit-il. Personne d'autre n'est descendu dire au revoir.
    ~ outcome = "JEWISH_NEIGHBORS_SEEN_OFF"
* [Payer un juste prix pour le buffet que le brocanteur voulait pour rien]
    memberOnes_sur_name compte quatre-vingts marks, de l'argent dont le groupe peut difficilement se passer. Mme Weinberg regarde les billets sans pouvoir parler. Cela paiera le dernier loyer et les billets pour Hambourg, et le buffet reste, un peu trop grand pour la pièce.
    ~ outcome = "JEWISH_NEIGHBORS_PAID"
- -> END

=== aryan_compartment ===
Dans le train qui revient des lacs, le compartiment est plein et étouffant. À Wannsee, une dame âgée monte et s'assied près de la fenêtre avec un exemplaire de la Jüdische Rundschau. Un homme qui porte l'insigne du parti au revers l'observe longuement.
« Ceci est un compartiment allemand, dit-il enfin. Allez vous mettre dans le couloir. » Personne ne dit rien. La dame replie lentement son journal.
* [Prendre son sac et sortir avec elle dans le couloir]
    Ils restent ensemble à la fenêtre jusqu'à la ville, à regarder défiler les pins. À la gare du Zoo, la dame dit seulement : « Vous n'auriez pas dû. » Puis : « Merci. »
    ~ outcome = "COMPARTMENT_STOOD_BY_HER"
* [Regarder par la fenêtre, comme tous les autres]
    La dame se lève et sort. L'homme étend les jambes sur la place vide. memberOnes_sur_name regarde les pins jusqu'à la ville et ne cesse de revoir ses mains qui repliaient le journal.
    ~ outcome = "COMPARTMENT_LOOKED_AWAY"
- -> END

=== polish_church ===
Un soir de semaine, l'église est froide et presque vide. Au dernier banc est agenouillé un jeune homme à peu près de l'âge de memberOnes_sur_name, l'écusson jaune au P violet cousu sur sa veste : un des travailleurs polonais du camp près du canal. Le sacristain descend l'allée vers lui.
« Les Polonais n'ont pas le droit d'entrer ici, siffle-t-il. Vous avez votre propre messe. Dehors. »
* [S'agenouiller à côté de lui, pour qu'il y en ait deux à mettre dehors]
    Le sacristain s'arrête, hésitant. memberOnes_sur_name s'agenouille et attend. Au bout d'un moment, le sacristain retourne à la sacristie en marmonnant. Le jeune homme finit sa prière, murmure « Dziękuję » et disparaît dans l'obscurité.
    ~ outcome = "POLISH_CHURCH_KNELT"
* [L'attendre dehors, et le raccompagner vers le camp]
    Dehors, dans la neige, le jeune homme tremble. Ils marchent côte à côte, sans langue commune, jusqu'au coin de rue avant la clôture du camp. Là, il pose la main sur sa poitrine : « Tadeusz. » memberOnes_sur_name lui donne un nom en retour, le vrai.
    ~ outcome = "POLISH_CHURCH_WALKED"
- -> END

=== wochenschau ===
Le cinéma du coin ouvre encore entre deux alertes, sans chauffage, à moitié vide. Avant le film passent les actualités : des hommes aux cheveux gris du Volkssturm, fusil à l'épaule, des garçons à une pièce de DCA, un général qui parle du retournement tout proche. Dans le noir, à côté de memberOnes_sur_name, un homme rit une fois, bref et amer, et la lampe de poche de l'ouvreuse se braque sur la rangée.
* [Rire aussi, doucement, pour que la lampe ne trouve pas un seul visage]
    Un deuxième rire, puis un troisième venu des derniers rangs. La lampe erre, impuissante, d'une rangée à l'autre, et s'éteint. Un instant, dans le noir, toute la salle sait ce qu'elle pense.
    ~ outcome = "WOCHENSCHAU_LAUGHED"
* [Rester immobile, les yeux sur l'écran, jusqu'à ce que la lumière passe]
    La lampe s'arrête sur l'homme à côté de memberOnes_sur_name. L'ouvreuse le fait sortir pendant le film. Personne ne se retourne. À l'écran, une jeune fille chante le retour d'un soldat.
    ~ outcome = "WOCHENSCHAU_KEPT_STILL"
- -> END

=== suicide ===
M. et Mme Albrecht, du quatrième, ont mis leurs habits du dimanche, un mardi. Leur fils est tombé à l'Est il y a deux hivers, et tout l'immeuble sait combien les Russes sont proches. Mme Albrecht apporte un carton à memberOnes_sur_name : la belle nappe, le moulin à café, sa boîte à couture.
« Nous n'en aurons plus besoin, dit-elle, très calme. Nous avons décidé. Nous n'attendrons pas ce qui vient. »
* [S'asseoir avec eux et leur demander de rester, pour le lendemain]
    memberOnes_sur_name reste jusqu'à la nuit et parle du printemps, des enfants de la maison, du lendemain de la guerre, quand il faudra bien quelqu'un qui sache tenir un ménage. Enfin Mme Albrecht pleure. M. Albrecht remet le carton dans l'armoire. « Encore un jour », dit-il.
    ~ outcome = "SUICIDE_STAYED_WITH_THEM"
* [Prendre le carton, et promettre de revenir ce soir]
    memberOnes_sur_name revient à huit heures, puis à minuit, et frappe chaque fois jusqu'à ce que Mme Albrecht ouvre. « Quelle tête de mule », dit-elle par l'entrebâillement. Au matin, les Albrecht sont toujours là, et le carton aussi, dans l'entrée.
    ~ outcome = "SUICIDE_CAME_BACK"
- -> END
