// Арест руководителя группы в последнюю военную зиму 1944–1945 годов: аресты после покушения на
// Гитлера в июле, одиночная тюрьма на Лертер-штрассе, бомбёжки и лагеря.
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR has_hideout = false
VAR has_workshop = false
VAR timesPlayerWasArrested = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

После покушения на Гитлера в июле гестапо арестовывает всех, кто хоть раз попадал в его картотеку. memberOnes_full_name забирают прямо из очереди у булочной и везут по улицам сгоревших домов в одиночную тюрьму на Лертер-штрассе.
Камеры полны офицеров, дипломатов, профсоюзных деятелей, священников. По ночам воют сирены, охрана бежит в бомбоубежище, а заключённые остаются под замком.
{timesPlayerWasArrested == 4: Поначалу они даже не утруждают себя вопросами. Дело и так достаточно толстое.}
{timesPlayerWasArrested > 0 && timesPlayerWasArrested < 4: Чиновник помнит лицо memberOnes_sur_name с прошлого раза.}

Допрос идёт в комнате с заколоченными окнами. {memberTwos_full_name != "": Чиновник хочет знать всё о человеке по имени memberTwos_full_name.|Чиновнику нужны имена.}

* [Молчать и считать дни до конца] -> silence
* [Рассказать историю, которую они могут проверить: дом разбомбили, новый адрес, работа на разборке завалов] -> cover
* {has_hideout} [Назвать им адрес убежища: на этой неделе там никого нет] -> hideout
* {has_workshop} [Выдать им мастерскую с печатным станком] -> workshop

=== silence ===
memberOnes_sur_name молчит.
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name избивают, а потом о деле словно забывают: у ведомства теперь другие заботы. Через две недели надзиратель отпирает дверь и ничего не говорит, когда memberOnes_sur_name, хромая, выходит наружу.
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_name рассказывает о сгоревшем доме, о новой комнате, о разборке завалов. Половина городских архивов превратилась в пепел; опровергнуть эту историю некому.
{timesPlayerWasArrested > 0:
    Им требуется две недели, чтобы отступиться.
    ~ weeksSpentInPrison = 2
- else:
    Через неделю они отступаются.
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_name выдаёт им убежище. На этой неделе там никого нет, но в эту последнюю зиму каждый сухой подвал стоит чьей-то жизни.
Через три дня memberOnes_sur_name отпускают в город, пропахший дымом.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_name называет мастерскую. Чиновник делает пометку и посылает двух старых полицейских её опечатать.
Через неделю memberOnes_sur_name выпускают. Последний печатный станок группы потерян.
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
Чиновник больше ни о чём не спрашивает. Он зачитывает прежние аресты и закрывает папку.
«Превентивное заключение, — говорит он. — В лагерях ещё есть место. Или ждите здесь Народную судебную палату».
* [Вынести всё, что будет, и не выдать ни одного имени] -> camp
* [Отказаться что-либо подписывать и остаться в камере] -> shot

=== camp ===
memberOnes_sur_name увозят в товарном вагоне {memberOnes_gender == "female": в Равенсбрюк|в Заксенхаузен}. Больше группа ничего не слышит. Доживёт ли memberOnes_sur_name до конца войны, не знает никто.
Для группы это конец. Без memberOnes_sur_name никто не удержит все нити.
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
memberOnes_sur_name остаётся в камере и ничего не подписывает.
Во время ночного налёта бомба попадает в тюремный корпус. Охрана в бомбоубежище, камеры заперты. Утром во дворе зачитывают имена погибших, и среди них — memberOnes_sur_name.
Группа собирается ещё раз, молча. Потом все по одному расходятся по домам.
~ consequence = "KILLED"
-> END
