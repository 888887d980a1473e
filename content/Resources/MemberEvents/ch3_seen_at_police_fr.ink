// La version française du troisième chapitre : un ancien membre a été vu sortant de la préfecture de police.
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
VAR medicine = 0
VAR outcome = -1
VAR narrativeOutcome = ""

memberTwos_full_name l’a vu mardi, au coin de l’Alexanderplatz : memberOnes_full_name, qui a quitté le groupe, sortant de la préfecture de police, le chapeau enfoncé sur les yeux. Aujourd’hui, memberOnes_sur_name est à la porte de l’appartement et demande à parler à tout le monde.
« Ils m’ont gardé{memberOnes_gender == "female": e|} six heures, dit memberOnes_sur_name. Ils m’ont montré des photographies. J’ai dit que je ne connaissais personne. Je suis venu{memberOnes_gender == "female": e|} vous prévenir, pas demander quoi que ce soit. »
* [Écouter memberOnes_sur_name et {memberOnes_gender == "female": la|le} reprendre]
    ~ outcome = 0
    Ils parlent jusqu’à l’heure où il faut occulter les fenêtres. memberOnes_sur_name nomme chaque visage des photographies dont {memberOnes_gender == "female": elle|il} se souvient. À la fin de la nuit, le groupe a décidé de lui refaire confiance, et de rester prudent, pour eux tous.
* [{memberOnes_gender == "female": La|Le} remercier et couper tous les liens]
    ~ outcome = 1
    memberOnes_sur_name s’en va sans protester. Le groupe abandonne le contact de Kreuzberg qu’{memberOnes_gender == "female": elle|il} connaissait. memberTwos_sur_name regarde par la fenêtre jusqu’à ce que la rue soit vide.
- -> END
