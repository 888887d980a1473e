// La version française du renvoi du premier chapitre : après le boycott, la loi sur la fonction
// publique et l’exclusion des médecins juifs des caisses d’assurance maladie en avril 1933.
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

memberOnes_full_name arrive en avance et {memberOnes_gender == "female": reste assise|reste assis} dans le noir sans allumer la lampe. La lettre est brève : à la fin du mois, on n’aura plus besoin de ses services. Aucun motif n’est donné. Il n’en faut pas.
« Les caisses d’assurance maladie ont rayé de leur liste le docteur Blum, du cabinet de la Schloßstraße, la même semaine, dit memberOnes_sur_name. Il peut encore exercer, mais seulement pour ceux qui le paient de leur poche. Il m’a demandé si nous connaissions quelqu’un. Il a des patients qui ne peuvent aller nulle part ailleurs. »
* [Partager l’argent du groupe avec memberOnes_sur_name]
    ~ outcome = 0
    Les autres glissent dans une enveloppe ce qu’ils peuvent. memberOnes_sur_name la prend sans regarder personne.
* [Organiser une rencontre avec le docteur Blum]
    ~ outcome = 1
    ~ narrativeOutcome = "HE_JEWISH_DOCTOR"
    Le médecin accepte un rendez-vous au jardin botanique, sur un banc près des serres. Il apporte une liste de noms et d’adresses, d’une écriture minuscule.
- -> END
