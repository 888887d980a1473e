// 1941年秋、ベルリンのユダヤ人の移送が始まった頃のグループの指導者の拘留：ゲシュタポ、モアビット未決拘置所、民族裁判所、プレッツェンゼー、そして収容所。
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR has_hideout = false
VAR has_workshop = false
VAR timesPlayerWasArrested = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

彼らは朝の五時にやって来る。同じ建物のユダヤ人家族を連れに来るのと同じ時刻だ。その家族たちは一人一つずつトランクを持たされ、集合場所へ、そこからグルーネヴァルト駅の列車へと連れていかれる。今回、彼らは一階上まで上がってきて、memberOnes_full_nameを連れ去る。
夕方には、memberOnes_sur_nameはモアビット未決拘置所の房にいる。壁の向こうで誰かが、ゆっくりと一文字ずつ壁を叩き、新入りは誰かと尋ねてくる。
{timesPlayerWasArrested > 0: 翌日やって来たゲシュタポの係官は、memberOnes_sur_nameの調書を小脇に抱えている。今ではずいぶん分厚い。}

係官は民族裁判所のことを、そしてその判決が執行されるプレッツェンゼーのことを話す。{memberTwos_full_name != "":それからmemberTwos_full_nameについて尋ねる。|それから名前を求める。}

* [何をされても黙っている] -> silence
* [裏の取れる話をする。軍需工場での仕事、配給切符、近所の人たち] -> cover
* {has_hideout} [隠れ家の住所を教える。今週そこには誰もいない] -> hideout
* {has_workshop} [工房と印刷機を差し出す] -> workshop

=== silence ===
memberOnes_sur_nameは何も言わない。
{timesPlayerWasArrested >= 2: -> file}
尋問は何日も続く。終わったとき、memberOnes_sur_nameは片方の耳がよく聞こえなくなり、杖をついて歩くようになっている。事件は証拠不十分で打ち切られる。今のところは。
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_nameは工場の夜勤のこと、職長のこと、毎月受け取る配給切符のことを話す。職長は人手を一人でも失いたくなく、ゲシュタポにもそう言う。
{timesPlayerWasArrested > 0:
    それでも、memberOnes_sur_nameは二週間留め置かれる。
    ~ weeksSpentInPrison = 2
- else:
    一週間後、memberOnes_sur_nameは工場へ送り返される。
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_nameは隠れ家を明かす。今週そこには誰もいない。隠れていた人々は数日前に別の場所へ移った。それでもグループは一つの場所を失った。この冬、人の命をつなぐのは、まさにそういう場所なのだ。
三日後、memberOnes_sur_nameは釈放されるが、誰の目もまともに見られない。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_nameは工房の場所を話す。印刷機と原紙はバンで運び去られる。
一週間後、memberOnes_sur_nameは釈放される。これからグループが書くビラは、すべて手で書き写すしかない。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
係官は、memberOnes_sur_nameについて手にしているものをすべて並べてみせる。これまでの逮捕歴、近所の人々の供述、指紋のついたビラ。
「保護拘禁だ」と彼は言う。「あるいは民族裁判所。こちらにとっては大した違いはない」
* [何が来ても耐え、仲間の名前は胸にしまっておく] -> camp
* [彼らと彼らの戦争をどう思っているか、面と向かって言ってやる] -> shot

=== camp ===
命令書はその日のうちに署名される。memberOnes_sur_nameは{memberOnes_gender == "female":ラーフェンスブリュック女性収容所|ザクセンハウゼン}へ送られる。グループがそれを知るのは数週間後、印刷済みの定型の手紙を受け取った親族からだ。
グループにとって、これが終わりだ。memberOnes_sur_nameがいなければ、誰も糸をまとめておけない。
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
民族裁判所は一時間もかけずにこの件を片づける。判決は死刑。罪名は大逆の準備。
プレッツェンゼーで、memberOnes_sur_nameは一通だけ手紙を書くことを許される。短い手紙で、誰の名前も出てこない。それが家族のもとに届くのは処刑の後、費用の請求書と一緒にだ。
グループはもう一度だけ黙って集まり、その手紙を読む。それから一人ずつ家へ帰っていく。
~ consequence = "KILLED"
-> END
