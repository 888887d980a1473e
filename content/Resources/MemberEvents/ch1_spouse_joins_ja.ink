// メンバーの配偶者が木曜の夜の集まりの意味に気づき、自分も加わりたいと言う。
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
VAR memberThrees_sur_name = ""
VAR memberThrees_last_name = ""
VAR memberThrees_full_name = ""
VAR memberThrees_gender = ""
VAR memberThrees_political_view = ""
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberOnes_sur_nameは一人で来たのではなかった。戸口にmemberTwos_full_nameが立ち、帽子を両手で握りしめている。「石炭箱の中でビラを見つけました」とmemberTwos_sur_nameは言う。「燃やしました。でも、一枚だけ取っておいたのを、あとで読んだんです。手伝わせてください」
memberThrees_sur_nameは二人を見比べ、グループが決めるのを待っている。
* [memberTwos_sur_nameをグループに迎え入れる]
    ~ outcome = 0
    memberTwos_sur_nameはテーブルの端に腰を下ろす。真夜中までに二百枚のビラを折り、質問はほとんどしなかった。
* [断る。二人のどちらかは危険から遠ざけておくべきだ]
    ~ outcome = 1
    memberTwos_sur_nameは一人で家に帰る。memberOnes_sur_nameは残るが、その晩はほとんど口をきかない。
- -> END
