// 小组的休闲晚上和下午，每个休闲行动一个场景；风险很小，只落在第一名成员身上。
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR memberTwos_political_view = ""
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR FLEE_CHANCE1 = 0
VAR HIDE_CHANCE1 = 0
VAR ENFORCE_CHANCE1 = 0
VAR CONVINCE_CHANCE1 = 0
VAR BRIBE_CHANCE1 = 0
VAR THREATEN_CHANCE1 = 0
VAR FLEE_SUCCESS1 = false
VAR FLEE_SUCCESS2 = false
VAR HIDE_SUCCESS1 = false
VAR HIDE_SUCCESS2 = false
VAR ENFORCE_SUCCESS1 = false
VAR ENFORCE_SUCCESS2 = false
VAR CONVINCE_SUCCESS1 = false
VAR CONVINCE_SUCCESS2 = false
VAR BRIBE_SUCCESS1 = false
VAR BRIBE_SUCCESS2 = false
VAR THREATEN_SUCCESS1 = false
VAR THREATEN_SUCCESS2 = false
VAR outcome = ""
VAR mission_outcome = ""
VAR mission_event_1 = "NONE"
VAR mission_event_2 = "NONE"
VAR mission_event_3 = "NONE"
VAR mission_event_4 = "NONE"
VAR mission_event_5 = "NONE"
VAR mission_event_6 = "NONE"
VAR mission_event_7 = "NONE"
VAR mission_event_8 = "NONE"
VAR mission_event_9 = "NONE"
VAR narrativeOutcome = ""

{
- player_event == "HAVE_A_PARTY": -> party_1933
- player_event == "HAVE_A_PARTY_VARIATION_01": -> party_1941
- player_event == "VISIT_A_MUSEUM": -> museum
- player_event == "GO_DANCING": -> ballroom
- player_event == "ME_MOKKA_EFTI_CLUB": -> swing_club
- player_event == "ORGANIZE_A_CHRISTMAS_PARTY": -> christmas_1944
- player_event == "CELEBRATE_PEACE": -> peace
- else: -> quiet_evening
}

=== party_1933 ===
后屋里过生日：一个糖放得太少的蛋糕，一瓶烧酒，一架只会拉四首曲子的手风琴。memberOnes_full_name几个星期来第一次笑了。

十一点左右，有人敲门。是楼里的管理员，从三月起，他的外套上就别着党徽。

* [开门，请他进来喝一杯（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        他喝了两杯，跟着荒腔走板地唱了几句，心满意足地回去睡觉了。跟你喝过酒的邻居，不会去告发你。
        -> finish("SUCCESS", "rec_party_caretaker_won;")
    - else:
        他一边喝，一边四下打量：看架子上的书，看一张张脸。第二天，他去问房东太太，那些人是谁。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_caretaker_curious;")
    }
* [关掉灯，不出声，等他走（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        他又敲了一遍，嘟囔几句，拖着脚步走了。黑暗里有人先憋不住笑出声来，接着大家都笑了。
        -> finish("SUCCESS", "rec_party_quiet;")
    - else:
        他一直敲到整个楼梯间的人都醒了，还留下一张纸条，说这里扰乱了楼里的安宁。这个晚上就这么完了。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_party_spoilt;")
    }

=== party_1941 ===
窗户都遮得严严实实，还有真正的咖啡，花了一个谁也不提的价钱买来的。memberOnes_full_name把唱片放得很轻很轻。

一首歌放到一半，警报响了。

* [跟全楼的人一起下防空洞（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        到了地下室，晚会照样继续：咖啡倒进保温瓶，歌不唱出来，只轻轻地哼。
        -> finish("SUCCESS", "rec_party_shelter;")
    - else:
        防空督导员挨个问地下室里每个人的名字，还记下了memberOnes_sur_name不住在这栋楼里。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_shelter;")
    }
* [留在楼上，相信这是一场虚惊（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS1:
        果然是虚惊一场。后来谁也不会记得那首歌，只记得有那么一回，谁都没有害怕。
        -> finish("SUCCESS", "rec_party_upstairs;")
    - else:
        这不是虚惊。街上一扇窗户炸裂了，memberOnes_sur_name被玻璃划伤。
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_party_raid;")
    }

=== museum ===
星期天下午，在古老的画作中间度过。现代绘画的展厅里，墙上有几只挂钩空着；一张小卡片上写着，作品已“因调整陈列”撤下。

memberOnes_full_name在一只空挂钩前站了很久。一个看守一直盯着这边。

