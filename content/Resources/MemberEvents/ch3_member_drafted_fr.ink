// La version française de l’ordre d’appel du troisième chapitre : le groupe a une nuit pour décider.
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

La lettre est sur la table, entre les tasses : memberOnes_full_name doit se présenter à la caserne de Spandau dans quatre jours. « Je ne tirerai pas sur des gens pour eux, dit memberOnes_sur_name. Mais si je n’y vais pas, ils viendront chercher ma mère. »
* [Aider memberOnes_sur_name à disparaître]
    ~ outcome = 0
    On trouve une chambre à Wedding chez une vieille femme qui ne pose pas de questions. memberOnes_sur_name prend un nouveau nom et ne sort plus de la maison de jour.
* [memberOnes_sur_name part, et écrit au groupe depuis le front]
    ~ outcome = 1
    La première lettre arrive en février. La censure en a noirci la moitié. La moitié qui reste suffit.
- -> END
