// 玩家角色在小组工作之外的日常，每个事件一个分支。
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
接连第三个早晨，同一个男人站在出租公寓对面，大衣前摊着一份他从来不看的报纸。memberOnes_sur_name一走出门洞，他就把报纸叠起来，隔着二十步跟了上来。
* [带他绕一大圈，穿过两个后院，从后门出去]
    这花了一个小时。在第二个院子里，memberOnes_sur_name闪身钻进洗衣房的门，等街道重新出现在眼前时，那件大衣已经不见了。今晚不会有人去拜访任何人。
    ~ outcome = "FEEL_WATCHED_SHOOK_OFF"
* [过一个再平常不过的日子：面包店、电车、上班]
    memberOnes_sur_name买了面包，坐电车去上班，六点回家。那人一路跟着，在车站记下了什么。让他记吧：根本没什么可看的。
    ~ outcome = "FEEL_WATCHED_ORDINARY_DAY"
- -> END

=== anticommunist_neighbor ===
在楼梯上，memberOnes_sur_name碰见了住在三楼的普特卡默先生，他如今连平日里也佩着战时的勋章。他停下脚步，一只手搭在栏杆上。
“现在他们总算要把赤色分子清出城了，”他说，“这栋楼里该敲哪几扇门，我可清楚得很。”
* [向他道声早安，就像他只是在谈论天气]
    “早上好，普特卡默先生。”他多看了一会儿，然后点点头，继续往下走。传单今晚就得搬出这套房子。
    ~ outcome = "NEIGHBOR_GREETED"
* [一言不发，从他身边走过，继续上楼]
    memberOnes_sur_name继续往上走。身后，老人喊道：“心里没鬼的人，没什么好隐瞒的！”楼梯平台上，有一扇门轻轻地关上了。
    ~ outcome = "NEIGHBOR_IGNORED"
- -> END

=== former_social_democrat ===
维利在党的会议上坐在memberOnes_sur_name身旁整整九年，如今他交回了党员证。他是在自家的小菜园里说这话的，眼睛盯着他的豆子。
“我有三个孩子，memberOnes_sur_name。在我那条街上，他们把男人从家里拖了出去。这一切我都不管了。”
* [告诉他，你理解他，门一直为他开着]
    维利没有抬头，只是点点头。告别时，他把一袋豆子塞进memberOnes_sur_name空空的手里。“给其他人的，”他说，再没多说一个字。
    ~ outcome = "FRIEND_DOOR_OPEN"
* [请他替小组保管一样东西：一只箱子，仅此而已]
    维利沉默了很久。“不能放在我家，”他终于说，“别再这样求我了。”他害怕，可他依然是朋友。
    ~ outcome = "FRIEND_REFUSED"
- -> END

=== neighbor_camp ===
后楼的林德纳先生回来了。四个星期前，他们在工厂大门口把他带走；如今他坐在院子里晒太阳，瘦得脱了形，帽子压得低低的。有人说，他被关在滕珀尔霍夫的哥伦比亚楼。他自己什么也不说。
* [在他门口放些面包和一点烟草]
    第二天早上，面包不见了，台阶上留着一张纸条：“谢谢。别进来。”memberOnes_sur_name明白了：有人在盯着谁来看他。
    ~ outcome = "NEIGHBOR_CAMP_BREAD"
* [暂时离后楼远一点]
    这是明智的做法。可这感觉仍像是从一个溺水的人身边走过。memberOnes_sur_name保持着距离，却忘不了他的脸。
    ~ outcome = "NEIGHBOR_CAMP_AWAY"
- -> END

=== journalist_handler ===
这座城市正为奥运会洗净自己的脸：公园里的牌子不见了，橱窗闪闪发亮。在选帝侯大街的一家咖啡馆里，一位美国记者向memberOnes_sur_name问路，接着又压低声音问，这里的人们究竟过着怎样的日子。隔着两张桌子，那个带他来的、彬彬有礼的部里年轻人，听得过分专注。
* [低声告诉他那些没有任何报纸报道的逮捕]
    记者什么也没记，只是听着。memberOnes_sur_name起身离开时，部里的年轻人也站了起来。到了街角，他放弃了。也许吧。
    ~ outcome = "JOURNALIST_TOLD"
* [称赞街道干净，然后离开]
    “一座美丽的城市，”memberOnes_sur_name说，声音大得两张桌子都听得见。记者的脸色冷了下来。唯一开口问的人，将会写下别人给他看的东西。
    ~ outcome = "JOURNALIST_PRAISED"
- -> END

