// Winter 1941: rationing, and a member who cannot get medicine for a sick child.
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

The ration cards for December came late, and the meat ration is smaller again. memberOnes_full_name has a daughter with a fever that will not go down. The pharmacist said there is nothing to be had without a doctor's note, and the doctor was called up in the summer.
{medicine > 0: In the cellar there are {medicine} packets of medicine that the group put aside for those in hiding.|There is no medicine in the cellar.}
* {medicine > 0} [Give memberOnes_sur_name a packet from the group's supply]
    ~ outcome = 0
    memberOnes_sur_name holds the packet in both hands as if it could break. Three days later the fever goes down.
* [Ask a nurse who helps the group]
    ~ outcome = 1
    The nurse comes after her shift and stays an hour. She says nothing about where the tablets came from.
- -> END
