// オリンピックのあいだ、扇動紙の掲示ケースは空になっている。メンバーは、その理由を訪問客に知らせたい。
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

memberOnes_full_nameが夕刊を小脇に抱えて入ってくる。「ウィーン通りの角のガラスケース、見た？　空っぽだった。駅のそばのもだ」オリンピックが始まってから、あの反ユダヤ主義の扇動紙は、誰でも読めるようにガラスケースに貼り出されることがなくなった。公園のベンチからユダヤ人を締め出していた札も、七月のうちにねじを外して取り払われた。
「客のために街を掃除したんだ」とmemberOnes_sur_nameは言う。「二週間もすれば、全部元どおりになる。何を見せてもらえずにいるのか、誰かが訪問客に教えるべきだ」
* [外国からの客に宛てて手紙を書く]
    ~ outcome = 0
    ~ narrativeOutcome = "KEIN_STURMER"
    memberOnes_sur_nameは夜通し、平易な英語と丁寧なフランス語で書きつづける。空のケースに何が貼られていたのか、客が来る前に誰が街から連れ去られたのか。手紙はオリンピックのプログラムに挟まれ、動物園駅近くのホテルのロビーに置かれる。
* [客が帰るまで待つ]
    ~ outcome = 1
    「二週間だ」と誰かが言う。「そのあとは、通りの監視がもっと厳しくなる」memberOnes_sur_nameは新聞をたたみ、その話を二度と持ち出さない。
- -> END
