// 一名害怕了的成员没有再回来。小组是从别人那里听说的。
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

memberOnes_full_name的椅子一直空着。一个邻居捎来口信：memberOnes_sur_name去乡下亲戚家了，请谁也不要给{memberOnes_gender == "female": 她|他}写信。
也许是害怕了。也许是有人一直在打听。屋里谁也说不清是哪一种。
* [把传单和油印机搬到另一个地下室]
    ~ outcome = 0
    花了两个晚上，还借了一辆手推车。新的地下室很潮湿，但那里没有人认识memberOnes_sur_name。
* [相信memberOnes_sur_name，一切照旧]
    ~ outcome = 1
    “我们认识好多年了。”有人说。其他人都点头同意，可那一个星期谁也没睡好。
- -> END
