// Иностранная гостья спрашивает участника о лагере у аэродрома.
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
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR outcome = -1
VAR narrativeOutcome = ""

В трамвае, идущем в Темпельхоф, молодая женщина с путеводителем на нидерландском наклоняется к memberOnes_full_name. Она слышала, что прямо рядом с аэродромом, куда прилетают олимпийские гости, есть тюрьма для политических противников. «Это правда? — медленно спрашивает она по-английски. — У нас дома так говорят, а здесь все улыбаются».
memberTwos_full_name стоит у двери и бросает на memberOnes_sur_name взгляд: не здесь и не сейчас.
* [Рассказать ей правду о Колумбиахаусе]
    ~ outcome = 0
    memberOnes_sur_name тихо отвечает: да, это правда, и люди выходят оттуда другими — если выходят. На следующей остановке женщина вкладывает в руку memberOnes_sur_name визитную карточку: её коллега читает лекции в Шёнеберге и давно ждёт кого-нибудь вроде {memberOnes_gender == "female": неё|него}.
* [Покачать головой и сойти на следующей остановке]
    ~ outcome = 1
    memberOnes_sur_name улыбается, как все, и выходит в жару. Чуть позже следом сходит memberTwos_sur_name. «Ты всё {memberOnes_gender == "female": сделала|сделал} правильно», — {memberTwos_gender == "female": говорит она|говорит он}, и никто из них двоих до конца в это не верит.
- -> END
