// La version française du médicament volé, au quatrième chapitre : la blessure d’un membre s’est infectée.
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

La blessure que memberOnes_full_name a rapportée s’est infectée, et depuis quatre jours {memberOnes_gender == "female": elle|il} est {memberOnes_gender == "female": allongée|allongé} sur le canapé avec une fièvre qui ne tombe pas. Les pharmacies n’ont rien, et un médecin demanderait des papiers. memberTwos_full_name connaît une infirmière de l’hôpital auxiliaire installé dans l’école de la Belziger Straße : l’armoire à pharmacie y est fermée à clé, mais la clé est pendue dans le bureau.
{cigarettes >= 2: Le groupe a {cigarettes} paquets de cigarettes, la seule monnaie qui compte encore.|Le groupe n’a pas de cigarettes à échanger.}
* [memberTwos_sur_name va à l’hôpital de nuit]
    ~ outcome = 0
    memberTwos_sur_name met un tablier propre et un foulard et part après la fin des sirènes.
* {cigarettes >= 2} [Échanger des cigarettes contre des comprimés au marché noir]
    ~ outcome = 1
    Près de l’église du Souvenir, un homme avec une valise prend deux paquets et tend un cornet de papier plein de comprimés. Jeudi, la fièvre est tombée et memberOnes_sur_name demande des nouvelles.
* [Attendre, et {memberOnes_gender == "female": la|le} garder au chaud]
    ~ outcome = 2
    Ils se relaient près du canapé toute la nuit. La fièvre reste, et la peur aussi.
- -> END
