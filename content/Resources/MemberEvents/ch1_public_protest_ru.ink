// Участник зовёт группу на протест против закрытия рабочей газеты.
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

memberOnes_full_name {memberOnes_gender == "female": слышала|слышал}, что в воскресенье печатники закрытой газеты выйдут к воротам своей бывшей типографии. «Человек двадцать, может, тридцать. Если мы придём, они увидят, что не одни».
{leaflets > 0: В подвале ещё осталось листовок: {leaflets}.|Раздавать больше нечего: листовок не осталось.}
* [Идут все, а впереди — memberOnes_sur_name]
    ~ outcome = 0
    ~ narrativeOutcome = "JOIN_PUBLIC_PROTEST"
    Полицейские фотографируют толпу с другой стороны улицы, а потом разгоняют её дубинками. memberOnes_sur_name хромает домой с распухшим коленом и всё время прячет лицо от фотоаппаратов, но об этом подумали не все.
* [На этот раз не ходить]
    ~ outcome = 1
    В понедельник газеты ни словом не упоминают о протесте.
- -> END
