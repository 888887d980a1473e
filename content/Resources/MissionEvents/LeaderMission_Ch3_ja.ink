// 一九四一年から四二年にかけての冬のリーダーの任務：休暇列車で、ユダヤ人の一家を南へ送り届ける。
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberOnes_political_view = ""
VAR memberTwos_sur_name = ""
VAR memberTwos_last_name = ""
VAR memberTwos_full_name = ""
VAR memberTwos_gender = ""
VAR memberTwos_political_view = ""
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR FLEE_CHANCE1 = 0
VAR HIDE_CHANCE1 = 0
VAR ENFORCE_CHANCE1 = 0
VAR CONVINCE_CHANCE1 = 0
VAR BRIBE_CHANCE1 = 0
VAR THREATEN_CHANCE1 = 0
VAR FLEE_SUCCESS1 = false
VAR FLEE_SUCCESS2 = false
VAR HIDE_SUCCESS1 = false
VAR HIDE_SUCCESS2 = false
VAR ENFORCE_SUCCESS1 = false
VAR ENFORCE_SUCCESS2 = false
VAR CONVINCE_SUCCESS1 = false
VAR CONVINCE_SUCCESS2 = false
VAR BRIBE_SUCCESS1 = false
VAR BRIBE_SUCCESS2 = false
VAR THREATEN_SUCCESS1 = false
VAR THREATEN_SUCCESS2 = false
VAR outcome = ""
VAR mission_outcome = ""
VAR mission_event_1 = "NONE"
VAR mission_event_2 = "NONE"
VAR mission_event_3 = "NONE"
VAR mission_event_4 = "NONE"
VAR mission_event_5 = "NONE"
VAR mission_event_6 = "NONE"
VAR mission_event_7 = "NONE"
VAR mission_event_8 = "NONE"
VAR mission_event_9 = "NONE"
VAR narrativeOutcome = ""

十月から、グルーネヴァルト駅を列車が出ていく。乗せられた人々は戻ってこない。ユダヤ人はもはや、国を出ることさえ許されていない。

レヴィン夫人と二人の子どもは偽造書類を持っている。ボーデン湖近くの親戚のもとへ南下する、国防軍将校の家族だという書類だ。出来はいい。だが、二度目に見られたら持ちこたえられない。

memberOnes_full_nameは休暇中の上等兵の灰色の軍服を着て、一家のスーツケースを提げている。{memberTwos_sur_name != "": memberTwos_sur_nameは二つ先のコンパートメントに座り、必要とあらば騒ぎを起こす手はずになっている。}休暇列車は兵士と煙草の煙と、くたびれた冗談でいっぱいだ。

ライプツィヒを過ぎたところで、コンパートメントの扉が開く。野戦憲兵の書類検査だ。

* [書類を渡し、前線の話をする（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        曹長には、memberOnes_sur_nameが所属しているふりをしているのと同じ師団に兄弟がいた。寒さやぬかるみや食事の話をしているうちに、曹長は書類を読みもせずに判を押す。
        -> south
    - else:
        曹長は書類を二度読み返す。「次の駅で確認する」電報の返事が来る前に、memberOnes_sur_nameは一家を連れてホーフで列車を降りる。一家はもうしばらく、ベルリンで身を隠さなければならない。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [旅行命令書に紙幣を一枚挟む（{BRIBE_CHANCE1} %）]
    {
    - BRIBE_SUCCESS1:
        紙幣は消え、判が押され、曹長はご婦人に楽しい休暇をと言う。
        -> south
    - else:
        曹長は金を突き返す。「俺の機嫌がよくて助かったな、上等兵」命令書は取り上げられ、次の駅で一家は震えながらmemberOnes_sur_nameと一緒に降りる。命令書に書かれた名前は、今では憲兵のポケットの中だ。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch3_passage_turned_back;")
    }
* [騒ぎの合図を送り、一家を食堂車へ連れていく（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        どこかで窓ガラスが割れ、兵士たちが怒鳴る。巡察隊は反対の方向へ走っていく。彼らが戻ってくるころには、一家は将校の妻たちに混じって食堂車に座っており、もう誰も何も尋ねない。
        -> south
    - else:
        騒ぎが起きるのが遅すぎた。巡察隊は空のコンパートメントと、頭文字の合わないスーツケースを見つける。次の駅で全員が降ろされ、memberOnes_sur_nameと一家はホームの人混みに紛れる。
        {memberTwos_sur_name != "":
            ~ mission_event_1 = "SEEN_2"
        - else:
            ~ mission_event_1 = "SEEN_1"
        }
        -> finish("FAIL", "ch3_passage_turned_back;")
    }

= south
灰色の朝、列車は湖に近い小さな町に停まる。最後の道のりは夜、徒歩で行く。畑を越え、国境になっている小川を渡るのだ。地元の案内人が、納屋のそばで待っていると約束していた。

案内人はいない。代わりに遠くで、国境警備隊の明かりがフェンス沿いに動いている。

* [明かりが戻ってくる前に、すぐ連れて渡る（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS2:
        小川は凍るように冷たく、浅い。向こう岸に着いても、スイスの農夫が戸を開けてくれるまで、子どもたちは口をきくことができない。memberOnes_sur_nameは夜明け前に一人で引き返す。
    - else:
        一家は渡りきるが、警備隊が水音を聞きつける。memberOnes_sur_nameは明かりを自分のほうへ引きつけ、凍った畑を走り抜け、フェンスの杭にぶつかって倒れる。
        ~ mission_event_1 = "INJURED_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")
* [警備隊が通り過ぎるまで納屋で待つ（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS2:
        一同は干し草の中に身を伏せ、子どもたちは一枚のコートにくるまって、犬が通り過ぎていくのを聞いている。夜明けの一時間前、案内人が結局やって来て、一家を引き受けてくれる。
    - else:
        犬が納屋の前で止まる。一家は暗闇の中を小川へ走り、無事に渡りきる。memberOnes_sur_nameは一瞬明かりに捉えられ、背後に国境警備兵の叫び声を聞きながら、森を抜けて逃げる。
        ~ mission_event_1 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch3_passage_crossed;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    三週間後、スイスから絵はがきが届く。湖の絵に、ひとことだけ。「みな無事」
- else:
    書類はストーブで燃やされる。南への新しい道を探さなければならないが、時間は週を追うごとに少なくなっていく。
}
-> END