=== new_identity ===
在新克尔恩的一间里屋，一位从不多问的刻版匠摊开证件：一张户籍登记卡、一本劳动手册，还有一份出生证明，出自一个教区，那里的登记簿早已烧毁。上面的名字是memberTwos_full_name。
“从今天起，您出生在别处，”他说，“把它背熟，熟到睡梦里也能说出来。忘掉另一个名字。他们要找的就是那一个。”
* [把新名字大声说三遍]
    memberOnes_sur_name念出这个名字，到第三遍时，它几乎像是某个人了。旧名字和旧证件一起进了炉子。从此，小组只认得memberTwos_full_name。
    ~ outcome = "NEW_IDENTITY_TAKEN"
- -> END

=== winter_relief ===
街角处，冬季赈济会的募捐人摇着红色的募捐罐。他们身旁站着街区看守，手里拿着本子，记下谁捐了钱、谁走了过去。走在memberOnes_sur_name前面的那个女人，大衣上缀着黄星，她不准捐钱，也不准悄悄地走过去。
* [当着看守的面，往罐里投一枚硬币]
    硬币叮当作响。看守点点头，写了下来。小组本来用得着的十芬尼，就这样花在了不被注意上。
    ~ outcome = "WINTER_RELIEF_GAVE"
* [向那个女人点点头，继续往前走]
    看守的铅笔停住了。一直走到街角，memberOnes_sur_name都觉得他的目光钉在背上。那个女人没有抬头。
    ~ outcome = "WINTER_RELIEF_REFUSED"
- -> END

=== wage_cut ===
办公室主任把全体职员召集起来。他说，为了战争需要，今后加班不再付钱，圣诞津贴也取消了。谁有异议，可以去向劳动阵线的厂方代表说明。
* [礼貌地问一句，这战争需要还要持续多久]
    屋里一片寂静。“需要多久就多久，”主任说着，在本子上写下一个名字。事后，两个同事看memberOnes_sur_name的眼神，像是在看一个勇敢的人，或是一个傻瓜。
    ~ outcome = "WAGE_CUT_ASKED"
* [一言不发，像所有人一样在名单上签字]
    memberOnes_sur_name签了字。交房租的钱少了，给小组的钱也少了。可名单上的这个名字只是四十个之一，没有人会记得。
    ~ outcome = "WAGE_CUT_SIGNED"
- -> END

=== the_relatives ===
表姐埃尔娜带着两个女儿，推着一辆手推车站在门口：她们在莫阿比特的房子在夜里的空袭中烧毁了。她们剩下的全部家当都在车上，最上面，仔仔细细包好的，是她们客厅里挂着的元首像。
* [收留她们，把必须藏好的东西搬进地下室]
    两个女孩睡在memberOnes_sur_name的床上，埃尔娜睡沙发。那幅像挂上了墙。地下室里，土豆后面，放着小组绝不能失去的东西。
    ~ outcome = "RELATIVES_TAKEN_IN"
* [在楼下邻居家给她们找个落脚的地方]
    埃尔娜受了伤害，也说了出来。可这套房子仍保持着它必须的样子。邻居收了两包香烟，收留了她们。
    ~ outcome = "RELATIVES_SENT_ON"
- -> END

=== the_neighbor ===
在地下室的防空洞里，在水桶和蜡烛之间，住在四楼的佐默太太坐在memberOnes_sur_name身旁。天花板在震动。她的儿子从秋天起就在东线失踪了。下一颗炸弹落得更近时，她低声说：“快结束了，是不是？您说，快结束了。”
* [轻声告诉她：是的，快了，而且不会像收音机里说的那样结束]
    黑暗中，她紧紧握住memberOnes_sur_name的手，什么也没说。早上，她端着一碗汤送到门口，仿佛什么话都没说过。
    ~ outcome = "NEIGHBOR_TRUTH"
* [让她撑下去，告诉她现在不是说这种话的时候]
    她点点头，松开了手。防空值班员就坐在隔着三个位子的地方。也许这也是一种善意。
    ~ outcome = "NEIGHBOR_CAREFUL"
- -> END

=== last_line ===
前楼的男孩海因茨，十五岁，穿着一身大得离谱的制服站在门洞里。他们给了他一条袖章和一具反坦克火箭筒，他抱着它，像抱着一块烙铁。明天他要去桥头挖掩体。“胆小鬼会被吊死，”他说，“车站那边就吊死了一个。”
* [让他把武器藏进地下室，回他母亲身边去]
    他久久地望着memberOnes_sur_name。然后他抱着武器走下地下室的台阶。第二天早上，桥头少了一个男孩。
    ~ outcome = "BOY_SENT_HOME"
