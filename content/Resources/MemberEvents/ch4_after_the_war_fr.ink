// La version française de l’après-guerre, au quatrième chapitre : à la cave, alors que le front approche, le groupe parle de ce qui viendra ensuite.
VAR member_event = ""
VAR date = ""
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
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

On entend maintenant les canons à l’est, jour et nuit. À la cave, à la lueur d’une bougie, memberOnes_full_name dit que dans quelques semaines tout sera fini et que les ouvriers construiront enfin quelque chose de neuf. memberTwos_full_name rit sans joie. « En trente-deux, ton parti traitait le mien d’ennemi des ouvriers, dit {memberTwos_gender == "female": elle|il}, et les chemises brunes sont passées entre nous pour prendre le pouvoir. »
Tous deux regardent memberThrees_sur_name.
* [S’accorder sur une chose : plus jamais les uns contre les autres]
    ~ outcome = 0
    ~ narrativeOutcome = "AFTER_THE_WAR"
    memberThrees_sur_name l’écrit au dos d’une carte de rationnement, et tout le monde signe : quoi qu’il arrive, aucun de nous ne se taira quand quelqu’un sera emmené. Ce n’est pas grand-chose. C’est plus qu’il n’y en avait en trente-trois.
* [Les laisser vider leur vieille querelle]
    ~ outcome = 1
    Ils se disputent jusqu’à ce que la bougie soit consumée. Au matin, memberOnes_sur_name et memberTwos_sur_name quittent la cave séparément, et chacun ne dit bonjour qu’à memberThrees_sur_name.
- -> END
