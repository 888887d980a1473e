// La version française de la mission de l’hiver 1941-1942 : escorter une famille juive dans un train de permissionnaires vers le sud.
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

Depuis octobre, les trains partent de la gare de Grunewald, et ceux qui y montent ne reviennent pas. Les Juifs n’ont plus du tout le droit de quitter le pays.

Mme Lewin et ses deux enfants ont de faux papiers selon lesquels ils sont la famille d’un officier de la Wehrmacht qui se rend chez des parents près du lac de Constance. Les papiers sont bons. Ils ne résisteront pas à un second regard.

memberOnes_full_name porte l’uniforme gris d’un caporal en permission et se charge de leur valise. {memberTwos_sur_name != "": memberTwos_sur_name est {memberTwos_gender == "female": assise|assis} deux compartiments plus loin, prêt à faire diversion s’il le faut.} Le train de permissionnaires est plein de soldats, de fumée et de plaisanteries fatiguées.

Après Leipzig, la porte du compartiment s’ouvre. La police militaire contrôle les papiers.

* [Tendre les papiers et bavarder du front ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Le sergent a un frère dans la division même où memberOnes_sur_name prétend servir. Ils parlent du froid, de la boue et de la nourriture, et il tamponne les papiers sans les lire.
        -> south
    - else:
        Le sergent lit les papiers deux fois. « Nous vérifierons cela à la prochaine gare. » memberOnes_sur_name descend à Hof avec la famille avant que le télégramme puisse revenir. Ils devront se cacher à Berlin encore un moment.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [Glisser un billet dans l’ordre de route ({BRIBE_CHANCE1} %)]
    {
    - BRIBE_SUCCESS1:
        Le billet disparaît, le tampon tombe, et le sergent souhaite de bonnes vacances à madame.
        -> south
    - else:
        Le sergent repousse l’argent. « Vous avez de la chance que je sois de bonne humeur, caporal. » Il garde l’ordre de route, et à la gare suivante la famille descend avec memberOnes_sur_name, tremblante. Le nom inscrit sur cet ordre est désormais dans la poche d’un policier militaire.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [Donner le signal de la diversion et emmener la famille au wagon-restaurant ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Quelque part, une vitre vole en éclats et des soldats crient. La patrouille court dans l’autre sens. Quand elle revient, la famille est assise au wagon-restaurant parmi des femmes d’officiers, et personne ne pose plus de questions.
        -> south
    - else:
        La diversion vient trop tard. La patrouille trouve le compartiment vide, mais aussi la valise aux mauvaises initiales. À la gare suivante, on fait descendre tout le monde ; memberOnes_sur_name et la famille se perdent dans la foule du quai.
        {memberTwos_sur_name != "":
            ~ mission_event_1 = "SEEN_2"
        - else:
            ~ mission_event_1 = "SEEN_1"
        }
        -> finish("FAIL", "ch3_passage_turned_back;")
    }

= south
Dans le matin gris, le train s’arrête dans une petite ville près du lac. Le dernier bout de chemin se fait à pied, de nuit, à travers champs et par un ruisseau qui marque la frontière. Un passeur du pays a promis d’attendre près d’une grange.

Le passeur n’est pas là. Au loin, la lumière d’une patrouille frontalière longe la clôture.

* [Les faire passer tout de suite, avant que la lumière revienne ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Le ruisseau est glacé et peu profond. De l’autre côté, les enfants n’osent pas parler avant qu’un paysan suisse ouvre sa porte. memberOnes_sur_name repart {memberOnes_gender == "female": seule|seul} avant l’aube.
    - else:
        La famille traverse, mais la patrouille entend les éclaboussures. memberOnes_sur_name attire la lumière ailleurs, court à travers le champ gelé et heurte un piquet de clôture.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")
* [Attendre dans la grange que la patrouille soit passée ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        Ils restent couchés dans le foin, les enfants enveloppés dans un seul manteau, et écoutent passer les chiens. Une heure avant l’aube, le passeur arrive malgré tout et les fait traverser.
    - else:
        Les chiens s’arrêtent devant la grange. La famille court vers le ruisseau dans le noir et y parvient ; memberOnes_sur_name est {memberOnes_gender == "female": prise|pris} un instant dans la lumière et s’échappe par les bois, poursuivi par le cri d’un garde-frontière.
        ~ mission_event_1 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Trois semaines plus tard arrive une carte postale de Suisse. Elle montre un lac et trois mots : tous en sécurité.
- else:
    Les papiers brûlent dans le poêle. Il faudra trouver un autre chemin vers le sud, et chaque semaine il reste moins de temps.
}
-> END
