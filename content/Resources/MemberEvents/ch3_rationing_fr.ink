// La version française du rationnement du troisième chapitre : l’hiver 1941, et un membre qui ne trouve pas de médicament pour un enfant malade.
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

Les cartes de rationnement de décembre sont arrivées en retard, et la ration de viande a encore diminué. memberOnes_full_name a une fille dont la fièvre ne veut pas baisser. Le pharmacien a dit qu’on ne trouve rien sans ordonnance, et le médecin a été mobilisé cet été.
{medicine > 0: À la cave, il y a {medicine} boîtes de médicaments que le groupe a mises de côté pour ceux qui se cachent.|Il n’y a aucun médicament à la cave.}
* {medicine > 0} [Donner à memberOnes_sur_name une boîte de la réserve du groupe]
    ~ outcome = 0
    memberOnes_sur_name tient la boîte à deux mains, comme si elle pouvait se briser. Trois jours plus tard, la fièvre tombe.
* [Demander à une infirmière qui aide le groupe]
    ~ outcome = 1
    L’infirmière vient après son service et reste une heure. Elle ne dit rien de la provenance des comprimés.
- -> END