* [给他一块明早吃的面包，不说任何可能把他送上绞架的话]
    他当场就吃了，像个孩子，他本来就是个孩子。memberOnes_sur_name看着他朝桥那边走去，怎么也放不下这件事。
    ~ outcome = "BOY_WENT"
- -> END

=== antisemitic_neighbor ===
夜里有人用粉笔在家门上写了一个词，一个从褐色报纸上学来的词，旁边还画了一颗星。对门的格拉赫太太抱着胳膊，站在自家门口。
“像你们这样的人，最好赶紧另找地方，”她说，“这栋楼的名声一向很好。”
* [当着她的面，把门擦洗干净]
    memberOnes_sur_name提来一桶水，一直擦到木头都发白。格拉赫太太一言不发地回了屋。楼下有一扇门开了一条缝，又关上了：有人看见了，却什么也不说，既不帮腔，也不反对。
    ~ outcome = "ANTISEMITIC_NEIGHBOR_SCRUBBED"
* [回她一句：这个名字在这扇门上已经挂了十一年]
    “十一年了，”memberOnes_sur_name说，“这么多年，您从来没有抱怨过一次。”她涨红了脸，砰地关上了门。这话必须说出来。在这层楼梯口，不会有人忘记。
    ~ outcome = "ANTISEMITIC_NEIGHBOR_ANSWERED"
- -> END

=== christian_friends ===
晚祷结束后，教区的小圈子留在圣器室里，守着几杯淡咖啡：管风琴师、两位教师，还有年迈的布兰德斯太太。管风琴师念着报纸：新政府称基督教是民族道德的根基，并许诺要保护它。
“那为什么他们的人夜里在我窗下喊‘犹太人去死’？”布兰德斯太太在一片沉默中问道。所有人都看向memberOnes_sur_name。
* [直截了当地说：基督徒不能对此保持沉默]
    教师们低头盯着杯子，管风琴师把报纸折了起来。可布兰德斯太太点了点头。回家的路上，一位教师陪memberOnes_sur_name走了一段，压低声音问，还有没有别人也这样想。
    ~ outcome = "CHRISTIAN_FRIENDS_SPOKE"
* [提议先等等，看政府到底会怎么做]
    桌边的人都松了口气，又添了一轮咖啡。只有布兰德斯太太把手放在膝上，一动不动地坐着。“等待，”她说，“也是一种选择。”memberOnes_sur_name无言以对。
    ~ outcome = "CHRISTIAN_FRIENDS_WAITED"
- -> END

=== antisemitic_boss ===
莱姆克经理把memberOnes_sur_name叫进办公室，关上了那扇包着软垫的门。他向来规矩，甚至称得上和气。此刻他却只盯着桌上的吸墨垫。
“有些客户问了些问题，”他说，“党在厂里的支部新来的那个人又列了一份名单。从星期一起，你最好到后面的办公室去做事，这对公司比较好。离柜台远一点。暂时的。”
* [请他把话说明白]
    莱姆克摘下眼镜，揉了揉眼睛。“我的意思是，我保护不了你，”他说，“我为此感到羞愧。”这已经比大多数人肯说的要多。可什么也改变不了。
    ~ outcome = "ANTISEMITIC_BOSS_ASKED"
* [一言不发，接受后面的办公室]
    memberOnes_sur_name把一盏台灯和一抽屉卷宗搬进了仓库后面的屋子。走廊里，同事们很客气，也很小心。在后面的办公室里，谁也看不见进进出出的是什么人，总有一天，这会派上用场。
    ~ outcome = "ANTISEMITIC_BOSS_ACCEPTED"
- -> END

=== anticommunist_boss ===
老板去年入了党，如今让人打了一份通知，贴在打卡钟旁边：每位职员须以书面形式声明，本人不属于任何马克思主义组织。办公室主任福格特先生亲自把表格送到memberOnes_sur_name的桌上。
“人人都签，”他说，“我知道你从前是什么人。我不想知道你现在是什么人。”
* [签字：纸上的一句谎话，能让工作继续下去]
    memberOnes_sur_name稳稳地签了名。福格特用吸墨纸压了压墨迹，点点头，像是收下一张收据。签名不过是签名而已。可那支笔，还是比它该有的分量沉。
    ~ outcome = "ANTICOMMUNIST_BOSS_SIGNED"
* [把表格放进抽屉，答应明天再交]
    福格特看了看抽屉，又看了看memberOnes_sur_name。“明天，”他重复了一遍，走开了。到了傍晚，整个办公室都知道谁还没签。明天，总得有个答复。
    ~ outcome = "ANTICOMMUNIST_BOSS_PUT_OFF"
