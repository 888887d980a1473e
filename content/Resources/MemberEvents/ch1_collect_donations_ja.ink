// 最初の集まり：メンバーの一人が募金缶を持ってアパートを回ろうと申し出る。
// ランナーのタグ規則がすべてここに出てくる。ひとまとまりのタグは、ランナーが読む最後の行に置く。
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

{date}。奥の部屋のストーブはすっかり冷え、皆コートを着たまま座っている。memberOnes_full_nameは、昔ビスケットが入っていたブリキの缶を持ってきた。
「うちのアパートの人が、みんなあいつらの味方というわけじゃない」と{memberOnes_gender == "female": 彼女|彼}は言う。「三階のカミンスキーさんは、ローゼンバウムさんの息子さんが連れていかれたとき泣いていた。一人から小銭を少しずつ。それと、署名はしないけれど手は貸してくれる人たちの名前も」 #0 #als0 #alv60_40 #el1 #sf0 #fmHb0.5 #ani0
* [memberOnes_sur_nameに缶を持って回ってもらう]
    ~ outcome = 0
    一週間後、memberOnes_sur_nameはテーブルの上で硬貨を数える。紙を買うには十分で、少し余るほどだ。何に使う金なのか、尋ねた者は一人もいなかった。 #sa1
* [金より先に、名前を集める]
    ~ outcome = 1
    memberOnes_sur_nameは折りたたんだメモを持って戻ってくる。テンペルホーフの路面電車の車掌で、耳にしたことを伝えてくれる人だという。「私たちの誰かと会いたいそうだ。ただし一人だけと」 #1 #sm0 #fmCi1
* [近所の人を信じるのはまだ早い]
    ~ outcome = 2
    memberOnes_sur_nameは黙って缶を鞄に戻す。表の通りを、褐色シャツの男たちを満載したトラックがゆっくりと通り過ぎていく。 #fmOt
- -> END
