// 1944年から45年、戦争最後の冬のグループの指導者の拘留：七月のヒトラー暗殺未遂後の一斉逮捕、レールター通りの独房監獄、空襲、そして収容所。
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

七月のヒトラー暗殺未遂以来、ゲシュタポは一度でもその記録に載ったことのある者を片っ端から逮捕している。彼らはパン屋の前の行列からmemberOnes_full_nameを引き抜き、焼け落ちた家々の並ぶ通りを抜けて、レールター通りの独房監獄へ連れていく。
房は将校、外交官、労働組合員、聖職者でいっぱいだ。夜になるとサイレンが鳴り響き、看守たちは防空壕へ走り、囚人たちは鍵をかけられたまま残される。
{timesPlayerWasArrested == 4: 最初、彼らは質問すらしない。調書はもう十分に分厚い。}
{timesPlayerWasArrested > 0 && timesPlayerWasArrested < 4: 係官は前回のことで、memberOnes_sur_nameの顔を覚えている。}

尋問は、窓に板が打ちつけられた部屋で行われる。{memberTwos_full_name != "":係官はmemberTwos_full_nameについて知りたがる。|係官は名前を求める。}

* [黙って、終わりまでの日を数える] -> silence
* [裏の取れる話をする。空襲で焼け出されたこと、新しい住所、瓦礫の片づけの仕事] -> cover
* {has_hideout} [隠れ家の住所を教える。今週そこには誰もいない] -> hideout
* {has_workshop} [工房と印刷機を差し出す] -> workshop

=== silence ===
memberOnes_sur_nameは何も言わない。
{timesPlayerWasArrested >= 2: -> file}
彼らはmemberOnes_sur_nameを殴り、それからこの件を忘れてしまったかのようになる。役所には今、ほかに心配事が山ほどあるのだ。二週間後、看守が扉の鍵を開け、memberOnes_sur_nameが足を引きずって出ていくのを黙って見送る。
~ consequence = "INJURED"
~ weeksSpentInPrison = 2
-> END

=== cover ===
{timesPlayerWasArrested >= 2: -> file}
memberOnes_sur_nameは焼けた家のこと、新しい部屋のこと、瓦礫の片づけのことを話す。街の記録の半分は灰になっている。この話に反論できる者はいない。
{timesPlayerWasArrested > 0:
    彼らがあきらめるまでに二週間かかる。
    ~ weeksSpentInPrison = 2
- else:
    一週間後、彼らはあきらめる。
    ~ weeksSpentInPrison = 1
}
~ consequence = "GOT_FREE"
-> END

=== hideout ===
~ close_hideout = "true"
memberOnes_sur_nameは隠れ家を明かす。今週そこには誰もいない。だがこの最後の冬、乾いた地下室は一つ一つが人の命に値する。
三日後、memberOnes_sur_nameは煙の匂いのする街へ放り出される。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== workshop ===
~ close_workshop = "true"
memberOnes_sur_nameは工房の場所を話す。係官はメモを取り、年老いた警官を二人、封印に向かわせる。
一週間後、memberOnes_sur_nameは釈放される。グループ最後の印刷機は失われた。
~ consequence = "GOT_FREE"
~ weeksSpentInPrison = 1
-> END

=== file ===
係官はもう何も尋ねない。これまでの逮捕歴を読み上げ、ファイルを閉じる。
「保護拘禁だ」と彼は言う。「収容所にはまだ空きがある。それとも、ここで民族裁判所を待つか」
* [何が来ても耐え、仲間の名前は胸にしまっておく] -> camp
* [何にも署名せず、房にとどまる] -> shot

=== camp ===
memberOnes_sur_nameは貨車で{memberOnes_gender == "female":ラーフェンスブリュック|ザクセンハウゼン}へ送られる。グループにはそれきり何の知らせもない。memberOnes_sur_nameが戦争の終わりを生きて迎えられるのか、グループの誰にも分からない。
グループにとって、これが終わりだ。memberOnes_sur_nameがいなければ、誰も糸をまとめておけない。
~ consequence = "CONCENTRATION_CAMP"
-> END

=== shot ===
memberOnes_sur_nameは房にとどまり、何にも署名しない。
夜の空襲で、爆弾が監獄の棟を直撃する。看守たちは防空壕の中、房には鍵がかかったままだ。朝、中庭で死者の名前が読み上げられ、その中にmemberOnes_sur_nameの名前もある。
グループはもう一度だけ、黙って集まる。それから一人ずつ家へ帰っていく。
~ consequence = "KILLED"
-> END
