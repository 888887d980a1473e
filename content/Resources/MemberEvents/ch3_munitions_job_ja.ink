// 労働局がメンバーを信管工場に送る。そこでは強制労働者が働かされている。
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

労働局からの手紙は短い。memberOnes_full_nameは月曜日にヴァイセンゼーの信管工場へ出頭すること。交代制で、一日十時間。男たちは前線にいて、砲弾を詰めるのは女たちの仕事だ。
「隣の作業場には外国人がいる」とmemberOnes_sur_nameは言う。「ポーランドから連れてこられた女の人や女の子たちで、十六歳にもならない子もいる。私たちと話すことは禁じられている。石炭置き場の裏のバラックで寝ているんだ」
* [仕事に就き、彼女たちと話す手立てを探す]
    ~ outcome = 0
    二週目、memberOnes_sur_nameは洗面所の窓枠にパンを半分置いておく。翌日、そこには名前と片言のドイツ語が書かれた紙切れが残されていた。
* [仕事に就き、目立たないようにする]
    ~ outcome = 1
    memberOnes_sur_nameは一日十時間信管を数え、口もきけないほど疲れて帰ってくる。集まりではストーブのそばに座り、ほとんど何も言わない。
- -> END
