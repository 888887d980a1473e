// グループの休みの夜や午後。余暇の行動ごとに一場面ずつ。危険は小さく、最初のメンバーにだけ降りかかる。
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

{
- player_event == "HAVE_A_PARTY": -> party_1933
- player_event == "HAVE_A_PARTY_VARIATION_01": -> party_1941
- player_event == "VISIT_A_MUSEUM": -> museum
- player_event == "GO_DANCING": -> ballroom
- player_event == "ME_MOKKA_EFTI_CLUB": -> swing_club
- player_event == "ORGANIZE_A_CHRISTMAS_PARTY": -> christmas_1944
- player_event == "CELEBRATE_PEACE": -> peace
- else: -> quiet_evening
}

=== party_1933 ===
奥の部屋での誕生祝い。砂糖の足りないケーキに、シュナップスが一本、四曲しか弾けないアコーディオン。memberOnes_full_nameが何週間ぶりかで笑う。

十一時ごろ、誰かが扉を叩く。三月から上着に党のバッジをつけている管理人だ。

* [扉を開け、一杯どうかと招き入れる（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        管理人は二杯飲み、調子外れに一緒に歌い、満足して寝に帰る。一緒に飲んだ隣人は、告げ口などしないものだ。
        -> finish("SUCCESS", "rec_party_caretaker_won;")
    - else:
        管理人は飲みながら、あたりを見回す。棚の本を、人々の顔を。翌日、彼は家主のおかみに、あの人たちは誰だったのかと尋ねる。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_caretaker_curious;")
    }
* [明かりを消し、彼が立ち去るまで息をひそめる（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        管理人はもう一度叩き、何かぶつぶつ言いながら足を引きずって去っていく。暗闇の中で誰かがくすくす笑いだし、やがて皆が笑いだす。
        -> finish("SUCCESS", "rec_party_quiet;")
    - else:
        管理人は階段じゅうが目を覚ますまで叩きつづけ、住まいの平穏を乱したという書き置きを残していく。夜はそこでお開きだ。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_party_spoilt;")
    }

=== party_1941 ===
窓には灯火管制の覆いが掛けられ、本物のコーヒーがある。いくら払ったのか、誰も口にしない。memberOnes_full_nameがごく小さな音でレコードをかける。

曲の途中で、サイレンが鳴りはじめる。

* [アパートの住人たちと一緒に防空壕へ下りる（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        地下室でも、夜はそのまま続く。コーヒーは魔法瓶に移し、歌は声に出さず口ずさむだけにする。
        -> finish("SUCCESS", "rec_party_shelter;")
    - else:
        防空監視員は地下室にいる全員に名前を尋ね、memberOnes_sur_nameがこのアパートの住人ではないことを書き留める。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_party_shelter;")
    }
* [上に残り、誤報だと信じる（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS1:
        誤報だった。あとになって、誰もあの曲を覚えてはいないだろう。覚えているのは、この夜ばかりは誰も怖がっていなかったということだけだ。
        -> finish("SUCCESS", "rec_party_upstairs;")
    - else:
        誤報ではなかった。通りで窓ガラスが砕け、memberOnes_sur_nameはその破片で傷を負う。
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_party_raid;")
    }

=== museum ===
古い絵に囲まれて過ごす日曜の午後。近代絵画の部屋では、壁のフックがいくつか空いている。小さな札には、作品は「展示替えのため」撤去されたとある。

memberOnes_full_nameは空のフックの前に長いあいだ立ち止まっている。監視員がじっと見ている。

* [絵がどこへ行ったのか、監視員に尋ねる（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        年老いた監視員はあたりを見回してから、ある収蔵庫の名をささやく。自分もそこへ運ぶのを手伝った、いい気持ちはしなかった、と。
        -> finish("SUCCESS", "rec_museum_guard;")
    - else:
        監視員の顔がこわばる。「民族に必要な芸術は展示されます」彼はmemberOnes_sur_nameの後について、出口までやって来る。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_museum_guard_cold;")
    }
* [何も言わずに、古い巨匠たちの部屋へ進む]
    部屋の静けさは、いつもと同じように心に効いてくる。帰り道、街の騒がしさが少しだけ和らいだように思える。
    -> finish("SUCCESS", "rec_museum_quiet;")

=== ballroom ===
古いダンスホールには今も専属のバンドがいて、文句が出ないかぎり好きな曲を演奏している。memberOnes_full_nameはシャツが背中に張りつくまで踊る。

真夜中近く、突撃隊の一団が入ってきてバーのそばに立ち、踊る人々を眺める。

