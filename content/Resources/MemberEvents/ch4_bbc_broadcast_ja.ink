// BBCを聴けば死刑になりかねない。メンバーの一人がラジオを持っている。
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

戦争が始まってから、memberOnes_full_nameはラジオを毛布の下に隠してきた。今夜、BBCのドイツ語放送が東部の戦況を伝えている。ここの新聞が決して載せることのない数字とともに。聴いた者にどんな罰が待っているか、部屋の誰もが知っている。
* [聴いた内容を書き留めて広める]
    ~ outcome = 0
    ~ narrativeOutcome = "BBC_BROADCAST"
    夜明けまでに、メモは四十枚の小さなビラになり、モアビットからヴェディングまで、戸口の下に差し込まれていく。
* [聴くだけにして、誰にも話さない]
    ~ outcome = 1
    放送が終わるまで、皆は暗闇の中に座っている。それからmemberOnes_sur_nameは、またラジオを毛布でくるむ。
- -> END
