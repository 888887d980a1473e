// グループの活動のかたわらにあるプレイヤーキャラクター自身の日々。出来事ごとに一つの分岐。
VAR player_event = ""
VAR memberOnes_sur_name = ""
VAR memberOnes_last_name = ""
VAR memberOnes_full_name = ""
VAR memberOnes_gender = ""
VAR memberTwos_full_name = ""
VAR outcome = ""
VAR narrativeOutcome = ""

{
- player_event == "FEEL_WATCHED": -> feel_watched
- player_event == "ANTICOMMUNIST_NEIGHBOR": -> anticommunist_neighbor
- player_event == "DISCUSSION_WITH_FORMER_SOCIAL_DEMOCRATE": -> former_social_democrat
- player_event == "NEIGHBOR_CAMP": -> neighbor_camp
- player_event == "JOURNALIST_HANDLER": -> journalist_handler
- player_event == "NEW_IDENTITY": -> new_identity
- player_event == "WINTERHILFSWERK": -> winter_relief
- player_event == "WAGE_CUT": -> wage_cut
- player_event == "THE_RELATIVES": -> the_relatives
- player_event == "THE_NEIGHBOR": -> the_neighbor
- player_event == "LAST_LINE_OF_DEFENSE": -> last_line
}
-> END

=== feel_watched ===
三日続けて、同じ男が集合住宅の向かいに立っている。コートの前に広げた新聞を、彼は一度も読んでいない。memberOnes_sur_nameが門の下から出ると、男は新聞をたたみ、二十歩ほど後ろをついて来る。
* [中庭を二つ抜けて裏口へ出る、長い回り道に男を連れ出す]
    一時間かかった。二つ目の中庭でmemberOnes_sur_nameは洗濯場の戸口に滑り込み、再び通りが見えたとき、あのコートは消えていた。今夜、誰のもとにも訪問者は来ない。
    ~ outcome = "FEEL_WATCHED_SHOOK_OFF"
* [ごく普通の一日を過ごす。パン屋、路面電車、仕事]
    memberOnes_sur_nameはパンを買い、電車で職場へ行き、六時に帰宅する。男はずっとついて来て、停留所で何かを書きとめた。書けばいい。見るべきものは何もなかった。
    ~ outcome = "FEEL_WATCHED_ORDINARY_DAY"
- -> END

=== anticommunist_neighbor ===
階段でmemberOnes_sur_nameは三階のプットカマー氏に出くわす。近ごろ彼は平日にも従軍勲章をつけている。手すりに片手を置いて、彼は立ち止まった。
「ようやく街からアカどもを一掃してくれる」と彼は言う。「この建物のどの扉を叩けばいいか、わしは知っているぞ」
* [天気の話でもされたかのように、朝の挨拶を返す]
    「おはようございます、プットカマーさん」彼は一瞬長く見つめ、それからうなずいて下りていく。ビラは今夜のうちに部屋から運び出さなければならない。
    ~ outcome = "NEIGHBOR_GREETED"
* [何も言わず、彼の横をすり抜けて階段を上る]
    memberOnes_sur_nameは歩き続ける。背後で老人が叫ぶ。「やましいところがなければ、黙っていることなど何もないはずだ！」踊り場で、どこかの扉がそっと閉まった。
    ~ outcome = "NEIGHBOR_IGNORED"
- -> END

=== former_social_democrat ===
九年間、党の集会でmemberOnes_sur_nameの隣に座っていたヴィリーが、党員手帳を返上した。市民農園で、自分の豆を見つめながら彼はそう言う。
「子どもが三人いるんだ、memberOnes_sur_name。うちの通りでは男たちが部屋から引きずり出された。もう何もかも終わりにする」
* [その気持ちはわかる、扉はいつでも開いていると伝える]
    ヴィリーは顔を上げずにうなずく。別れ際、彼はmemberOnes_sur_nameの空っぽの手に豆の袋を押しつける。「ほかのみんなに」と言い、それきり何も言わない。
    ~ outcome = "FRIEND_DOOR_OPEN"
