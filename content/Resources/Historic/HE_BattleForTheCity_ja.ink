
VAR members_sur_name = ""
VAR members_last_name = ""
VAR members_full_name = ""
VAR members_gender = ""
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = ""
VAR member_is_black = false
VAR member_is_homosexual = false
VAR is_jewish = false
VAR arrested_after_scene = 0
VAR injured_after_scene = 0
VAR reason_for_arrest = ""
VAR heat_multiplicator = 0
VAR narrativeOutcome = ""

月曜日から、東の方で雷のような音が鳴りやまない。夜になると郊外の空が明滅する。もう一枚きりになった新聞は、オーデル川の戦線は持ちこたえていると書く。
給水ポンプのある角で、体に合わない大きな軍服を着た十五歳ほどの少年が泣いている。彼は対戦車擲弾筒を運河に投げ捨てたのだ。隣の通りでは、首に札を下げた兵士が街灯に吊るされている。「私は祖国を守るには臆病すぎた」
少年が{members_sur_name}を見る。通りの向こうでは、腕章をつけた巡察隊が身分証を調べている。

* [少年を地下室に連れて行き、石炭の陰に隠す]
    -> hide
* [死んだ兵士から札をむしり取る]
    -> sign
* [足早に通り過ぎる]
    -> walk

=== hide ===
{members_sur_name}は少年の袖をつかみ、中庭の扉から引き入れる。地下室で少年は軍服の上着を脱ぎ、{members_sur_name}はそれを石炭の奥深くに押し込む。巡察隊は建物の前を通り過ぎていく。あとで少年は、名前はヴェルナーで、母親はリヒテンベルクに住んでいると話す。
-> after

=== sign ===
厚紙が乾いた音を立てて裂ける。{members_sur_name}はそれを側溝に投げ捨てる。窓から誰かが叫び、巡察隊が振り向く。将校が駆け寄って{members_sur_name}の襟首をつかみ、拳銃の台尻で一度殴りつけ、手帳に名前を書き込む。「後でだ」と彼は言う。「今は時間がない。だが、後でだ」
~ arrested_after_scene = 1
~ injured_after_scene = 1
~ reason_for_arrest = "戦意の破壊"
~ heat_multiplicator = 2
-> after

=== walk ===
{members_sur_name}は振り返らずに歩き続ける。背後で巡察隊が角に着く。叫び声が上がり、そして何も聞こえなくなる。
-> after

=== after ===
週の終わり、最初のソ連軍の砲弾が都心に落ちる。人々は地下室へ降り、そのままそこにとどまる。
-> END