* [彼らなどいないかのように踊りつづける（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        バンドがワルツに切り替えると、隊員たちは興味をなくして出ていく。フロアはまた人で埋まる。
        -> finish("SUCCESS", "rec_ballroom_danced;")
    - else:
        一人がmemberOnes_sur_nameの名前を尋ね、「あとのために」と書き留める。楽しい気分はどこかへ消えてしまった。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_ballroom_noticed;")
    }
* [質問が始まる前に、厨房から抜け出す（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS1:
        料理人が黙って裏口を開けておいてくれる。夜は暖かく、音楽が通りの先までmemberOnes_sur_nameを追ってくる。
        -> finish("SUCCESS", "rec_ballroom_left;")
    - else:
        裏口には鍵がかかっている。memberOnes_sur_nameは結局バーの前を通るしかなく、出口までずっと視線を感じつづける。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_ballroom_spoilt;")
    }

=== swing_club ===
金曜の夜、フリードリヒ通りの大きなカフェ。オリンピックの外国人客がスウィングを連れ戻し、この数週間、バンドはそれを堂々と演奏している。memberOnes_full_nameは、決まりごとなど何もないかのように踊る。

壁際のテーブルで、灰色の背広の男が一晩じゅう踊る人々を眺め、メモを取っている。

* [近づいて火を貸し、音楽の話をする（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS1:
        ただの退屈な男だった。曲名を書き留めているだけの事務員だ。あとでクラリネット奏者が、memberOnes_sur_nameの手にレコードを一枚握らせてくれる。
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        男は丁寧に答え、memberOnes_sur_nameの名前を尋ねる。あの手帳は、曲のためのものではなかった。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_swing_informer;")
    }
* [ダンスフロアの人混みに紛れる（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        二百人の踊り手の中では、顔一つなど無に等しい。演奏が終わると、クラリネット奏者がレコードを人混みに投げ、memberOnes_sur_nameがそれを受け止める。
        -> finish("SUCCESS", "rec_swing_record;")
    - else:
        灰色の男はもう十分に見ていた。出口で、ドアマンが身分証明書を求める。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "rec_swing_checked;")
    }

=== christmas_1944 ===
ろうそくが四本、チョコレートが少し、そしてツリーといっても、バケツに挿した松の枝だ。memberOnes_full_nameが古い本から物語を一つ読み上げる。ラジオからは、誰かが聞きたいと思うような言葉は何も出てこないからだ。

外で、その夜最初のサイレンが鳴りはじめる。

* [ろうそくを地下室へ持って下り、そこで祝う（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        地下室は寒くて混み合っているが、アパートの子どもたちが一緒に歌ってくれる。一晩だけ、戦争はどこか別の場所にある。
        -> finish("SUCCESS", "rec_christmas_cellar;")
    - else:
        混み合った地下室で、誰かが、なぜmemberOnes_sur_nameは何年も前に禁じられた本を読んでいるのかと尋ねる。
        ~ mission_event_1 = "SEEN_1"
        -> finish("SUCCESS", "rec_christmas_cellar;")
    }
* [上の階で、ろうそくのそばに残る（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS1:
        爆撃機は別の地区の上空を通り過ぎていく。ろうそくは燃え尽きる。これが戦争最後の冬になること――誰もが願っているそのことを、誰も口に出そうとしない。
        -> finish("SUCCESS", "rec_christmas_upstairs;")
    - else:
        隣の通りに落ちた爆弾の爆風で、窓が吹き飛ぶ。memberOnes_sur_nameはろうそくをかばい、ガラスで傷を負う。
        ~ mission_event_1 = "INJURED_1"
        -> finish("FAIL", "rec_christmas_raid;")
    }

=== peace ===
砲声がやんだ。公園で、砲弾の穴と、薪にするために切られた木の切り株のあいだに、生き残った者たちが集まる。やせ細り、呆然として。

memberOnes_full_nameは名前の一覧を持ってきた。その中には、ここにいない人たちの名前もある。

* [名前を読み上げる]
    一人ずつ。名前を一つ読むたびに沈黙が訪れ、誰もそれを埋めようとしない。最後に誰かが言う。私たちはまだここにいる。始まりとしては、それで足りるとしなければならない。
    -> finish("SUCCESS", "rec_peace_names;")
* [一覧はしまっておき、ただ一緒に日なたに座る]
    誰もあまり話さない。日差しは暖かく、十二年ぶりに、誰も肩越しに後ろを振り返らない。
    -> finish("SUCCESS", "rec_peace_sun;")

=== quiet_evening ===
予定のない夜。memberOnes_full_nameは立ち寄った人のために料理をし、グループのこと以外なら何でも話題になる。
* [早めに寝る]
    -> finish("SUCCESS", "rec_quiet;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
-> END
