// 怖くなったメンバーが、もう戻ってこない。グループはそれを他人の口から聞く。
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

memberOnes_full_nameの椅子は空いたままだ。隣人が伝言を持ってくる。memberOnes_sur_nameは田舎の親戚のところへ行ったので、誰も手紙をよこさないでほしい、という。
怖くなったのかもしれない。誰かが嗅ぎ回っているのかもしれない。どちらなのか、部屋にいる誰にもわからない。
* [ビラと謄写版を別の地下室へ移す]
    ~ outcome = 0
    二晩と、借りてきた手押し車が要った。新しい地下室は湿っぽいが、そこにはmemberOnes_sur_nameを知る者はいない。
* [memberOnes_sur_nameを信じ、これまでどおり続ける]
    ~ outcome = 1
    「何年も前からの付き合いじゃないか」と誰かが言う。皆うなずくが、その週ぐっすり眠れた者は一人もいない。
- -> END
