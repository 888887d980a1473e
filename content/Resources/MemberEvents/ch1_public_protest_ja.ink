// メンバーの一人が、労働者新聞の廃刊に抗議する集まりにグループで行こうと言う。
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

memberOnes_full_nameの話では、廃刊になった新聞の印刷工たちが、日曜日にもとの印刷所の前に立つという。「二十人、もしかしたら三十人。私たちが行けば、自分たちだけじゃないとわかってもらえる」
{leaflets > 0: 地下室にはまだビラが{leaflets}枚残っている。|配るビラはもう一枚も残っていない。}
* [全員で行き、memberOnes_sur_nameが先頭に立つ]
    ~ outcome = 0
    ~ narrativeOutcome = "JOIN_PUBLIC_PROTEST"
    警官たちは通りの向こうから群衆を写真に収め、それから警棒で追い散らす。memberOnes_sur_nameは腫れた膝で足を引きずり、カメラから顔を背けたまま家に帰る。だが、そこまで気が回った者ばかりではなかった。
* [今回は行かない]
    ~ outcome = 1
    月曜日の新聞は、抗議のことに一言も触れていない。
- -> END
