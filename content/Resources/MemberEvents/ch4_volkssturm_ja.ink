// 戦争最後の冬、メンバーの一人が国民突撃隊に召集される。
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
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_nameに召集令状が来た。十六歳から六十歳までの男は全員、日曜日にハウプト通りの学校へ出頭し、国民突撃隊に加わること。渡されるのは腕章が一つ、三人に一丁の小銃、それに街のはずれで掘る塹壕だ。
「最後の一か月に、あいつらのために溝の中で死ぬつもりはない」とmemberOnes_sur_nameは言う。脱走兵が軍法会議でどうなるか、部屋の誰もが知っている。だが誰もそれを口にはしない。
* [シェーネベルクの市民農園の小屋にmemberOnes_sur_nameをかくまう]
    ~ outcome = 0
    ~ narrativeOutcome = "OPEN_HIDEOUT_SCHOENEBERG"
    小屋にはストーブとジャガイモ用の地下室がある。memberOnes_sur_nameは土曜日の夜、毛布一枚と本を二冊持って移り住む。これからはグループが食べ物を運び、近所の人には何も尋ねない。
* [memberOnes_sur_nameは出頭し、抜け出す機会を待つ]
    ~ outcome = 1
    日曜日、memberOnes_sur_nameは書類をきちんと揃えて学校へ向かう。冬が終わるまで、その消息がグループに届くことは二度となかった。
- -> END
