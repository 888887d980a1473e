// A first meeting: a member offers to go round the tenement with a collecting tin.
// Every tag rule of the runner appears here; a chunk's tags stand on its last line, the one
// the runner reads them from.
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

{date}. The stove in the back room has gone cold, and the others keep their coats on. memberOnes_full_name has brought a tin box that once held biscuits.
"The people in our building are not all for them," {memberOnes_gender == "female": she|he} says. "Frau Kaminski on the third floor cried when they took the Rosenbaums' son. A few coins each, and names of those who would sign nothing but still help." #0 #als0 #alv60_40 #el1 #sf0 #fmHb0.5 #ani0
* [Let memberOnes_sur_name go round with the tin]
    ~ outcome = 0
    memberOnes_sur_name counts the coins on the table a week later: enough for paper, and a little over. Nobody asked who the money was for. #sa1
* [Ask for names first, not money]
    ~ outcome = 1
    memberOnes_sur_name comes back with a folded note: a tram conductor in Tempelhof who passes on what he hears. "He wants to meet one of us. Only one." #1 #sm0 #fmCi1
* [It is too early to trust the neighbours]
    ~ outcome = 2
    memberOnes_sur_name puts the tin back into {memberOnes_gender == "female": her|his} bag without a word. Outside, a lorry full of brownshirts drives past slowly. #fmOt
- -> END
