// 一九三六年夏のリーダーの任務：オリンピックのテレビ映像にメッセージを差し込む。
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

一九三六年夏。オリンピックは街を旗と外国語の声で満たし、中継車がスタジアムの映像を公共のテレビ室へ送っている。人々は列をなして画面を見に来る。

memberOnes_full_nameは借り物の褐色の制服を着ている。肩幅が少し広すぎる。内ポケットには中継車の配線図と、一文だけを描いたガラスのスライドが入っている。「あなたが歓声を上げるあいだに、隣人が消えていく」{memberTwos_sur_name != "": memberTwos_sur_nameはフェンスのそばで見張っている。}{memberThrees_sur_name != "": memberThrees_sur_nameは角で自転車を用意して待っている。}

中継車の前では、若い番兵が近づく者を一人ひとり調べている。

* [任務中のような顔で前を通り、命令を怒鳴る（{ENFORCE_CHANCE1} %）]
    {
    - ENFORCE_SUCCESS1:
        番兵はかかとを打ち鳴らし、目をそらす。制服さえあれば扉は開く。それがこの国の秘密のすべてだ。
        -> inside
    - else:
        「通行証を」番兵は、はったりにひるむには若すぎ、見逃すには熱心すぎた。memberOnes_sur_nameはその視線を背に受けながら立ち去るしかない。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [煙草を差し出し、長く暑い一日をねぎらう（{BRIBE_CHANCE1} %）]
    {
    - BRIBE_SUCCESS1:
        番兵は一箱まるごと受け取り、さらにもう一箱受け取ると、上官の目の届かない中継車の裏へ煙草を吸いに行く。
        -> inside
    - else:
        番兵は罠でも見るように煙草の箱を見る。「しまっておけ」そして手帳に何かを書きつける。
        ~ mission_event_1 = "SEEN_1"
        -> finish("FAIL", "ch2_broadcast_turned_back;")
    }
* [群衆が前へ押し寄せる瞬間を待ち、中継車の裏へ滑り込む（{HIDE_CHANCE1} %）]
    {
    - HIDE_SUCCESS1:
        走者がスタジアムに入ってくると、群衆がどっと沸いて押し寄せ、ほんの一瞬、誰も中継車を見ていない。
        -> inside
    - else:
        群衆は押し寄せるが、番兵は振り返らない。memberOnes_sur_nameはケーブルドラムの陰に一時間立ち尽くすが、機会はついに訪れない。
        -> finish("FAIL", "ch2_broadcast_no_chance;")
    }

= inside
中継車の中は暑く、熱を帯びた金属のにおいがする。技師は決勝を見にスロープへ出ている。ねじを二本、留め金を一つ。これでスライドがレンズの前に収まる。

十一秒のあいだ、テレビ室の観客たちはスタジアムの代わりに一つの文を目にする。

それから外で声がする。「映像はどうなってるんだ？」

* [角の自転車まで走る（{FLEE_CHANCE1} %）]
    {
    - FLEE_SUCCESS2:
        人混みを抜け、鉄道の橋を渡り、市民農園の中へ。中継車の扉が開けられるころには、制服は庭の物置に隠され、memberOnes_sur_nameはただの見物客に戻っている。
    - else:
        係員が制服のだぶついた袖をつかむ。袖は裂け、memberOnes_sur_nameは逃げおおせるが、手からは血が流れ、係員はその顔を覚えてしまった。
        ~ mission_event_1 = "INJURED_1"
        ~ mission_event_2 = "SEEN_1"
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")
* [その場に残り、パネルを開けて、戸惑う修理工を装う（{CONVINCE_CHANCE1} %）]
    {
    - CONVINCE_SUCCESS2:
        「接触不良ですね」とmemberOnes_sur_nameはドライバーを見せながら言う。技師は暑さとケーブルと帝国郵便を呪い、親切な同志に礼を言う。
    - else:
        技師がスライドを見つける。怒鳴り声が上がり、フェンス沿いに追跡が始まる。memberOnes_sur_nameは逃げ切るが、警察はもう人相を押さえており、あの制服は誰もが見ていた。
        ~ mission_event_1 = "SEEN_1"
        {memberTwos_sur_name != "":
            ~ mission_event_2 = "SEEN_2"
        }
    }
    -> finish("SUCCESS", "ch2_broadcast_message;")

=== finish(verdict, told) ===
~ mission_outcome = verdict
~ outcome = told
{verdict == "SUCCESS":
    新聞はこの件について何も書かない。だがテレビ室の行列では、人々が何日もその文のことをささやき合う。
- else:
    オリンピックは続き、画面には体制が世界に見せたいものだけが映る。
}
-> END