- -> END

=== owens_performance ===
街角的小酒馆里，旗子降下已经好几个星期了，男人们还在为奥运会争个不休。墙上贴着一页画报：美国人杰西·欧文斯冲过终点线，一个星期里拿了四枚金牌。
“不过是天生的怪胎，”党的地方支部的那个人说，声音大得每张桌子都听得见，“这什么也证明不了。”老板擦着杯子。有人朝memberOnes_sur_name瞥了一眼。
* [说：体育场里跑得最快的人，就是体育场里跑得最快的人]
    几个男人笑了起来，老板也笑了。支部的那个人没笑。他喝干杯子，没付钱就走了，老板也由他去。明天，这家酒馆会安静一些。
    ~ outcome = "OWENS_SPOKE"
* [举杯敬卢茨·朗，那位得了第二、向冠军道贺的人]
    为一位德国跳远选手干杯，谁也挑不出毛病。整条吧台的酒杯都举了起来，大家心里都明白，这一杯还敬了什么。支部的那个人也喝了，脸色发酸。
    ~ outcome = "OWENS_TOASTED"
- -> END

=== broken ===
保罗回来了。去年秋天，他们把他从菜园的小棚屋里带走；从那以后音讯全无。如今他站在运河边的老接头地点，就好像时间从未流逝。他瘦了很多。他笑得太快了。
“他们把我放了，”他说，“你们现在在哪儿碰头？还有谁在？”他的双手一刻也停不下来。
* [什么也不告诉他，只以朋友的身份陪他走一段]
    他们沿着河边走，聊他的母亲，聊天气，聊些无关紧要的事。到了桥边，保罗停下脚步。“他们逼我签了个东西，”他说，“我连签的是什么都不知道。”他哭了。今晚，小组就会换掉所有的接头地点。
    ~ outcome = "BROKEN_WALKED_WITH_HIM"
* [趁他还没看见，转身离开，去提醒其他人]
    当天晚上消息就传开了：新的地点，新的时间，谁也不许靠近保罗。这样做是对的，可尝起来像是背叛。
    ~ outcome = "BROKEN_CUT_OFF"
- -> END

=== preventive_measure ===
一名警察巡佐拿着一份1933年以前的名单走上楼来。他很客气，几乎有些无聊。名单上有memberOnes_sur_name的名字，是从前在党里那些年留下的。
“预防措施，”他说，“从今往后，你每个星期一到警察分局报到。谁忘了，我们就上门来接。”
* [像个无害的人那样，每个星期一准时报到]
    分局里一股地板蜡和湿大衣的气味。办事员头也不抬地在卡片上盖了章。每个星期一都要搭上一个钟头和一点自尊，也让他们看到一个毫无隐瞒的人。
    ~ outcome = "PREVENTIVE_MEASURE_REPORTED"
* [在第一个星期一之前，把小组的文件搬出家里]
    当天夜里，文件躺在一辆婴儿车里，盖着毯子，被运到了隔壁街的一个地窖。星期一，巡佐带着一个同事又来了，把每个柜子都打开。他只找到肥皂、面包和去年的日历。
    ~ outcome = "PREVENTIVE_MEASURE_CLEARED"
- -> END

=== jewish_neighbors ===
二楼的魏因贝格一家要走了。自从去年的那些法律颁布，他们就不再是公民了，儿子也到处找不到学徒的位置。他们拿到了去布宜诺斯艾利斯的签证。一个旧货商出价二十马克，要买下整间客厅，连钢琴在内。
魏因贝格太太站在一堆木箱中间。“在这栋楼里住了三十年，”她说，“如今在楼梯上，再没有人肯看我们一眼。”
* [当着全楼人的面，把他们的箱子搬到出租车上]
    院子四周的窗口里，窗帘在晃动。memberOnes_sur_name还是把箱子搬了下去。在出租车旁，魏因贝格先生久久握着递过来的那只手。“我们会写信的，”他说。除此之外，没有一个人下楼来道别。
    ~ outcome = "JEWISH_NEIGHBORS_SEEN_OFF"
* [为那只旧货商想白拿的餐具柜付一个公道的价钱]
    memberOnes_sur_name数出八十马克，这笔钱小组其实也很难省下。魏因贝格太太望着那几张钞票，说不出话来。这些钱够付最后一个月的房租和去汉堡的车票。餐具柜留了下来，放在屋里稍嫌大了些。
    ~ outcome = "JEWISH_NEIGHBORS_PAID"
