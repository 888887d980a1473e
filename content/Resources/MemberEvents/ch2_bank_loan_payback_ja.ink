// 銀行からの借金の、最初の返済期限が来る。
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
VAR outcome = -1
VAR narrativeOutcome = ""

テーブルの上に、貯蓄銀行からの手紙が開いたまま置いてある。「ミシン」の初回返済金二十マルクの期限は月末だ。memberOnes_full_nameが何度も読み返したせいで、折り目はすっかりくたびれている。
{money >= 20: グループには{money}マルクある。|グループには{money}マルクしかない。}
* {money >= 20} [返済金を払う]
    ~ outcome = 0
    memberOnes_sur_nameは自分で窓口に出向いて支払い、係員と天気の話をする。書類は閉じられ、あそこでミシンのことを尋ねる者はもう二度と現れない。
* [銀行に支払いの猶予を頼む]
    ~ outcome = 1
    ~ narrativeOutcome = "PAYBACK_BANK_LOAN_50"
    支店長は猶予を認めるが、ミシンはどこにあるのか、見せてもらえないかと尋ねる。memberOnes_sur_nameは縫い物の見本を持ってくると約束する。帰りがけ、自分の書類に誰かが書き込みを始めているのに気づく。
- -> END
