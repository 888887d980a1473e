// Лето 1936 года: пока город полон гостей, участник хочет хотя бы один вечер свинга.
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

Олимпийские флаги свисают из каждого окна на Курфюрстендамме, а в кафе играют музыку, которую ещё год назад назвали бы «дегенеративной». memberOnes_full_name позвали в танцзал во Фридрихсхайне, где после десяти оркестр играет американские мелодии с пластинок.
«Хоть на одну ночь, — говорит memberOnes_sur_name, — мне хочется забыть, что мы боимся».
* [Пойти всем вместе]
    ~ outcome = 0
    Танцпол забит молодёжью в широких брюках и пиджаках с чужого плеча. Никто не вскидывает руку в приветствии. Два часа группа просто танцует.
* [Пусть memberOnes_sur_name идёт, а остальные покараулят снаружи]
    ~ outcome = 1
    memberOnes_sur_name выходит в час ночи, раскрасневшись и смеясь, и на этот раз дорога домой кажется короткой.
- -> END
