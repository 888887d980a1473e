// 負傷したメンバーの傷が炎症を起こし、グループには薬が要る。
VAR member_event = ""
VAR date = ""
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
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_full_nameが負って帰った傷が炎症を起こし、四日前から熱が下がらないまま長椅子に横たわっている。薬局には何もなく、医者にかかれば書類を求められる。memberTwos_full_nameは、ベルツィガー通りの学校に置かれた臨時病院の看護師を知っている。そこの薬棚には鍵がかかっているが、鍵は事務室に掛けてあるという。
{cigarettes >= 2: グループには煙草が{cigarettes}箱ある。今でも通用する、ただ一つの金だ。|交換に使える煙草は、グループにはない。}
* [memberTwos_sur_nameが夜、病院へ行く]
    ~ outcome = 0
    memberTwos_sur_nameは清潔なエプロンを着けてスカーフをかぶり、サイレンがやむのを待って出ていく。
* {cigarettes >= 2} [闇市で煙草を錠剤と交換する]
    ~ outcome = 1
    カイザー・ヴィルヘルム記念教会のそばで、スーツケースを提げた男が二箱を受け取り、錠剤の入った紙包みを渡す。木曜日には熱が下がり、memberOnes_sur_nameはもう世の中の様子を聞きたがっている。
* [待つ。体を冷やさないようにしてやる]
    ~ outcome = 2
    皆で交代しながら、夜通し長椅子のそばにつく。熱は引かず、不安も消えない。
- -> END