- -> END

=== aryan_compartment ===
从湖边回城的火车上，包厢里又挤又热。在万湖站，一位上了年纪的女士上了车，拿着一份《犹太评论报》在窗边坐下。一个西装翻领上别着党徽的男人盯着她看了很久。
“这是德国人的包厢，”他终于开口，“到走廊上站着去。”谁也没说话。那位女士慢慢地把报纸折了起来。
* [拿起她的包，陪她一起走到走廊上]
    一路到城里，他们都并肩站在窗边，看着松林向后退去。到了动物园站，那位女士只说了一句：“您不该这么做的。”接着又说：“谢谢。”
    ~ outcome = "COMPARTMENT_STOOD_BY_HER"
* [像其他人一样，望着窗外]
    那位女士站起身，走了出去。男人把腿伸到空出来的座位上。memberOnes_sur_name一路望着松林，眼前却总是她折报纸的那双手。
    ~ outcome = "COMPARTMENT_LOOKED_AWAY"
- -> END

=== polish_church ===
一个工作日的傍晚，教堂里寒冷，几乎空无一人。最后一排长椅上，跪着一个和memberOnes_sur_name年纪相仿的年轻人，外衣上缝着印有紫色P字的黄色标志：他是运河边那座劳工营里的波兰工人。教堂司事正沿着过道朝他走来。
“波兰人不准进来，”他压低嗓子喝道，“你们有你们自己的弥撒。出去。”
* [在他身边跪下，要赶就得赶走两个人]
    司事停住了脚，拿不定主意。memberOnes_sur_name跪着，静静等着。过了一会儿，司事嘟囔着回了圣器室。年轻人做完祷告，低声说了句“Dziękuję”，便消失在夜色里。
    ~ outcome = "POLISH_CHURCH_KNELT"
* [在外面等他，送他回劳工营的方向]
    外面的雪地里，年轻人冷得发抖。两人没有共同的语言，只是并肩走着，一直走到营地围栏前的那个街角。他在那里指了指自己的胸口：“塔德乌什。”memberOnes_sur_name也告诉了他一个名字，真实的那个。
    ~ outcome = "POLISH_CHURCH_WALKED"
- -> END

=== wochenschau ===
街角的电影院仍在空袭警报的间隙里开门，没有暖气，一半座位空着。正片之前放新闻片：头发花白的人民冲锋队员扛着步枪，少年们守在高射炮旁，一位将军讲着近在眼前的转机。黑暗中，memberOnes_sur_name身旁的一个男人笑了一声，短促而苦涩，引座员的手电筒猛地转了过来。
* [也轻轻地笑，让手电筒照不出单独的一张脸]
    第二声笑，接着后排又传来第三声。手电筒无可奈何地从一排晃到另一排，最后灭了。有那么一刻，在黑暗里，整个影院都明白自己在想什么。
    ~ outcome = "WOCHENSCHAU_LAUGHED"
* [一动不动地盯着银幕，直到光移开]
    手电筒停在了memberOnes_sur_name身旁那个男人身上。放映途中，引座员把他带了出去。没有人回头。银幕上，一个姑娘在唱一个士兵回家的歌。
    ~ outcome = "WOCHENSCHAU_KEPT_STILL"
- -> END

=== suicide ===
五楼的阿尔布雷希特夫妇穿上了礼拜天的衣服，而今天是星期二。他们的儿子两个冬天前死在了东线，楼里的每个人都知道，俄国人已经离得多近了。阿尔布雷希特太太给memberOnes_sur_name送来一个纸箱：那块好桌布、咖啡磨，还有她的针线篮。
“我们再也用不着了，”她说，语气十分平静，“我们已经决定了。我们不等那要来的东西。”
* [陪他们坐下，求他们留下来，为了战后的那一天]
    memberOnes_sur_name一直待到天黑，说起春天，说起楼里的孩子们，说起战争结束后的那一天：到那时，总得有人知道怎样把一个家撑下去。阿尔布雷希特太太终于哭了出来。阿尔布雷希特先生把纸箱放回柜子里。“再过一天看看，”他说。
    ~ outcome = "SUICIDE_STAYED_WITH_THEM"
* [收下纸箱，答应今晚再来]
    memberOnes_sur_name八点钟又来了，半夜又来了一次，每次都一直敲门，直到阿尔布雷希特太太来开。“你可真是个犟脾气，”她隔着门缝说。第二天早上，阿尔布雷希特夫妇还在，那个纸箱也还放在门厅里。
    ~ outcome = "SUICIDE_CAME_BACK"
- -> END
