// La version française de la soirée dansante du deuxième chapitre : l’été 1936, un soir de swing pendant que la ville est pleine de visiteurs.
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

Les drapeaux olympiques pendent à chaque fenêtre du Kurfürstendamm, et les cafés jouent une musique qu’on aurait traitée de dégénérée il y a un an. memberOnes_full_name est {memberOnes_gender == "female": invitée|invité} dans une salle de bal de Friedrichshain où l’orchestre passe des disques américains après dix heures.
« Pour une nuit, dit memberOnes_sur_name, j’aimerais oublier que nous avons peur. »
* [Y aller, tous ensemble]
    ~ outcome = 0
    La piste est bondée de jeunes gens en pantalons larges et en vestes empruntées. Personne ne tend le bras. Pendant deux heures, le groupe ne fait que danser.
* [Laisser memberOnes_sur_name y aller et faire le guet dehors]
    ~ outcome = 1
    memberOnes_sur_name sort à une heure du matin, les joues rouges et le rire aux lèvres, et pour une fois le chemin du retour paraît court.
- -> END
