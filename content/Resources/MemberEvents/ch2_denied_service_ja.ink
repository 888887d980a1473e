// オリンピックが終わると張り紙が戻ってくる。ユダヤ人のメンバーが、グループが長年集まってきたカフェで断られる。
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

オリンピックのあいだ、張り紙は店のウィンドウから消えていた。閉会式から二週間たつと、それが戻ってきた。オラーニエン通りのカフェで、memberOnes_full_nameを十年来知っている給仕が床に目を落としたまま、もうお出しすることはできないのだと言う。
グループはテーブルについたまま、memberOnes_sur_nameがどうするのかを待っている。
* [全員で立ち上がり、memberOnes_sur_nameと一緒に店を出る]
    ~ outcome = 0
    皆そろって店を出る。給仕は顔を上げない。カフェの客は誰も何も言わず、後に続く者もいない。
* [これからは地下室で集まる]
    ~ outcome = 1
    「どのみち、あそこのほうが安全だ」と誰かが言う。memberOnes_sur_nameはうなずくが、その晩はほとんど口を開かない。
- -> END
