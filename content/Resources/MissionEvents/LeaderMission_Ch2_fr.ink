// La version française de la mission de l’été 1936 : un message glissé dans les images télévisées des Jeux.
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

Été 1936. Les Jeux remplissent la ville de drapeaux et de voix étrangères, et les cars de retransmission envoient les images du stade vers les salles de télévision publiques, devant lesquelles les gens font la queue.

memberOnes_full_name porte un uniforme brun emprunté, un peu trop large aux épaules. Dans la poche intérieure se trouvent le plan du câblage du car et une plaque de verre sur laquelle est peinte une seule phrase : « Pendant que vous applaudissez, nos voisins disparaissent. » {memberTwos_sur_name != "": memberTwos_sur_name fait le guet près de la clôture.} {memberThrees_sur_name != "": memberThrees_sur_name attend au coin de la rue avec une bicyclette.}

Devant le car, une jeune sentinelle contrôle tous ceux qui s’approchent.

* [Passer devant lui au pas, comme en service, et aboyer un ordre ({ENFORCE_CHANCE1} %)]
    {
    - ENFORCE_SUCCESS1:
        La sentinelle claque des talons et détourne les yeux. Les uniformes ouvrent les portes ; c’est tout le secret de ce pays.
        -> inside
    - else:
        « Votre laissez-passer, camarade. » La sentinelle est trop jeune pour se laisser impressionner et trop zélée pour laisser filer. memberOnes_sur_name doit s’éloigner sous son regard.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [Lui offrir des cigarettes et un mot sur cette longue journée de chaleur ({BRIBE_CHANCE1} %)]
    {
    - BRIBE_SUCCESS1:
        Il prend le paquet entier, puis un deuxième, et va fumer derrière le car, là où son sergent ne peut pas le voir.
        -> inside
    - else:
        La sentinelle regarde le paquet comme s’il s’agissait d’un piège. « Gardez-les. » Il note quelque chose dans son carnet.
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [Attendre que la foule pousse vers l’avant et se glisser derrière le car ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS1:
        Un coureur entre dans le stade, la foule rugit et ondule, et pendant un instant personne ne regarde le car.
        -> inside
    - else:
        La foule pousse, mais la sentinelle ne se retourne pas. memberOnes_sur_name reste une heure derrière un touret de câble, et l’occasion ne vient jamais.
        -> finish("FAIL", "ch2_broadcast_no_chance;")
    }

= inside
Dans le car, il fait chaud et ça sent le métal tiède. Le technicien est allé regarder la finale depuis la rampe. Deux vis, une pince, et la plaque est devant l’objectif.

Pendant onze secondes, les spectateurs des salles de télévision voient une phrase au lieu d’un stade.

Puis une voix dehors : « Qu’est-ce qui se passe avec l’image ? »

* [Courir jusqu’à la bicyclette au coin de la rue ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        À travers la foule, par le pont du chemin de fer, jusque dans les jardins ouvriers. Quand on ouvre la porte du car, l’uniforme est déjà dans une cabane de jardin, et memberOnes_sur_name est {memberOnes_gender == "female": redevenue une spectatrice ordinaire|redevenu un spectateur ordinaire}.
    - else:
        Un commissaire de piste attrape la manche trop large de l’uniforme. Elle se déchire, et memberOnes_sur_name s’échappe, mais avec une main en sang et un visage dont le commissaire se souviendra.
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")
* [Rester, ouvrir le panneau et jouer le réparateur perplexe ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS2:
        « Un faux contact », dit memberOnes_sur_name en montrant un tournevis. Le technicien maudit la chaleur, les câbles et les Postes du Reich, et remercie le camarade si serviable.
    - else:
        Le technicien trouve la plaque. On crie, on court le long de la clôture. memberOnes_sur_name s’échappe, mais la police a désormais un signalement, et tout le monde a vu l’uniforme.
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Les journaux n’en disent rien. Mais dans les files d’attente des salles de télévision, on chuchote pendant des jours à propos de la phrase.
- else:
    Les Jeux continuent, et les images ne montrent que ce que le régime veut que le monde voie.
}
-> END
