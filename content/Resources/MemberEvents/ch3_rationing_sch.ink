// 1941年冬：配给制，一名成员弄不到药给生病的孩子。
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

十二月的配给卡来晚了，肉的定量又减了。memberOnes_full_name的女儿发烧，一直退不下去。药房的人说，没有医生的处方什么也拿不到，可医生夏天就被征召走了。
{medicine > 0: 地下室里有{medicine}包药，是小组留给那些躲藏起来的人的。|地下室里没有药了。}
* {medicine > 0} [从小组的储备里拿一包给memberOnes_sur_name]
    ~ outcome = 0
    memberOnes_sur_name双手捧着那包药，好像它一碰就会碎。三天后，烧退了。
* [去找一位帮助小组的护士]
    ~ outcome = 1
    护士下了班过来，待了一个小时。药片是从哪儿来的，她一个字也没说。
- -> END
