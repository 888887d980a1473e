
VAR members_sur_name = ""
VAR members_last_name = ""
VAR members_full_name = ""
VAR members_gender = ""
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = ""
VAR member_is_black = false
VAR member_is_homosexual = false
VAR is_jewish = false
VAR arrested_after_scene = 0
VAR injured_after_scene = 0
VAR reason_for_arrest = ""
VAR heat_multiplicator = 0
VAR narrativeOutcome = ""

一个月来，城里的犹太人被迫佩戴黄星。星期四傍晚，{members_sur_name}看见住在三楼的布卢门塔尔夫妇各提一只箱子走下楼梯，楼梯间里站着一个拿着名单的警察。
布卢门塔尔太太把一件大衣缝进了另一件大衣的衬里。她丈夫抱着他们的毯子，卷好，用绳子捆着。他向{members_sur_name}点点头，仿佛只是在一个寻常的早晨相遇。
{is_jewish: {members_sur_name}家里还没有收到通知。楼里没有人知道，下一份名单上会是谁的名字。|邻居们都站在自家门后。已经有人在向看门人打听那套房子了。}

* [帮布卢门塔尔太太把箱子提到街上]
    -> carry
* [跟着队伍，看他们被带到哪里去]
    -> follow

=== carry ===
警察允许{members_sur_name}把箱子提到楼门口。在路边，布卢门塔尔太太接过箱子，把一个小包塞进{members_sur_name}手里：她在美国的儿子们的照片。“替我们保管着，”她说，“等我们来信。”
-> after

=== follow ===
他们被带到莱韦措街的犹太会堂，星期六晚上又在雨中被押着步行到格鲁内瓦尔德车站。{members_sur_name}走在街的另一边。
* [在车站前折返，趁还没有人注意]
    从桥上，{members_sur_name}看见货运站、长长的列车，还有提着箱子登车的人们。然后大门关上了。
    -> after
* [走到大门前，问一名看守列车开往哪里]
    看守盯着{members_sur_name}看了很久。“往东，再往东，”他说，“你也想跟着去？”一个穿皮大衣的男人走过来，拿走{members_sur_name}的证件，记下了名字。
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "在格鲁内瓦尔德车站妨碍警察行动"
    ~ heat_multiplicator = 4
    -> after

=== after ===
列车载着一千人在黑暗中开走了。布卢门塔尔家的门被贴上纸条、盖上印章封了起来。几个星期后，他们的家具在院子里被拍卖。没有信来。
-> END
