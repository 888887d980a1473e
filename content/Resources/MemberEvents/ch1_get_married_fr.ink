// La version française du mariage du premier chapitre.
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

memberOnes_full_name pose sur la table un faire-part imprimé : un mariage à la mairie de Neukölln, puis une petite fête dans l’arrière-salle d’un café. « Vous êtes tous invités. Tous, je le dis sérieusement. »
Quelqu’un demande si les autres invités savent ce que fait le groupe. memberOnes_sur_name contemple longtemps le faire-part.
* [Y aller, et laisser la politique hors de la fête]
    ~ outcome = 0
    ~ narrativeOutcome = "GET_MARRIED"
    C’est une bonne soirée. Pendant quelques heures, personne ne chuchote, et l’accordéoniste connaît toutes les vieilles chansons.
* [Conseiller un mariage discret, sans le groupe]
    ~ outcome = 1
    « Alors je me marierai {memberOnes_gender == "female": seule|seul} », dit memberOnes_sur_name, et le faire-part reste sur la table bien après le départ des autres.
- -> END
