VAR beginning = "NONE"
VAR middle = "NONE"
VAR ending = "NONE"
VAR members_sur_name = "Hanna"
VAR members_last_name = "Roth"
VAR members_full_name = "Hanna Roth"
VAR members_gender = "female"
VAR conspiracy = 0
VAR propaganda = 0
VAR empathy = 0
VAR political_view = "NONE"
VAR original_occupation = "NONE"
VAR occupation = "NONE"
VAR occupation_category = "NONE"
VAR emigration_wish = 0
VAR is_jewish = 0
Life story of {members_full_name} ({members_gender}, {political_view}, once {original_occupation}, now {occupation} in {occupation_category}).??
Skills: conspiracy {conspiracy}, propaganda {propaganda}, empathy {empathy}. Wish to emigrate: {emigration_wish}. Jewish: {is_jewish}.
* [Beginning: {beginning}]
  The story begins with {beginning}.
* [Skip to the ending]
  -> the_end
- Then comes {middle}.
-> the_end
=== the_end ===
It ends with {ending}.
-> END
