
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

土曜の朝、パンを買いに出た{members_sur_name}は、街が変わってしまったことに気づく。角にあるカウフマンの小間物店の前に、褐色シャツの若い男が二人立っている。ショーウィンドウには「ドイツ人よ、自らを守れ！ユダヤ人から買うな！」というビラが斜めに貼られ、ガラスには誰かが黄色いペンキでダビデの星を描いている。
{is_jewish: {members_sur_name}はカウフマンさんをリュケ通りのシナゴーグで知っている。今朝、{members_sur_name}の家族は子どもたちを家から出さないと決めた。|{members_sur_name}は十一年前からカウフマンさんの店でボタンや糸を買っている。彼は一張羅の背広を着てカウンターの向こうに立ち、まっすぐ前を見ている。}
人々は足を緩め、眺め、そして通り過ぎていく。買い物袋を提げた女性が戸口でためらうと、見張りの一人が彼女の写真を撮る。

* [皆と同じように通り過ぎる]
    -> past
* [店に入り、黒い糸を一巻き買う]
    -> inside

=== past ===
{members_sur_name}はそのままパン屋へ向かう。パンは何の味もしない。帰り道、小間物店のウィンドウは暗く、真昼だというのに扉には鍵がかかっている。
-> after

=== inside ===
「ドイツ人はここでは買わない」と見張りは言い、戸口に立ちはだかる。
* [「どこで買おうと私の勝手だ」と言って押しのける]
    -> pushed
* [引き返し、月曜日に中庭から出直す]
    月曜の朝、{members_sur_name}は裏口を叩く。カウフマンさんは扉を少しだけ開けて糸を一巻き売り、小声で言う。「ありがとう。でも、もう来ないでください。あなたの身が危ない」
    -> after

=== pushed ===
見張りが突き返す。{members_sur_name}は戸枠にぶつかり、カウフマンさんが店の中へ引き入れるまでに、長靴が二度あばらを蹴る。彼は鍵を閉め、黙って水を一杯差し出す。ガラスの向こうで、見張りが手帳に何かを書きつけている。
~ injured_after_scene = 1
-> after

=== after ===
夜、ラジオは行動が規律正しく行われたと伝える。一週間後、ユダヤ人の公務員を職から追う法律が出る。
-> END
