// 1933年4月，继抵制犹太商店、公务员法和医疗保险基金会排斥犹太医生之后，
// 一名犹太成员丢了工作。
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

memberOnes_full_name早早就到了，坐在黑暗里，没有开灯。信很短：自月底起，不再需要{memberOnes_gender == "female": 她|他}的服务。信上没有写理由。也用不着写。
“就在同一个星期，医疗保险基金会把在宫殿街开诊所的布卢姆医生从名单上划掉了，”memberOnes_sur_name说，“他还可以行医，但只能给那些自掏腰包的人看病。他问我们认不认识什么人。他有些病人别处都去不了。”
* [把小组的钱分一些给memberOnes_sur_name]
    ~ outcome = 0
    其他人尽自己所能往一个信封里放钱。memberOnes_sur_name接过信封，没有看任何人。
* [安排和布卢姆医生见面]
    ~ outcome = 1
    ~ narrativeOutcome = "HE_JEWISH_DOCTOR"
    医生答应在植物园见面，就在温室附近的一张长椅上。他带来一份名单，上面是写得很小很小的姓名和地址。
- -> END
