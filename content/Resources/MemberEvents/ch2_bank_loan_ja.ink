// メンバーがグループのために銀行から借金をしようと申し出る。いずれ返さなければならない。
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

memberOnes_full_nameは貯蓄銀行に勤めていて、封筒の裏でもう数字をはじいてある。「新しいミシンを買うための小口の融資。その金が本当は何に使われるのか、誰も尋ねやしない。でも、一年以内に返さなきゃならない」
{money < 10: グループの金庫はほとんど空だ。|グループにはまだ{money}マルクある。}
* [融資を受ける]
    ~ outcome = 0
    ~ narrativeOutcome = "BANK_LOAN"
    翌朝、memberOnes_sur_nameは書類に署名する。その金で、二か月分の紙とインクが買える。
* [断る。借金は足跡を残す]
    ~ outcome = 1
    数字を書いた封筒は、ストーブにくべられる。
- -> END
