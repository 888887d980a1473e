// La version française de la peur de perdre l’enfant, au troisième chapitre, pendant l’hiver froid.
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

Depuis une semaine, il n’y a plus de charbon dans l’immeuble de memberOnes_full_name, et l’appartement est si froid que l’eau gèle dans la cruche. memberOnes_sur_name en est au sixième mois et a des douleurs depuis dimanche. Le médecin qui a mis au monde les enfants de sa sœur était juif ; il n’a plus le droit de soigner depuis trois ans, et personne ne sait où il est aujourd’hui.
{medicine > 0: Le groupe a {medicine} boîtes de médicaments à la cave.|L’étagère de la cave où l’on gardait les médicaments est vide.}
* {medicine > 0} [Lui apporter des médicaments de la cave]
    ~ outcome = 0
    Les comprimés calment les douleurs, et une voisine prête une deuxième couverture. Pour la première fois depuis une semaine, memberOnes_sur_name dort une nuit entière.
* [Les autres reprennent ses tâches jusqu’au printemps]
    ~ outcome = 1
    memberOnes_sur_name reste chez elle près du poêle. Les autres apportent du pain et des nouvelles, et prennent les tracts qu’elle aurait portés.
- -> END
