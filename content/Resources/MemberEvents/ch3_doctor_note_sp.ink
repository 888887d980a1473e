// La versión española del certificado médico del tercer capítulo.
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

memberOnes_full_name conoce a un médico de Prenzlauer Berg que extiende certificados: un corazón débil, un pulmón dañado.
—Lo hace por dinero, pero lo hace bien. A un chico de nuestra calle lo han llamado a filas. Su madre vino a verme llorando.
* [Pagar al médico con el dinero del grupo]
    ~ outcome = 0
    Una semana después, el certificado está sobre la mesa, con tres sellos. El tribunal médico manda al chico a casa.
* [Es demasiado peligroso: al médico podrían estar vigilándolo]
    ~ outcome = 1
    memberOnes_sur_name va a avisar a la madre. {memberOnes_gender == "female": Ella|Él} no viene a la reunión siguiente.
- -> END
