// La version française des soirées et après-midi libres du groupe, une scène par action de loisir ; chaque risque est faible et ne touche que le premier membre.
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR memberTwos_political_view = ""
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR FLEE_CHANCE1 = 0
VAR HIDE_CHANCE1 = 0
VAR ENFORCE_CHANCE1 = 0
VAR CONVINCE_CHANCE1 = 0
VAR BRIBE_CHANCE1 = 0
VAR THREATEN_CHANCE1 = 0
VAR FLEE_SUCCESS1 = false
VAR FLEE_SUCCESS2 = false
VAR HIDE_SUCCESS1 = false
VAR HIDE_SUCCESS2 = false
VAR ENFORCE_SUCCESS1 = false
VAR ENFORCE_SUCCESS2 = false
VAR CONVINCE_SUCCESS1 = false
VAR CONVINCE_SUCCESS2 = false
VAR BRIBE_SUCCESS1 = false
VAR BRIBE_SUCCESS2 = false
VAR THREATEN_SUCCESS1 = false
VAR THREATEN_SUCCESS2 = false
VAR outcome = ""
VAR mission_outcome = ""
VAR mission_event_1 = "NONE"
VAR mission_event_2 = "NONE"
VAR mission_event_3 = "NONE"
VAR mission_event_4 = "NONE"
VAR mission_event_5 = "NONE"
VAR mission_event_6 = "NONE"
VAR mission_event_7 = "NONE"
VAR mission_event_8 = "NONE"
VAR mission_event_9 = "NONE"
VAR narrativeOutcome = ""

{
- player_event == "HAVE_A_PARTY": -> party_1933
- player_event == "HAVE_A_PARTY_VARIATION_01": -> party_1941
- player_event == "VISIT_A_MUSEUM": -> museum
- player_event == "GO_DANCING": -> ballroom
- player_event == "ME_MOKKA_EFTI_CLUB": -> swing_club
- player_event == "ORGANIZE_A_CHRISTMAS_PARTY": -> christmas_1944
- player_event == "CELEBRATE_PEACE": -> peace
- else: -> quiet_evening
}

=== party_1933 ===
Un anniversaire dans l’arrière-salle : un gâteau qui manque de sucre, une bouteille d’eau-de-vie, un accordéon qui connaît quatre chansons. memberOnes_full_name rit pour la première fois depuis des semaines.

Vers onze heures, on frappe à la porte. Le concierge, qui porte un insigne du parti épinglé à sa veste depuis mars.

* [Ouvrir et l’inviter à prendre un verre ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Il boit deux verres, chante faux avec les autres et va se coucher content. Un voisin qui a bu avec vous ne vous dénonce pas.
        -> finish("SUCCESS", "rec_party_caretaker_won;")
    - else:
        Il boit, et il regarde autour de lui : les livres sur l’étagère, les visages. Le lendemain, il demande à la logeuse qui étaient ces gens.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_caretaker_curious;")
    }
* [Éteindre la lumière et se taire jusqu’à ce qu’il parte ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Il frappe encore, marmonne et s’éloigne en traînant les pieds. Dans le noir, quelqu’un commence à pouffer, puis tout le monde.
        -> finish("SUCCESS", "rec_party_quiet;")
    - else:
        Il frappe jusqu’à réveiller toute la cage d’escalier, et laisse un mot pour tapage nocturne. La soirée est finie.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_party_spoilt;")
    }

=== party_1941 ===
Les fenêtres sont occultées et il y a du vrai café, acheté à un prix que personne ne mentionne. memberOnes_full_name met un disque, tout doucement.

Au milieu d’une chanson, les sirènes se mettent à hurler.

* [Descendre à l’abri avec le reste de la maison ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        À la cave, la soirée continue tout simplement : le café dans une bouteille Thermos, les chansons fredonnées plutôt que chantées.
        -> finish("SUCCESS", "rec_party_shelter;")
    - else:
        Le responsable de la défense passive demande leur nom à tous ceux qui sont dans la cave, et note que memberOnes_sur_name n’habite pas l’immeuble.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_shelter;")
    }
* [Rester en haut en comptant sur une fausse alerte ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        C’est une fausse alerte. Plus tard, personne ne se souviendra de la chanson, seulement que, pour une fois, personne n’avait peur.
        -> finish("SUCCESS", "rec_party_upstairs;")
    - else:
        Ce n’est pas une fausse alerte. Une vitre éclate dans la rue et memberOnes_sur_name est {memberOnes_gender == "female": coupée|coupé} par le verre.
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_party_raid;")
    }

=== museum ===
Un dimanche après-midi parmi de vieux tableaux. Dans la salle des peintures modernes, quelques crochets sont vides aux murs ; un petit carton indique que les œuvres ont été retirées « pour réaménagement ».

memberOnes_full_name reste longtemps devant un crochet vide. Un gardien observe.

* [Demander au gardien où sont passés les tableaux ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Le vieux gardien regarde autour de lui, puis chuchote le nom d’une réserve, et qu’il a lui-même aidé à les y porter, et que ça ne lui a pas plu.
        -> finish("SUCCESS", "rec_museum_guard;")
    - else:
        Le visage du gardien se fige. « L’art dont le peuple a besoin est exposé. » Il suit memberOnes_sur_name jusqu’à la sortie.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_museum_guard_cold;")
    }