* [グループのためにひとつだけ預かってほしいと頼む。トランク一つ、それだけ]
    ヴィリーは長いあいだ黙っている。「うちでは駄目だ」とようやく言う。「二度と頼まないでくれ」彼は怯えている。それでも、友であることに変わりはない。
    ~ outcome = "FRIEND_REFUSED"
- -> END

=== neighbor_camp ===
裏棟のリントナー氏が戻ってきた。四週間前、工場の門で連行されたのだ。今は中庭の日なたに座っている。痩せこけ、帽子を目深にかぶって。テンペルホーフのコロンビア・ハウスにいたのだと誰かが言う。本人は何も語らない。
* [彼の扉の前にパンと少しの煙草を置いておく]
    翌朝、パンはなくなっていて、段の上に紙切れが一枚あった。「ありがとう。入ってこないで」memberOnes_sur_nameは理解する。誰が彼を訪ねるか、見張られているのだ。
    ~ outcome = "NEIGHBOR_CAMP_BREAD"
* [しばらくは裏棟に近づかないでおく]
    それが賢明だ。それでも、溺れている人の横を通り過ぎるような気がする。memberOnes_sur_nameは距離を置き、彼の顔を忘れない。
    ~ outcome = "NEIGHBOR_CAMP_AWAY"
- -> END

=== journalist_handler ===
街はオリンピックのために顔を洗っている。公園の看板は消え、ショーウィンドウは輝いている。クーダムのカフェで、アメリカ人の記者がmemberOnes_sur_nameに道を尋ね、それから声を落として、ここの人々が本当はどう暮らしているのかと訊く。二つ離れたテーブルでは、彼を案内してきた省の礼儀正しい若い男が、あまりにも熱心に耳を澄ませている。
* [どの新聞も報じない逮捕のことを、小声で話す]
    記者は何も書きとめない。ただ聞いている。memberOnes_sur_nameが店を出ると、省の若い男も立ち上がる。角のところで彼はあきらめた。たぶん。
    ~ outcome = "JOURNALIST_TOLD"
* [きれいな通りを褒めて立ち去る]
    「美しい街です」とmemberOnes_sur_nameは両方のテーブルに聞こえる声で言う。記者の表情が閉ざされる。尋ねてくれたただ一人の人は、見せられたものを書くだろう。
    ~ outcome = "JOURNALIST_PRAISED"
- -> END

=== new_identity ===
ノイケルンの奥の部屋で、何も訊かない彫版師が書類を並べる。住民登録票、労働手帳、そして記録簿が焼けてしまった教区の出生証明書。そこに書かれた名前はmemberTwos_full_nameだ。
「今日からあなたは別の土地で生まれた」と彼は言う。「寝言でも言えるまで覚えなさい。もう一つの名前は忘れること。奴らが探しているのはそっちだ」
* [新しい名前を三度、声に出して言う]
    memberOnes_sur_nameはその名を口にする。三度目には、ほとんど誰かの名前のように響いた。古い名前は古い書類とともにストーブへ消える。これからグループが知るのはmemberTwos_full_nameだけだ。
    ~ outcome = "NEW_IDENTITY_TAKEN"
- -> END

=== winter_relief ===
通りの角で、冬季救済事業の募金係が赤い缶を鳴らしている。その横には街区指導員が手帳を持って立ち、誰が寄付し、誰が素通りするかを書きつけている。memberOnes_sur_nameの前を行く女性は、コートに黄色い星をつけている。彼女には寄付が許されず、気づかれずに通り過ぎることも許されない。
* [指導員の目の前で、缶に硬貨を一枚入れる]
    硬貨が鳴る。指導員はうなずいて書く。グループに必要だったはずの十ペニヒが、目をつけられないために消えた。
    ~ outcome = "WINTER_RELIEF_GAVE"