* [问看守那些画到哪里去了（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        老看守看看四周，然后低声说出一个库房的名字，还说那些画是他亲手帮着搬过去的，他心里并不情愿。
        -> finish("SUCCESS", "rec_museum_guard;")
    - else:
        看守的脸一下子绷紧了。“人民需要的艺术，自然会展出。”他一直跟着memberOnes_sur_name走到出口。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_museum_guard_cold;")
    }
* [接着往前走，去看古代大师的画，什么也不说]
    展厅里的寂静一如既往地起了作用。回家的路上，城市似乎没那么吵了。
    -> finish("SUCCESS", "rec_museum_quiet;")

=== ballroom ===
老舞厅里还是那支乐队，只要没人抱怨，乐队就照旧想奏什么就奏什么。memberOnes_full_name一直跳到衬衫贴在了背上。

快到半夜时，一伙冲锋队员走进来，站在吧台边，打量着跳舞的人。

* [接着跳，就当他们不在（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        乐队换成了一支华尔兹，冲锋队员觉得没意思，就走了。舞池里又挤满了人。
        -> finish("SUCCESS", "rec_ballroom_danced;")
    - else:
        其中一个问了memberOnes_sur_name的名字，记了下来，说是“留着以后用”。兴致一扫而光。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_ballroom_noticed;")
    }
* [趁他们还没开始盘问，从厨房溜走（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS1:
        厨师一声不响地扶着后门。夜晚很暖和，音乐一路跟着memberOnes_sur_name走到街上。
        -> finish("SUCCESS", "rec_ballroom_left;")
    - else:
        后门锁着。memberOnes_sur_name最后还是只能从吧台前走过，一直到门口都觉得背后有目光盯着。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_ballroom_spoilt;")
    }

=== swing_club ===
星期五晚上，腓特烈大街上的那家大咖啡馆。奥运会的外国客人把摇摆乐又带了回来，这几个星期，乐队公开地演奏它。memberOnes_full_name跳起舞来，好像根本没有任何规矩。

靠墙的一张桌子旁，一个穿灰西装的男人整晚都在看跳舞的人，还做着笔记。

* [走过去给他点支烟，聊聊音乐（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        原来他只是个无趣的人，一个记歌名的小职员。后来，单簧管手把一张唱片塞到memberOnes_sur_name手里，当作礼物。
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        他客客气气地回答，又问memberOnes_sur_name叫什么名字。那个本子记的不是歌。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_swing_informer;")
    }
* [钻进舞池的人群里（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        两百个跳舞的人当中，一张脸算不了什么。乐队停下来时，单簧管手把一张唱片扔进人群，memberOnes_sur_name接住了。
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        穿灰衣服的人看得够多了。在门口，一个看门人要查身份证件。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_swing_checked;")
    }

=== christmas_1944 ===
四支蜡烛，一点巧克力，还有一棵树——其实是插在水桶里的一根松枝。memberOnes_full_name从一本旧书里念了一个故事，因为收音机里没有一句话是谁想听的。

外面，这一夜的第一阵警报响了。

* [把蜡烛带到地下室，在那里过节（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        地下室又冷又挤，但楼里的孩子们也跟着一起唱。有这么一个晚上，战争好像在别的地方。
        -> finish("SUCCESS", "rec_christmas_cellar;")
    - else:
        在拥挤的地下室里，有人问memberOnes_sur_name为什么在读一本好几年前就被禁了的书。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_christmas_cellar;")
    }
* [留在楼上，守着蜡烛（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS1:
        轰炸机从另一个区的上空飞过去了。蜡烛燃尽了，谁也不愿说出人人都在盼望的事：这是战争的最后一个冬天。
        -> finish("SUCCESS", "rec_christmas_upstairs;")
    - else:
        隔壁街上一颗炸弹的气浪把窗户震碎了。memberOnes_sur_name护住蜡烛，被玻璃划伤了。
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_christmas_raid;")
    }

=== peace ===
枪炮声停了。公园里，在弹坑和砍去当柴烧的树桩之间，活下来的人们聚在一起，消瘦而茫然。

memberOnes_full_name带来了一份名单。有些名字属于那些不在这里的人。

* [把名字念出来]
    一个接一个。每念完一个名字，都有一阵沉默，谁也不去打破。最后有人说：我们还在。作为开始，这就得够了。
    -> finish("SUCCESS", "rec_peace_names;")
* [把名单收好，大家只是一起坐在阳光里]
    谁都没怎么说话。阳光很暖，十二年来第一次，没有人回头张望。
    -> finish("SUCCESS", "rec_peace_sun;")

=== quiet_evening ===
一个没有安排的晚上。memberOnes_full_name给来串门的人做饭，大家什么都聊，就是不聊小组。
* [早点睡觉]
    -> finish("SUCCESS", "rec_quiet;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
-> END
