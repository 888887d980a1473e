// La version française du conjoint à la porte du premier chapitre.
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

memberOnes_sur_name n’est pas {memberOnes_gender == "female": venue seule|venu seul}. memberTwos_full_name se tient dans l’embrasure de la porte, un chapeau entre les mains. « J’ai trouvé les tracts dans le coffre à charbon, dit memberTwos_sur_name. Je les ai brûlés. Puis j’ai lu celui que j’avais mis de côté. Je veux aider. »
memberThrees_sur_name regarde l’un puis l’autre et attend la décision du groupe.
* [Accueillir memberTwos_sur_name dans le groupe]
    ~ outcome = 0
    memberTwos_sur_name s’assied au bout de la table. À minuit, {memberTwos_gender == "female": elle|il} a plié deux cents tracts et posé très peu de questions.
* [Refuser : l’un des deux doit rester à l’abri]
    ~ outcome = 1
    memberTwos_sur_name rentre {memberTwos_gender == "female": seule|seul} à la maison. memberOnes_sur_name reste, mais parle peu du reste de la soirée.
- -> END
