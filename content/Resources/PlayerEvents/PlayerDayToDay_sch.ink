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
