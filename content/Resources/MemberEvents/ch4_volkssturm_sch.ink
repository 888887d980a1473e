// 战争的最后一个冬天，一名成员被征召进人民冲锋队。
VAR member_event = ""
VAR date = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_name接到了征召令：十六岁到六十岁的男人，星期天一律到豪普特街的学校报到，编入人民冲锋队。每人发一个袖标，每三个人发一支步枪，还有城边一条要挖的壕沟。
“我不会在最后一个月为他们死在沟里。”memberOnes_sur_name说。屋里人人都知道军事法庭会怎样处置逃兵。谁也没说出口。
* [把memberOnes_sur_name藏到舍讷贝格的菜园小屋里]
    ~ outcome = 0
    ~ narrativeOutcome = "OPEN_HIDEOUT_SCHOENEBERG"
    小屋里有一个炉子和一个放土豆的地窖。星期六夜里，memberOnes_sur_name带着一条毯子和两本书搬了进去。从此小组给{memberOnes_gender == "female": 她|他}送饭，对邻居什么也不打听。
* [memberOnes_sur_name去报到，等机会溜走]
    ~ outcome = 1
    星期天，memberOnes_sur_name带着齐全的证件去了学校。直到冬天结束，小组再也没有听到{memberOnes_gender == "female": 她|他}的消息。
- -> END
