// 一九三三年四月、ユダヤ人商店のボイコット、公務員法、健康保険組合によるユダヤ人医師の締め出しのあとで、
// ユダヤ人のメンバーが職を失う。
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

memberOnes_full_nameは早めにやって来て、ランプもつけずに暗がりに座っている。手紙は短い。月末をもって貴殿の勤務は不要となる、とだけある。理由は書かれていない。書くまでもないのだ。
「同じ週に、健康保険組合がシュロス通りで開業しているブルーム先生を名簿から外したんだ」とmemberOnes_sur_nameは言う。「診療はまだ続けられる。でも、自分の財布から払える人しか診られない。誰か心当たりはないかと聞かれた。ほかにどこにも行けない患者を抱えているんだ」
* [グループの金をmemberOnes_sur_nameと分け合う]
    ~ outcome = 0
    ほかの者たちが、出せるだけの金を封筒に入れる。memberOnes_sur_nameは誰の顔も見ずにそれを受け取る。
* [ブルーム先生と会う段取りをつける]
    ~ outcome = 1
    ~ narrativeOutcome = "HE_JEWISH_DOCTOR"
    医者は植物園の、温室近くのベンチで会うことを承知する。彼は、ごく小さな字で書いた名前と住所の一覧を持ってくる。
- -> END
