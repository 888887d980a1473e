// 一九四四年の冬。メンバーの一人が、爆撃で焼けた家の地下室に石炭を見つける。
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

スカリッツァー通りの家が、火曜日の空襲で焼けた。memberOnes_full_nameがその地下室に下りてみると、瓦礫の下で石炭箱が手つかずのまま残っていた。「誰も持ち主だと名乗り出ていない。住んでいた人たちは死んだか、いなくなった」
{coal > 0: グループにはすでに石炭が{coal}袋ある。|グループには石炭がまったくない。}
* [夜のうちにグループのために運び出す]
    ~ outcome = 0
    灯火管制の闇の中、手押し車で四往復した。朝には、隠れ家のストーブが何週間ぶりかで暖かくなっている。
* [家を失った近所の人たちに残しておく]
    ~ outcome = 1
    memberOnes_sur_nameは、石炭のありかを壁にチョークで書いておく。夕方には箱は空になり、窓から子どもが手を振っている。
- -> END
