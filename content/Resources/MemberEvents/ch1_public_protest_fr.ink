// La version française du rassemblement devant l’imprimerie du premier chapitre.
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

memberOnes_full_name a appris que les typographes d’un journal interdit se tiendront dimanche devant leur ancienne imprimerie. « Vingt personnes, trente peut-être. Si nous y allons, ils verront qu’ils ne sont pas seuls. »
{leaflets > 0: Il reste {leaflets} tracts à la cave.|Il ne reste plus de tracts à distribuer.}
* [Tout le monde y va, et memberOnes_sur_name prend la tête]
    ~ outcome = 0
    ~ narrativeOutcome = "JOIN_PUBLIC_PROTEST"
    La police photographie la foule depuis l’autre trottoir, puis la disperse à coups de matraque. memberOnes_sur_name rentre en boitant, le genou enflé et le visage détourné des appareils, mais tout le monde n’y a pas pensé.
* [Ne pas y aller cette fois]
    ~ outcome = 1
    Le lundi, les journaux ne disent pas un mot du rassemblement.
- -> END