* [Poursuivre vers les maîtres anciens sans rien dire]
    Le calme des salles fait ce qu’il a toujours fait. Sur le chemin du retour, la ville paraît un peu moins bruyante.
    -> finish("SUCCESS", "rec_museum_quiet;")

=== ballroom ===
La vieille salle de bal a encore son orchestre, et l’orchestre joue encore ce qui lui plaît tant que personne ne se plaint. memberOnes_full_name danse jusqu’à avoir la chemise collée au dos.

Vers minuit, un groupe de SA entre et se poste près du bar pour regarder les danseurs.

* [Continuer à danser comme s’ils n’étaient pas là ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        L’orchestre passe à une valse, les SA se désintéressent et s’en vont. La piste se remplit de nouveau.
        -> finish("SUCCESS", "rec_ballroom_danced;")
    - else:
        L’un d’eux demande son nom à memberOnes_sur_name et le note « pour plus tard ». Le plaisir s’en est allé.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_ballroom_noticed;")
    }
* [Sortir par la cuisine avant qu’ils commencent à poser des questions ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Le cuisinier tient la porte de derrière ouverte sans un mot. La nuit est douce et la musique suit memberOnes_sur_name jusqu’au bout de la rue.
        -> finish("SUCCESS", "rec_ballroom_left;")
    - else:
        La porte de derrière est fermée à clé. memberOnes_sur_name doit finalement passer devant le bar, et sent les regards jusqu’à la sortie.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_ballroom_spoilt;")
    }

=== swing_club ===
Vendredi soir, dans le grand café de la Friedrichstraße. Les visiteurs étrangers des Jeux ont ramené le swing, et pendant quelques semaines l’orchestre le joue ouvertement. memberOnes_full_name danse comme s’il n’existait plus aucune règle.

À une table contre le mur, un homme en costume gris observe les danseurs depuis le début de la soirée et prend des notes.

* [Aller le voir, lui offrir du feu et parler musique ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Ce n’est qu’un raseur ordinaire, un employé qui note le titre des chansons. Plus tard, le clarinettiste glisse un disque dans la main de memberOnes_sur_name, en cadeau.
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        Il répond poliment et demande son nom à memberOnes_sur_name. Le carnet ne parle pas de chansons.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_swing_informer;")
    }
* [Se fondre dans la foule sur la piste ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Parmi deux cents danseurs, un visage n’est rien. Quand l’orchestre s’arrête, le clarinettiste lance un disque dans la foule et memberOnes_sur_name l’attrape.
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        L’homme en gris en a assez vu. À la porte, un portier demande les papiers d’identité.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_swing_checked;")
    }

=== christmas_1944 ===
Quatre bougies, un peu de chocolat, et un sapin qui n’est en fait qu’une branche de pin dans un seau. memberOnes_full_name lit à voix haute une histoire tirée d’un vieux livre, parce que la radio n’a rien à dire que quiconque veuille entendre.

Dehors commencent les premières sirènes de la nuit.

* [Descendre les bougies à la cave et fêter Noël là-bas ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        La cave est froide et bondée, mais les enfants de l’immeuble chantent avec vous. Pour une nuit, la guerre est ailleurs.
        -> finish("SUCCESS", "rec_christmas_cellar;")
    - else:
        Dans la cave bondée, quelqu’un demande pourquoi memberOnes_sur_name lit un livre interdit depuis des années.
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_christmas_cellar;")
    }
* [Rester en haut près des bougies ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        Les bombardiers passent au-dessus d’un autre quartier. Les bougies se consument, et personne ne veut dire ce que tous espèrent : que c’est le dernier hiver de la guerre.
        -> finish("SUCCESS", "rec_christmas_upstairs;")
    - else:
        Le souffle d’une bombe dans la rue voisine enfonce les fenêtres. memberOnes_sur_name protège les bougies et est {memberOnes_gender == "female": blessée|blessé} par les éclats de verre.
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_christmas_raid;")
    }

=== peace ===
Les canons se sont tus. Dans le parc, entre les trous d’obus et les souches des arbres abattus pour le bois de chauffage, ceux qui restent se retrouvent, maigres et hébétés.

memberOnes_full_name a apporté une liste de noms. Certains sont ceux des absents.

* [Lire les noms à voix haute]
    Un par un. Après chaque nom, il y a un silence, et personne ne le remplit. À la fin, quelqu’un dit : nous sommes encore là. Il faudra que cela suffise pour commencer.
    -> finish("SUCCESS", "rec_peace_names;")
* [Garder la liste et simplement rester assis ensemble au soleil]
    Personne ne parle beaucoup. Le soleil est chaud, et pour la première fois depuis douze ans, personne ne regarde par-dessus son épaule.
    -> finish("SUCCESS", "rec_peace_sun;")

=== quiet_evening ===
Une soirée sans projets. memberOnes_full_name cuisine pour qui passe, et l’on parle de tout sauf du groupe.
* [Aller se coucher tôt]
    -> finish("SUCCESS", "rec_quiet;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
-> END
