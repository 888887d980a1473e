// La version française de la mission des derniers mois de la guerre : recueillir le témoignage de policiers revenus de l’est.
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

Les derniers mois de la guerre. Les bombardiers viennent presque chaque nuit, et le matin les rues sentent la cendre mouillée.

Dans un bâtiment sur cour, au troisième étage, deux hommes d’un bataillon de police sont assis à une table de cuisine. Ils étaient à l’est. L’un d’eux a demandé à un voisin, qui connaît quelqu’un, qui connaît memberOnes_full_name, si quelqu’un voudrait bien mettre par écrit ce qu’ils ont fait là-bas.

{memberTwos_sur_name != "": memberTwos_sur_name a apporté du papier et du papier carbone, pour qu’il y ait trois exemplaires.} {memberThrees_sur_name != "": memberThrees_sur_name surveille la cage d’escalier.}

Le plus âgé commence à parler. Le plus jeune regarde la porte et dit qu’il veut partir.

* [Lui expliquer calmement pourquoi ses paroles comptent ({CONVINCE_CHANCE1} %)]
    {
    - CONVINCE_SUCCESS1:
        memberOnes_sur_name ne discute pas. Seulement ceci : qu’un jour des gens diront que cela n’est jamais arrivé, et que ses paroles pourront s’y opposer. Le jeune homme se rassied et pose les mains à plat sur la table.
        -> testimony
    - else:
        Le jeune homme secoue la tête et s’en va. Peu après, le plus âgé se tait à son tour. Deux pages, c’est tout ce qu’il y a, sans un nom, sans un lieu.
        -> finish("FAIL", "ch4_testimony_silent;")
    }
* [Barrer la porte et lui dire qu’il ne partira pas ({THREATEN_CHANCE1} %)]
    {
    - THREATEN_SUCCESS1:
        Il reste, blanc comme un linge, et parle. Mais un témoignage arraché à un homme terrifié ne vaut pas grand-chose, et il en niera chaque mot dès qu’on l’interrogera.
        -> finish("FAIL", "ch4_testimony_forced;")
    - else:
        Il force le passage, et dans l’escalier sombre ils tombent tous les deux. memberOnes_sur_name se relève, le front entaillé. Le jeune homme a disparu, et il connaît maintenant l’adresse.
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
        -> finish("FAIL", "ch4_testimony_forced;")
    }

= testimony
Ils parlent pendant deux heures. D’une ville de l’est à l’automne 1941, de l’ordre, des familles juives de la ville qu’on a conduites à la lisière d’une forêt et fusillées. De ceux qui ont refusé, et de ceux qui n’ont pas refusé. De la beuverie d’après.

memberOnes_sur_name écrit jusqu’à ce que le crayon soit émoussé, et demande le nom des lieux, les dates, les officiers. À la fin, les deux hommes signent chaque exemplaire.

Puis les sirènes retentissent. Toute la maison doit descendre à la cave, et le chef d’îlot compte ceux qui viennent.

* [Descendre les pages à la cave, cachées dans la doublure d’un manteau ({HIDE_CHANCE1} %)]
    {
    - HIDE_SUCCESS2:
        Le chef d’îlot compte les têtes, pas les manteaux. En bas, à la lueur tremblante d’une bougie, les pages reposent contre le dos de memberOnes_sur_name pendant que les murs tremblent.
    - else:
        Le chef d’îlot veut savoir qui sont les inconnus de la maison, et note les noms qu’on lui donne.
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch4_testimony_written;")
* [Partir par les cours avant que le raid commence ({FLEE_CHANCE1} %)]
    {
    - FLEE_SUCCESS2:
        Les rues sont vides, les projecteurs balaient les nuages. Les trois exemplaires atteignent trois cachettes différentes avant que tombent les premières bombes.
    - else:
        Les premières bombes tombent alors que memberOnes_sur_name traverse encore la deuxième cour. Un mur s’effondre tout près. Les pages survivent ; des inconnus dégagent memberOnes_sur_name des décombres.
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch4_testimony_written;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    Trois exemplaires, trois cachettes : une cave, une cabane de jardin ouvrier, un grenier d’église. Quoi qu’il arrive au groupe, on retrouvera ces mots.
- else:
    Ce que ces hommes ont vu reste vrai, même si cela n’a pas été écrit cette nuit.
}
-> END
