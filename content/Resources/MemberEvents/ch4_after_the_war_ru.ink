// В подвале, пока фронт подходит всё ближе, группа говорит о том, что будет потом.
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

Теперь пушки слышны с востока днём и ночью. В подвале, при свече, memberOnes_full_name говорит, что через несколько недель всё кончится и рабочие наконец построят что-то новое. memberTwos_full_name невесело смеётся. «В тридцать втором твоя партия называла мою врагом рабочих, — говорит {memberTwos_gender == "female": она|он}, — а коричневые прошли между нами прямо к власти».
Оба смотрят на memberThrees_sur_name.
* [Договориться об одном: никогда больше друг против друга]
    ~ outcome = 0
    ~ narrativeOutcome = "AFTER_THE_WAR"
    memberThrees_sur_name пишет это на обороте продуктовой карточки, и все подписываются: что бы ни случилось, никто из нас не станет молчать, когда кого-то уводят. Это немного. Но это больше, чем было в тридцать третьем.
* [Пусть выскажут друг другу старые обиды]
    ~ outcome = 1
    Они спорят, пока свеча не догорает. Утром memberOnes_sur_name и memberTwos_sur_name уходят из подвала порознь, и каждый говорит «доброе утро» одному только memberThrees_sur_name.
- -> END
