// La version française des sinistrés à la porte, au quatrième chapitre : après le grand raid, une famille sans abri frappe chez un couple du groupe.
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
VAR money = 0
VAR explosives = 0
VAR leaflets = 0
VAR books = 0
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Après le raid du 3 février, la moitié de la rue a disparu. Le lendemain matin, une femme avec deux enfants et un landau rempli de literie se tient à la porte de memberOnes_full_name et de memberTwos_full_name. Leur maison de Kreuzberg a brûlé dans la nuit. L’abri de la gare est plein.
L’appartement a deux pièces, et les réserves du groupe sont rangées derrière le buffet de la cuisine.
{coal > 0: Il y a {coal} sacs de charbon à la cave.|Il ne reste plus de charbon à la cave.}
* [Les accueillir et partager la nourriture du groupe]
    ~ outcome = 0
    Les enfants dorment dans la cuisine, là où est le poêle. memberTwos_sur_name monte les tracts de derrière le buffet au grenier. La femme ne pose pas de questions, et au bout d’une semaine elle commence elle-même à porter des messages.
* [Les envoyer à l’abri avec ce qu’on peut donner]
    ~ outcome = 1
    memberOnes_sur_name leur donne une miche de pain et l’adresse du bureau d’aide. Fermer la porte est la chose la plus dure qu’{memberOnes_gender == "female": elle|il} ait faite de tout l’hiver.
- -> END
