// La version française du certificat médical du troisième chapitre.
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

memberOnes_full_name connaît à Prenzlauer Berg un médecin qui rédige des certificats : un cœur faible, un poumon abîmé. « Il le fait pour de l’argent, mais il le fait bien. Un garçon de notre rue a été appelé sous les drapeaux. Sa mère est venue me voir en pleurant. »
* [Payer le médecin avec l’argent du groupe]
    ~ outcome = 0
    Le certificat est sur la table une semaine plus tard, avec trois tampons. Le conseil de révision renvoie le garçon chez lui.
* [C’est trop dangereux : le médecin pourrait être surveillé]
    ~ outcome = 1
    memberOnes_sur_name va prévenir la mère. {memberOnes_gender == "female": Elle|Il} ne vient pas à la réunion suivante.
- -> END
