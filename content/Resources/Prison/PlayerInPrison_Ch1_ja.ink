// 1933年、グループの指導者の拘留：突撃隊員が廊下に立つアレクサンダー広場の警察本部の地下と、オラニエンブルクの最初の収容所。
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
// The chapter's week of the arrest: protective custody by decree from week 6 (6 March 1933),
// the camp at Oranienburg from week 9 (27 March 1933), when it had opened.
VAR week = 0
VAR close_hideout = ""
VAR close_workshop = ""
VAR consequence = ""
VAR weeksSpentInPrison = 0
VAR narrativeOutcome = ""

車のドアが乱暴に閉まり、金網の向こうを街が流れていく。アレクサンダー広場で、memberOnes_full_nameは赤煉瓦の警察本部の地下へ連れていかれる。房はどこも満員だ。共産党員、社会民主党員、唇の切れた労働組合員、「間違った」新聞を売っていた少年。廊下には褐色シャツの男たちが立っているが、誰も彼らを追い払おうとしない。
{timesPlayerWasArrested > 0: 受付の巡査部長は名前を尋ねるまでもない。「また来たのか」と言って、書きつける。}

夜、memberOnes_sur_nameは上の階へ呼び出される。ランプと机、そして一言残らず書き取る男。{memberTwos_full_name != "":男は机に写真を置く。写っているのはmemberTwos_full_nameだ。「この顔を知っているな」|「名前だ」と男は言う。「お前たちのビラを刷っているのは誰だ」}

* [黙っている。名前もひとつも、通りの名もひとつも言わない] -> silence
* [裏の取れる話をする。仕事のシフト、下宿のおかみ、映画館で過ごした夜] -> cover
* {has_hideout} [隠れ家の住所を教える。今週そこには誰もいない] -> hideout
* {has_workshop} [工房と印刷機を差し出す] -> workshop

=== silence ===
memberOnes_sur_nameはランプを見つめ、何も言わない。
{timesPlayerWasArrested >= 2: -> file}
彼らは朝まで続ける。ようやく手が止まったとき、memberOnes_sur_nameはまっすぐ立つこともできず、隣の房の医師が裂いたシャツで肋骨を縛ってくれる。
二週間後、扉が開く。ここでは何も起きなかったという書類に署名をして、そのまま通りへ出る。路面電車はいつも通り走っている。
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_nameはゆっくりと、三度、いつも同じように話す。遅番の仕事、時刻を誓って証言できる下宿のおかみ、バビロン座で観た映画。警官が一人、確かめに行く。おかみは手を震わせながらも、言うべきことを寸分違わず言ってくれる。
{timesPlayerWasArrested > 0:
    今回は、その話が通るまでに時間がかかる。二週間後、memberOnes_sur_nameは警告と、前より分厚くなった調書とともに通りへ戻る。
    ~ weeksSpentInPrison = 2
- else:
    一週間後、memberOnes_sur_nameは警告と一冊の調書とともに通りへ戻る。
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_nameは通りの名と番地を告げる。今週そこには誰もいない。グループは別の地下室を探さねばならず、そこに隠れていた人々は新しい誰かを信じなければならない。
机の男はそれを書き留め、初めて笑みを見せる。三日後、memberOnes_sur_nameは釈放される。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_nameは奥の部屋と印刷機のことを話す。その晩には扉が封印され、中庭で紙が燃やされる。
このときばかりは、机の男も約束を守る。一週間後、memberOnes_sur_nameは看守の前を通って外へ出る。グループはタイプライター一台から出直すしかない。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
{week >= 6:
    今回、机の上にはmemberOnes_full_nameと書かれたファイルがあり、その横には記入済みの用紙が置かれている。保護拘禁、期限なし。この件が裁判にかけられることは決してない。
    {week >= 9:
        「オラニエンブルクだ」と机の男が言う。「古い醸造所なら空きがある」
    - else:
        「市内にはもう空きがない」と机の男が言う。「おまえは街の外の刑務所へ行く」
    }
- else:
    今回、机の上にはmemberOnes_full_nameと書かれたファイルがある。「三度目だな」と机の男が言う。「もうここから出ることはない」。判事のことも裁判のことも、誰も口にしない。
}
* [何が来ても耐え、仲間の名前は胸にしまっておく] -> camp
* [中庭でトラックに積み込むとき、門へ向かって走る] -> shot

=== camp ===
{week >= 9:
    夜明け、トラックがmemberOnes_sur_nameと二十人ほどの人々を乗せて北へ、街の外のオラニエンブルク収容所へ向かう。数週間後、こっそり持ち出されたメモが届く。鉛筆で書かれた数行。どの名前も、まだ守られている。
- else:
    夜明け、窓のない車がmemberOnes_sur_nameと数人を乗せて街の外へ向かう。行き先の刑務所の名前は誰も教えてくれない。数週間後、こっそり持ち出されたメモが届く。鉛筆で書かれた数行。どの名前も、まだ守られている。
}
グループにとって、これが終わりだ。memberOnes_sur_nameがいなければ、誰も糸をまとめておけない。
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
門はトラックのために開いている。memberOnes_sur_nameは走り出す。
公式の通知には「逃亡を図ったため射殺」と書かれるだろう。一度も走らなかった多くの人についても、同じことが書かれてきた。家族は最後にmemberOnes_sur_nameと会うことも許されない。
グループはもう一度だけ、奥の部屋に黙って集まる。それから一人ずつ家へ帰っていく。
~ consequence = "KILLED"
-> END