* [女性に会釈して、そのまま歩き続ける]
    指導員の鉛筆が止まる。memberOnes_sur_nameは角に着くまで、背中に彼の視線を感じていた。女性は顔を上げなかった。
    ~ outcome = "WINTER_RELIEF_REFUSED"
- -> END

=== wage_cut ===
事務所長が職員を集める。戦争遂行のため、今後は残業代が支払われず、クリスマス手当も廃止されるという。異議のある者は労働戦線の職場代表に申し立てればよい、と。
* [戦争遂行はいつまで続くのかと、丁寧に尋ねる]
    部屋が静まりかえる。「必要なだけだ」と所長は言い、メモ帳に名前を一つ書く。あとで同僚が二人、勇敢な人か愚かな人を見るような目でmemberOnes_sur_nameを見た。
    ~ outcome = "WAGE_CUT_ASKED"
* [何も言わず、皆と同じように名簿に署名する]
    memberOnes_sur_nameは署名する。家賃に回す金が減り、グループに回す金も減る。けれど名簿の名前は四十のうちの一つで、誰も覚えてはいない。
    ~ outcome = "WAGE_CUT_SIGNED"
- -> END

=== the_relatives ===
いとこのエルナが二人の娘と手押し車を連れて戸口に立っている。モアビットの住まいが夜の空襲で焼けたのだ。残った持ち物はすべて車の上にあり、いちばん上には、居間に飾っていた総統の肖像が丁寧に包まれて載っている。
* [三人を迎え入れ、隠しておくべきものを地下室へ移す]
    娘たちはmemberOnes_sur_nameのベッドで眠り、エルナはソファで眠る。肖像は壁に掛けられた。地下室のじゃがいもの陰には、グループが失ってはならないものがある。
    ~ outcome = "RELATIVES_TAKEN_IN"
* [下の階の隣人のところに居場所を見つけてやる]
    エルナは傷つき、それを口にする。けれど部屋は、あるべき姿のままだ。隣人は煙草二箱で三人を引き受けてくれた。
    ~ outcome = "RELATIVES_SENT_ON"
- -> END

=== the_neighbor ===
地下の防空壕で、バケツと蝋燭のあいだに、四階のゾンマー夫人がmemberOnes_sur_nameと並んで座っている。天井が揺れる。彼女の息子は秋から東部戦線で行方不明だ。次の爆弾が近くに落ちると、彼女はささやく。「もうすぐ終わるのよね？　もうすぐ終わるって言ってちょうだい」
* [小声で答える。ええ、もうすぐ。ラジオの言うような終わり方ではないけれど]
    暗がりの中で、彼女はmemberOnes_sur_nameの手を握りしめ、何も言わない。朝になると、何も話さなかったかのように、スープを一皿戸口に届けてくれた。
    ~ outcome = "NEIGHBOR_TRUTH"
* [持ちこたえてと言い、今はそんな話をするときではないと告げる]
    彼女はうなずき、手を離す。三つ隣の席には防空監視員が座っている。それもまた、やさしさなのかもしれない。
    ~ outcome = "NEIGHBOR_CAREFUL"
- -> END

=== last_line ===
表棟の少年ハインツ、十五歳が、ぶかぶかの制服を着て門の下に立っている。腕章と対戦車擲弾発射器を渡されて、彼はそれを熱いもののように抱えている。明日は橋のたもとで塹壕を掘ることになっている。「臆病者は吊るされるんだ」と彼は言う。「駅で一人吊るされた」
* [武器は地下室に隠して、お母さんのところへ帰れと言う]
    彼は長いあいだmemberOnes_sur_nameを見つめる。それから武器を抱えて地下室の階段を下りていく。翌朝、橋には少年が一人足りない。
    ~ outcome = "BOY_SENT_HOME"
* [朝のためのパンを渡し、彼を絞首台へ送りかねないことは何も言わない]
    彼はその場でパンを食べる。まだ子どもなのだ。memberOnes_sur_nameは橋へ向かう彼を見送り、そのことが頭から離れない。
    ~ outcome = "BOY_WENT"
- -> END
