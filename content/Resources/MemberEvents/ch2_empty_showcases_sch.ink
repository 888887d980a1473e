// 奥运会期间，那份仇恨小报的橱窗空空如也；一名成员想让来访者知道这是为什么。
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
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_name胳膊底下夹着晚报走进来。“你们看见维也纳街街角那个玻璃橱窗了吗？空的。火车站旁边那个也是。”奥运会开幕以来，那份反犹煽动小报不再贴在玻璃橱窗里供路人阅读；那些不许犹太人坐公园长椅的牌子，七月里也被拧下来了。
“他们为客人把城市打扫干净了，”memberOnes_sur_name说，“两个星期以后，一切都会回来。总得有人告诉来访的人，有什么是不让他们看见的。”
* [给外国客人写信]
    ~ outcome = 0
    ~ narrativeOutcome = "KEIN_STURMER"
    memberOnes_sur_name写了一整夜，用的是简单的英语和字斟句酌的法语：那些空橱窗里原来贴着什么，客人到来之前又有谁被从街上带走了。这些信夹在奥运会的节目单里，留在动物园附近各家旅馆的大堂。
* [等客人走了再说]
    ~ outcome = 1
    “两个星期，”有人说，“然后他们会把街道盯得更紧。”memberOnes_sur_name把报纸折起来收好，再也没提这件事。
- -> END
