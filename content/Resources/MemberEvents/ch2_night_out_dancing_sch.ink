// 1936年夏天：城里满是外国客人，一名成员想痛痛快快听一晚摇摆乐。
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

选帝侯大街的每扇窗户都挂着奥运会的旗子，咖啡馆里放着一年前还会被叫作“堕落”的音乐。memberOnes_full_name受邀去弗里德里希斯海因的一家舞厅，那里的乐队一过十点就照着美国唱片演奏。
“就一个晚上，”memberOnes_sur_name说，“我想忘掉我们在害怕。”
* [大家一起去]
    ~ outcome = 0
    舞池里挤满了穿着肥大裤子、披着借来外套的年轻人。没有人行举手礼。整整两个钟头，小组的人只是跳舞。
* [让memberOnes_sur_name一个人去，其他人在外面望风]
    ~ outcome = 1
    凌晨一点，memberOnes_sur_name出来了，脸颊通红，笑个不停。这一回，回家的路显得格外短。
- -> END
