// メンバーと同じアパートに住む年老いたユダヤ人夫婦が、財産目録を出すよう命じられる。移送の一歩手前だ。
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

シュパンダウで、memberOnes_full_nameの上の階にフリートレンダー夫妻が住んでいる。九月から二人はコートに黄色い星をつけている。先週からは、グルーネヴァルト駅から移送の列車が出ている。昨日、役人が用紙を持ってきた。持ち物をすべて、スプーン一本に至るまで書き出せというのだ。その用紙が何を意味するのか、アパートの誰もが知っている。
夕方、フリートレンダー夫人が手紙と写真の入った靴箱を抱えて階段を下りてきた。それ以外には、何も頼まなかった。
* [シュパンダウの神父に、二人をかくまってくれるよう頼む]
    ~ outcome = 0
    神父は口を挟まずに耳を傾け、それからハーフェル川のほとりに夏の家を持つ信徒の名を挙げる。「春までには書類が要るでしょう」と彼は言う。「戸籍役場に、私に借りのある職員が一人います」二晩後、上の階の部屋は暗くなっている。フリートレンダー夫妻はスーツケースを一つずつ持ち、コートから星を外して出ていった。
* [頼まれたとおり、箱を守る]
    ~ outcome = 1
    memberOnes_sur_nameは箱を床板の下に隠す。一週間後、上の階の部屋の扉には紙の封印が貼られる。階段で二人の名を口にする者は誰もいない。memberOnes_sur_nameは箱の蓋の裏に、二人の名前を日付とともに書きつける。
- -> END
