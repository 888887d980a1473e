// La version française de la mission du printemps 1933 : une charge de tracts lancée depuis la tribune de la cathédrale.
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

C’est une nuit fraîche du printemps 1933. Le dernier sacristain ferme à clé la porte latérale de la cathédrale, et il ne voit pas memberOnes_full_name reculer dans l’ombre d’un pilier. {memberTwos_sur_name != "": memberTwos_sur_name attend avec la valise dans l’escalier de la tribune.}

Dans la valise se trouvent quatre mille tracts ficelés en liasses, et une petite charge faite d’un réveille-matin. À huit heures du matin, elle les soufflera sur la place où les colonnes en marche se rassemblent le dimanche.

À mi-hauteur de l’escalier, une lampe de poche vacille. Le veilleur de nuit fait sa ronde plus tôt que quiconque ne l’avait dit.

* [Se plaquer dans la niche derrière le pilier de l’escalier ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Le faisceau de la lampe glisse sur la pierre à un travers de main. Le veilleur fredonne, tousse et continue de monter. Ses pas s’éteignent là-haut.
        -> gallery
    - else:
        La lumière s’arrête sur une chaussure. « Qui est là ? » memberOnes_sur_name s’enfuit avant que l’homme puisse voir un visage, mais il en a vu assez pour décrire un manteau et un chapeau.
        ~ mission_event_1 = "SEEN_1"
        -> gallery
    }
* [Sortir de l’ombre et dire qu’on est de la chorale et qu’on cherche une écharpe perdue ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        Le veilleur peste contre les jeunes qui oublient leurs affaires, et il tient même la lampe pendant que memberOnes_sur_name fait semblant de chercher. Puis il redescend vers la porte et laisse la tribune à {memberTwos_sur_name != "": eux deux|memberOnes_sur_name}.
        -> gallery
    - else:
        Le veilleur connaît par leur nom tous les choristes. Il prend la valise sur la marche et renvoie memberOnes_sur_name dans la nuit. Au matin, la police aura les tracts.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch1_cathedral_discovered;")
    }
* [Renoncer et filer par l’escalier de service ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS1:
        L’escalier de service aboutit à une porte qui s’ouvre de l’intérieur. L’air de la nuit est froid et calme. La valise reste cachée derrière l’orgue pour une autre nuit, qui ne viendra peut-être jamais.
    - else:
        Dans l’escalier de service obscur, memberOnes_sur_name rate une marche et tombe lourdement. Tant bien que mal, la porte s’ouvre ; tant bien que mal, la rue est vide. La cheville enfle avant même d’arriver à la maison.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("FAIL", "ch1_cathedral_abandoned;")

= gallery
Du haut de la tribune, la ville s’étend comme une carte : le fleuve, le château, la place. L’horloge de la charge fait un tic-tac qu’on entend. Elle est réglée sur huit heures.

Il ne s’agit plus maintenant que de ressortir.

* [Partir tout de suite par le chemin de ronde du toit jusqu’à l’escalier des ouvriers ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Le chemin de ronde est glissant de rosée, l’escalier des ouvriers grince, mais personne n’entend rien. À huit heures, memberOnes_sur_name est dans la foule sur la place et regarde le papier tomber comme de la neige.
    - else:
        Les derniers échelons de l’escalier des ouvriers manquent. Le saut sur le trottoir fait mal, et une femme dans un tramway tardif voit une silhouette s’éloigner de la cathédrale en boitant.
        ~ mission_event_2 = "INJURED_1"
        {mission_event_1 == "NONE":
            ~ mission_event_1 = "SEEN_1"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")
* [Rester caché dans la tribune et sortir avec l’office du matin ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        La nuit est longue et froide derrière l’orgue. Quand les cloches sonnent, memberOnes_sur_name descend parmi les fidèles, et dehors les tracts tombent déjà sur leurs chapeaux.
    - else:
        Après l’explosion de la charge, la police fouille l’église. memberOnes_sur_name sort parmi les fidèles, mais un agent note le nom de tous ceux qu’il arrête à la porte.
        ~ mission_event_2 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_3 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch1_cathedral_leaflets;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    À midi, toute la ville parle du papier tombé du ciel. La police ramasse ce qu’elle peut ; le reste passe de main en main.
- else:
    Les tracts devront attendre une autre nuit.
}
-> END
