// La versión española del despido del primer capítulo: tras el boicot, la ley de la función
// pública y la exclusión de los médicos judíos de las cajas del seguro de enfermedad en abril de 1933.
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

memberOnes_full_name llega temprano y se sienta a oscuras sin encender la lámpara. La carta es breve: a fin de mes ya no se requerirán sus servicios. No se da ningún motivo. No hace falta.
—Las cajas del seguro de enfermedad borraron de su lista al doctor Blum, el de la consulta de la Schloßstraße, esa misma semana —dice memberOnes_sur_name—. Todavía puede ejercer, pero solo para quien le pague de su bolsillo. Me preguntó si conocemos a alguien. Tiene pacientes que no pueden ir a ningún otro sitio.
* [Compartir el dinero del grupo con memberOnes_sur_name]
    ~ outcome = 0
    Los demás meten en un sobre lo que pueden. memberOnes_sur_name lo coge sin mirar a nadie.
* [Concertar una cita con el doctor Blum]
    ~ outcome = 1
    ~ narrativeOutcome = "HE_JEWISH_DOCTOR"
    El médico acepta verse en el Jardín Botánico, en un banco junto a los invernaderos. Trae una lista de nombres y direcciones, con una letra diminuta.
- -> END
