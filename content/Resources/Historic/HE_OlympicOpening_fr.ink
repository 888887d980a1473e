
VAR members_sur_name = ""
VAR members_last_name = ""
VAR members_full_name = ""
VAR members_gender = ""
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = ""
VAR member_is_black = false
VAR member_is_homosexual = false
VAR is_jewish = false
VAR arrested_after_scene = 0
VAR injured_after_scene = 0
VAR reason_for_arrest = ""
VAR heat_multiplicator = 0
VAR narrativeOutcome = ""

Toute la ville est pavoisée. Le long de la grande avenue qui mène vers l’ouest, les gens se pressent sur vingt rangs pour voir passer le cortège qui se rend au nouveau stade. Des visiteurs du monde entier se promènent avec appareils photo et guides, et les vitrines débordent.
{members_sur_name} remarque ce qui manque. Les vitrines d’affichage de la feuille de haine ont disparu des coins de rue. Les panneaux « Juifs indésirables » ont été dévissés des cafés et des piscines, pour quinze jours. Et les familles qui campaient au bord de la route de Marzahn y ont été parquées derrière une clôture, près des champs d’épandage.
À côté de {members_sur_name} se tient un jeune étranger, un journal anglais sous le bras. Il sourit et montre du doigt le dirigeable qui flotte au-dessus du stade.

* [Lui dire tout bas ce que cachent les drapeaux]
    -> tell
* [Lui rendre son sourire, sans rien dire]
    -> silent

=== tell ===
{propaganda >= 5:
    {members_sur_name} parle bas et clairement : du camp de Marzahn, des panneaux qui attendent dans les caves d’être raccrochés, des amis partis à la Columbia-Haus et revenus muets. Le jeune homme cesse de sourire. Il écrit quelques mots dans la marge de son journal et en déchire la bande. « Je le raconterai chez moi », dit-il.
    -> after
- else:
    {members_sur_name} commence à parler, mais le jeune homme ne comprend pas l’allemand et redemande, plus fort. Un homme en costume d’été clair se tient derrière eux depuis un moment. Il s’avance, montre une plaque et réclame les papiers de {members_sur_name}.
    ~ arrested_after_scene = 1
    ~ reason_for_arrest = "Propagation de récits d’atrocités auprès d’étrangers"
    ~ heat_multiplicator = 5
    -> after
}

=== silent ===
{members_sur_name} lui rend son sourire. La fanfare joue, le dirigeable vire vers l’est, et les acclamations roulent le long de l’avenue comme une vague. Ce seront deux belles semaines pour les visiteurs.
-> after

=== after ===
Le soir, la radio parle d’une Allemagne pacifique et ouverte. Les journaux étrangers écriront la même chose.
-> END
