// La version française de l’argent qui part en fumée, au quatrième chapitre : les cigarettes valent plus que l’argent.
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
VAR coal = 0
VAR cigarettes = 0
VAR outcome = -1
VAR narrativeOutcome = ""

Plus personne ne veut de Reichsmarks. Au marché noir de l’Alexanderplatz, un paquet de cigarettes achète du pain pour une semaine. memberOnes_full_name a trouvé un homme qui échange des cartes de rationnement contre des cigarettes, et la boîte du groupe en contient {cigarettes} paquets.
* [Échanger les cigarettes contre des cartes de rationnement]
    ~ outcome = 0
    Les cartes sont vraies. Elles nourrissent pendant un mois les deux personnes de la cachette.
* [Les garder pour les pots-de-vin]
    ~ outcome = 1
    « Un gardien prend toujours des cigarettes », dit memberOnes_sur_name. La boîte retourne sous le plancher.
- -> END
