// 1936年、オリンピックの夏のグループの指導者の拘留：プリンツ・アルブレヒト通り8番地のゲシュタポ本部地下の留置場と、新設のザクセンハウゼン収容所。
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

ウンター・デン・リンデンのどの窓からも旗が下がっている。街はオリンピックの客たちに、いちばんよい顔を見せている。プリンツ・アルブレヒト通りへ曲がっていく車に目を留める者はいない。ゲシュタポ本部の地下で、memberOnes_full_nameは両腕を広げたほどの幅しかない房に閉じ込められる。
{timesPlayerWasArrested > 0: 昼にやって来た係官は、すでにファイルを手にしている。memberOnes_sur_nameの名前は、前回からそこに載っている。}

上の階の、天井の高い部屋。建物が接収される前は美術学校の教室だった場所だ。仕立てのいい背広の男が煙草を勧める。{memberTwos_full_name != "":男はmemberTwos_full_nameという名前を口にし、黙って待つ。|「一人でやっているわけではないことは分かっている」と男は言い、黙って待つ。}

* [黙ったまま、煙草には手を触れない] -> silence
* [裏の取れる話をする。外国人客であふれるホテルの厨房での仕事] -> cover
* {has_hideout} [隠れ家の住所を教える。今週そこには誰もいない] -> hideout
* {has_workshop} [工房と印刷機を差し出す] -> workshop

=== silence ===
memberOnes_sur_nameは何も言わない。背広の男が部屋を出ていき、代わりに別の男たちが入ってくる。
{timesPlayerWasArrested >= 2: -> file}
二週間後、memberOnes_sur_nameは釈放される。世界が見ているあいだ、街は平穏に見えなければならないのだ。八月の暑さの中、memberOnes_sur_nameはあざを隠すために長袖を着る。
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_nameはホテルの厨房の話をする。シフトのこと、三か国語で怒鳴る料理長のこと。彼らはホテルに電話をかける。オリンピックのさなかに厨房へ警察を入れたくない料理長は、一言一句を裏づけてくれる。
{timesPlayerWasArrested > 0:
    今回は、話が通るまでに二週間も留め置かれる。
    ~ weeksSpentInPrison = 2
- else:
    一週間後、房の扉が開く。
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_nameは隠れ家の住所を教える。今週そこには誰もいない。グループには別の場所が必要になり、そこに匿われていた人々は新しい協力者を信じなければならない。
背広の男は、同僚同士で話がまとまったかのようにうなずく。三日後、memberOnes_sur_nameは外に出て、見物客の人波の中にいる。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_nameは工房と印刷機のことを話す。その晩、印刷機はトラックに積まれ、インクは側溝に流される。
一週間後、memberOnes_sur_nameは釈放される。グループが再び何かを刷れるようになるまで、長い時間がかかるだろう。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
机の上には記入済みの用紙がある。保護拘禁、期限なし。この件が裁判にかけられることはない。
「ザクセンハウゼンだ」と背広の男が言う。「街の北の新しい収容所だよ。建てるのに人手が要る」
* [何が来ても耐え、仲間の名前は胸にしまっておく] -> camp
* [中庭へ下りる階段で振りほどいて逃げる] -> shot

=== camp ===
幌のかかったトラックが、memberOnes_sur_nameを北のザクセンハウゼンへ運ぶ。そこでは囚人たちが森を切り開き、自分たちが閉じ込められるバラックを建てている。オリンピックは終わるが、そのことを一行でも書く新聞はない。
グループにとって、これが終わりだ。memberOnes_sur_nameがいなければ、誰も糸をまとめておけない。
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
中庭へ下りる階段で、memberOnes_sur_nameは腕を振りほどく。
ゲシュタポの通知には、転落、事故とある。グループの誰もそれを信じない。家族のもとには封をされた棺と、ひっそり埋葬せよという命令が届く。
グループはもう一度だけ、黙って集まる。それから一人ずつ家へ帰っていく。
~ consequence = "KILLED"
-> END
