// 一名成员希望小组去参加抗议，反对一家工人报纸被查封。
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

memberOnes_full_name听说，一家被查封的报纸的印刷工人星期天要站到原来的印刷厂门口。“二十个人，也许三十个。要是我们去了，他们就知道自己不是孤零零的。”
{leaflets > 0: 地下室里还剩{leaflets}份传单。|已经没有传单可发了。}
* [大家都去，由memberOnes_sur_name带头]
    ~ outcome = 0
    ~ narrativeOutcome = "JOIN_PUBLIC_PROTEST"
    警察在街对面给人群拍照，然后挥着警棍把人群驱散。memberOnes_sur_name肿着膝盖一瘸一拐地回家，一路把脸背向相机；可不是每个人都想到了这一点。
* [这次不去了]
    ~ outcome = 1
    星期一的报纸对这次抗议只字未提。
- -> END
