// 一名订了婚的成员想结婚，小组琢磨着一场婚礼对大家意味着什么。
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

memberOnes_full_name把一张印好的请柬放在桌上：在新克尔恩的户籍登记处结婚，之后在一家小酒馆的后屋办个小小的喜宴。“你们都来。每一个人都来，我是认真的。”
有人问，其他客人知不知道小组在做什么。memberOnes_sur_name盯着请柬看了很久。
* [去参加，喜宴上不谈政治]
    ~ outcome = 0
    ~ narrativeOutcome = "GET_MARRIED"
    那是一个美好的夜晚。有几个钟头，谁也不用压低声音说话，拉手风琴的人每一首老歌都会拉。
* [劝对方悄悄办婚礼，小组的人不去]
    ~ outcome = 1
    “那我就不请你们了。”memberOnes_sur_name说。大家都走了，那张请柬还留在桌上。
- -> END
