LIST mood = calm, (wary), tense, angry
LIST contacts = printer, courier, lawyer, doctor, sailor
VAR money = 100
VAR heat = 0
VAR trust = 1.5
VAR alias = "Nobody"
VAR met = ()
~ SEED_RANDOM(42)
-> chapter_0

=== function clamp(x, lo, hi) ===
{ x < lo:
  ~ return lo
}
{ x > hi:
  ~ return hi
}
~ return x

=== function fib(n) ===
{ n < 2:
  ~ return n
}
~ return fib(n - 1) + fib(n - 2)

=== function raise_heat(ref h, by) ===
~ h = clamp(h + by, 0, 50)

=== function describe_mood() ===
{ mood:
- calm: steady
- wary: watchful
- tense: on edge
- else: furious
}

=== aside(n) ===
The radio crackles {n} times. #sfx_radio
->->

=== rumour(who) ===
+ [Ask about {who}] -> rumour_done

=== rumour_done ===
Someone mutters a name. <>
{ shuffle: Nobody listens.|A door slams.|The kettle sings.|Rain drums on the glass. }
-> DONE

=== chapter_0 ===
# chapter_0 #cam_docks
Week 1. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_0 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_0.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_0.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_0.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_1

=== chapter_1 ===
# chapter_1 #cam_market
Week 2. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_1 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_1.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_1.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_1.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_2

=== chapter_2 ===
# chapter_2 #cam_station
Week 3. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_2 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_2.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_2.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_2.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_3

=== chapter_3 ===
# chapter_3 #cam_cellar
Week 4. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_3 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_3.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_3.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_3.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_4

=== chapter_4 ===
# chapter_4 #cam_attic
Week 5. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_4 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_4.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_4.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_4.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_5

=== chapter_5 ===
# chapter_5 #cam_chapel
Week 6. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_5 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_5.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_5.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_5.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_6

=== chapter_6 ===
# chapter_6 #cam_garage
Week 7. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_6 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_6.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_6.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_6.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_7

=== chapter_7 ===
# chapter_7 #cam_tavern
Week 8. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_7 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_7.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_7.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_7.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_8

=== chapter_8 ===
# chapter_8 #cam_docks
Week 9. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_8 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_8.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_8.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_8.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_9

=== chapter_9 ===
# chapter_9 #cam_market
Week 10. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_9 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_9.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_9.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_9.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_10

=== chapter_10 ===
# chapter_10 #cam_station
Week 11. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_10 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_10.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_10.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_10.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_11

=== chapter_11 ===
# chapter_11 #cam_cellar
Week 12. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_11 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_11.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_11.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_11.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_12

=== chapter_12 ===
# chapter_12 #cam_attic
Week 13. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_12 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_12.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_12.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_12.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_13

=== chapter_13 ===
# chapter_13 #cam_chapel
Week 14. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_13 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_13.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_13.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_13.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_14

=== chapter_14 ===
# chapter_14 #cam_garage
Week 15. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_14 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_14.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_14.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_14.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_15

=== chapter_15 ===
# chapter_15 #cam_tavern
Week 16. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_15 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_15.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_15.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_15.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_16

=== chapter_16 ===
# chapter_16 #cam_docks
Week 17. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_16 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_16.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_16.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_16.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_17

=== chapter_17 ===
# chapter_17 #cam_market
Week 18. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_17 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_17.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_17.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_17.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_18

=== chapter_18 ===
# chapter_18 #cam_station
Week 19. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_18 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_18.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_18.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_18.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_19

=== chapter_19 ===
# chapter_19 #cam_cellar
Week 20. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_19 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_19.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_19.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_19.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_20

=== chapter_20 ===
# chapter_20 #cam_attic
Week 21. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_20 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_20.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_20.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_20.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_21

=== chapter_21 ===
# chapter_21 #cam_chapel
Week 22. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_21 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_21.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_21.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_21.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_22

=== chapter_22 ===
# chapter_22 #cam_garage
Week 23. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_22 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_22.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_22.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_22.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_23

=== chapter_23 ===
# chapter_23 #cam_tavern
Week 24. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_23 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_23.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_23.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_23.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_24

=== chapter_24 ===
# chapter_24 #cam_docks
Week 25. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_24 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_24.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_24.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_24.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_25

=== chapter_25 ===
# chapter_25 #cam_market
Week 26. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_25 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_25.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_25.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_25.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_26

=== chapter_26 ===
# chapter_26 #cam_station
Week 27. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_26 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_26.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_26.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_26.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_27

=== chapter_27 ===
# chapter_27 #cam_cellar
Week 28. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_27 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_27.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_27.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_27.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_28

=== chapter_28 ===
# chapter_28 #cam_attic
Week 29. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_28 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_28.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_28.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_28.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_29

=== chapter_29 ===
# chapter_29 #cam_chapel
Week 30. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_29 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_29.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_29.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_29.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_30

=== chapter_30 ===
# chapter_30 #cam_garage
Week 31. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_30 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_30.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_30.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_30.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_31

=== chapter_31 ===
# chapter_31 #cam_tavern
Week 32. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_31 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_31.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_31.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_31.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_32

=== chapter_32 ===
# chapter_32 #cam_docks
Week 33. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_32 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_32.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_32.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_32.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_33

=== chapter_33 ===
# chapter_33 #cam_market
Week 34. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_33 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_33.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_33.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_33.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_34

=== chapter_34 ===
# chapter_34 #cam_station
Week 35. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_34 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_34.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_34.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_34.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_35

=== chapter_35 ===
# chapter_35 #cam_cellar
Week 36. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_35 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_35.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_35.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_35.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_36

=== chapter_36 ===
# chapter_36 #cam_attic
Week 37. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_36 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_36.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_36.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_36.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_37

=== chapter_37 ===
# chapter_37 #cam_chapel
Week 38. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_37 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_37.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_37.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_37.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_38

=== chapter_38 ===
# chapter_38 #cam_garage
Week 39. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_38 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_38.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_38.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_38.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_39

=== chapter_39 ===
# chapter_39 #cam_tavern
Week 40. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_39 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_39.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_39.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_39.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_40

=== chapter_40 ===
# chapter_40 #cam_docks
Week 41. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_40 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_40.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_40.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_40.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_41

=== chapter_41 ===
# chapter_41 #cam_market
Week 42. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_41 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_41.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_41.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_41.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_42

=== chapter_42 ===
# chapter_42 #cam_station
Week 43. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_42 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_42.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_42.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_42.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_43

=== chapter_43 ===
# chapter_43 #cam_cellar
Week 44. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_43 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_43.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_43.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_43.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_44

=== chapter_44 ===
# chapter_44 #cam_attic
Week 45. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_44 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_44.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_44.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_44.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_45

=== chapter_45 ===
# chapter_45 #cam_chapel
Week 46. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_45 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_45.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_45.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_45.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_46

=== chapter_46 ===
# chapter_46 #cam_garage
Week 47. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_46 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_46.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_46.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_46.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_47

=== chapter_47 ===
# chapter_47 #cam_tavern
Week 48. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_47 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_47.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_47.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_47.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_48

=== chapter_48 ===
# chapter_48 #cam_docks
Week 49. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_48 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_48.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_48.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_48.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_49

=== chapter_49 ===
# chapter_49 #cam_market
Week 50. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_49 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_49.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_49.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_49.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_50

=== chapter_50 ===
# chapter_50 #cam_station
Week 51. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_50 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_50.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_50.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_50.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_51

=== chapter_51 ===
# chapter_51 #cam_cellar
Week 52. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_51 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_51.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_51.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_51.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_52

=== chapter_52 ===
# chapter_52 #cam_attic
Week 53. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_52 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_52.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_52.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_52.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_53

=== chapter_53 ===
# chapter_53 #cam_chapel
Week 54. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_53 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_53.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_53.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_53.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_54

=== chapter_54 ===
# chapter_54 #cam_garage
Week 55. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_54 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_54.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_54.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_54.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_55

=== chapter_55 ===
# chapter_55 #cam_tavern
Week 56. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_55 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_55.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_55.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_55.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_56

=== chapter_56 ===
# chapter_56 #cam_docks
Week 57. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_56 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_56.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_56.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_56.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_57

=== chapter_57 ===
# chapter_57 #cam_market
Week 58. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_57 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_57.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_57.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_57.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_58

=== chapter_58 ===
# chapter_58 #cam_station
Week 59. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_58 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_58.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_58.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_58.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_59

=== chapter_59 ===
# chapter_59 #cam_cellar
Week 60. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_59 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_59.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_59.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_59.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_60

=== chapter_60 ===
# chapter_60 #cam_attic
Week 61. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_60 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_60.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_60.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_60.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_61

=== chapter_61 ===
# chapter_61 #cam_chapel
Week 62. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_61 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_61.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_61.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_61.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_62

=== chapter_62 ===
# chapter_62 #cam_garage
Week 63. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_62 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_62.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_62.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_62.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_63

=== chapter_63 ===
# chapter_63 #cam_tavern
Week 64. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_63 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_63.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_63.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_63.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_64

=== chapter_64 ===
# chapter_64 #cam_docks
Week 65. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_64 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_64.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_64.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_64.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_65

=== chapter_65 ===
# chapter_65 #cam_market
Week 66. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_65 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_65.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_65.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_65.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_66

=== chapter_66 ===
# chapter_66 #cam_station
Week 67. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_66 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_66.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_66.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_66.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_67

=== chapter_67 ===
# chapter_67 #cam_cellar
Week 68. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_67 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_67.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_67.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_67.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_68

=== chapter_68 ===
# chapter_68 #cam_attic
Week 69. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_68 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_68.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_68.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_68.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_69

=== chapter_69 ===
# chapter_69 #cam_chapel
Week 70. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_69 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_69.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_69.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_69.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_70

=== chapter_70 ===
# chapter_70 #cam_garage
Week 71. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_70 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_70.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_70.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_70.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_71

=== chapter_71 ===
# chapter_71 #cam_tavern
Week 72. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_71 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_71.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_71.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_71.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_72

=== chapter_72 ===
# chapter_72 #cam_docks
Week 73. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_72 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_72.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_72.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_72.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_73

=== chapter_73 ===
# chapter_73 #cam_market
Week 74. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_73 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_73.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_73.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_73.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_74

=== chapter_74 ===
# chapter_74 #cam_station
Week 75. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_74 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_74.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_74.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_74.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_75

=== chapter_75 ===
# chapter_75 #cam_cellar
Week 76. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_75 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_75.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_75.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_75.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_76

=== chapter_76 ===
# chapter_76 #cam_attic
Week 77. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_76 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_76.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_76.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_76.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_77

=== chapter_77 ===
# chapter_77 #cam_chapel
Week 78. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_77 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_77.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_77.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_77.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_78

=== chapter_78 ===
# chapter_78 #cam_garage
Week 79. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_78 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_78.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_78.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_78.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_79

=== chapter_79 ===
# chapter_79 #cam_tavern
Week 80. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_79 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_79.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_79.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_79.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_80

=== chapter_80 ===
# chapter_80 #cam_docks
Week 81. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_80 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_80.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_80.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_80.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_81

=== chapter_81 ===
# chapter_81 #cam_market
Week 82. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_81 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_81.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_81.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_81.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_82

=== chapter_82 ===
# chapter_82 #cam_station
Week 83. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_82 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_82.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_82.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_82.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_83

=== chapter_83 ===
# chapter_83 #cam_cellar
Week 84. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_83 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_83.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_83.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_83.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_84

=== chapter_84 ===
# chapter_84 #cam_attic
Week 85. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_84 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_84.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_84.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_84.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_85

=== chapter_85 ===
# chapter_85 #cam_chapel
Week 86. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_85 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_85.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_85.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_85.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_86

=== chapter_86 ===
# chapter_86 #cam_garage
Week 87. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_86 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_86.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_86.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_86.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_87

=== chapter_87 ===
# chapter_87 #cam_tavern
Week 88. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_87 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_87.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_87.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_87.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_88

=== chapter_88 ===
# chapter_88 #cam_docks
Week 89. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_88 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_88.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_88.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_88.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_89

=== chapter_89 ===
# chapter_89 #cam_market
Week 90. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_89 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_89.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_89.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_89.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_90

=== chapter_90 ===
# chapter_90 #cam_station
Week 91. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_90 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_90.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_90.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_90.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_91

=== chapter_91 ===
# chapter_91 #cam_cellar
Week 92. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_91 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_91.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_91.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_91.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_92

=== chapter_92 ===
# chapter_92 #cam_attic
Week 93. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_92 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_92.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_92.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_92.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_93

=== chapter_93 ===
# chapter_93 #cam_chapel
Week 94. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_93 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_93.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_93.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_93.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_94

=== chapter_94 ===
# chapter_94 #cam_garage
Week 95. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_94 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_94.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_94.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_94.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_95

=== chapter_95 ===
# chapter_95 #cam_tavern
Week 96. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_95 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_95.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_95.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_95.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_96

=== chapter_96 ===
# chapter_96 #cam_docks
Week 97. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_96 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_96.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_96.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_96.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_97

=== chapter_97 ===
# chapter_97 #cam_market
Week 98. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_97 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_97.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_97.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_97.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_98

=== chapter_98 ===
# chapter_98 #cam_station
Week 99. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_98 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_98.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_98.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_98.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_99

=== chapter_99 ===
# chapter_99 #cam_cellar
Week 100. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_99 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_99.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_99.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_99.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_100

=== chapter_100 ===
# chapter_100 #cam_attic
Week 101. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_100 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_100.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_100.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_100.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_101

=== chapter_101 ===
# chapter_101 #cam_chapel
Week 102. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_101 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_101.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_101.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_101.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_102

=== chapter_102 ===
# chapter_102 #cam_garage
Week 103. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_102 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_102.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_102.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_102.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_103

=== chapter_103 ===
# chapter_103 #cam_tavern
Week 104. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_103 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_103.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_103.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_103.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_104

=== chapter_104 ===
# chapter_104 #cam_docks
Week 105. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_104 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_104.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_104.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_104.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_105

=== chapter_105 ===
# chapter_105 #cam_market
Week 106. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_105 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_105.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_105.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_105.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_106

=== chapter_106 ===
# chapter_106 #cam_station
Week 107. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_106 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_106.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_106.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_106.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_107

=== chapter_107 ===
# chapter_107 #cam_cellar
Week 108. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_107 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_107.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_107.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_107.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_108

=== chapter_108 ===
# chapter_108 #cam_attic
Week 109. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_108 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_108.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_108.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_108.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_109

=== chapter_109 ===
# chapter_109 #cam_chapel
Week 110. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_109 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_109.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_109.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_109.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_110

=== chapter_110 ===
# chapter_110 #cam_garage
Week 111. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_110 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_110.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_110.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_110.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_111

=== chapter_111 ===
# chapter_111 #cam_tavern
Week 112. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_111 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_111.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_111.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_111.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_112

=== chapter_112 ===
# chapter_112 #cam_docks
Week 113. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_112 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_112.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_112.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_112.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_113

=== chapter_113 ===
# chapter_113 #cam_market
Week 114. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_113 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_113.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_113.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_113.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_114

=== chapter_114 ===
# chapter_114 #cam_station
Week 115. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_114 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_114.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_114.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_114.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_115

=== chapter_115 ===
# chapter_115 #cam_cellar
Week 116. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_115 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_115.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_115.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_115.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_116

=== chapter_116 ===
# chapter_116 #cam_attic
Week 117. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_116 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_116.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_116.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_116.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_117

=== chapter_117 ===
# chapter_117 #cam_chapel
Week 118. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_117 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_117.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_117.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_117.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_118

=== chapter_118 ===
# chapter_118 #cam_garage
Week 119. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_118 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_118.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_118.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_118.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_119

=== chapter_119 ===
# chapter_119 #cam_tavern
Week 120. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_119 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_119.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_119.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_119.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_120

=== chapter_120 ===
# chapter_120 #cam_docks
Week 121. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_120 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_120.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_120.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_120.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_121

=== chapter_121 ===
# chapter_121 #cam_market
Week 122. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_121 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_121.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_121.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_121.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_122

=== chapter_122 ===
# chapter_122 #cam_station
Week 123. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_122 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_122.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_122.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_122.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_123

=== chapter_123 ===
# chapter_123 #cam_cellar
Week 124. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_123 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_123.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_123.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_123.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_124

=== chapter_124 ===
# chapter_124 #cam_attic
Week 125. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_124 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_124.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_124.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_124.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_125

=== chapter_125 ===
# chapter_125 #cam_chapel
Week 126. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_125 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_125.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_125.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_125.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_126

=== chapter_126 ===
# chapter_126 #cam_garage
Week 127. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_126 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_126.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_126.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_126.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_127

=== chapter_127 ===
# chapter_127 #cam_tavern
Week 128. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_127 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_127.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_127.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_127.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_128

=== chapter_128 ===
# chapter_128 #cam_docks
Week 129. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_128 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_128.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_128.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_128.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_129

=== chapter_129 ===
# chapter_129 #cam_market
Week 130. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_129 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_129.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_129.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_129.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_130

=== chapter_130 ===
# chapter_130 #cam_station
Week 131. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_130 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_130.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_130.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_130.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_131

=== chapter_131 ===
# chapter_131 #cam_cellar
Week 132. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_131 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_131.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_131.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_131.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_132

=== chapter_132 ===
# chapter_132 #cam_attic
Week 133. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_132 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_132.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_132.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_132.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_133

=== chapter_133 ===
# chapter_133 #cam_chapel
Week 134. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_133 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_133.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_133.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_133.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_134

=== chapter_134 ===
# chapter_134 #cam_garage
Week 135. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_134 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_134.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_134.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_134.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_135

=== chapter_135 ===
# chapter_135 #cam_tavern
Week 136. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_135 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_135.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_135.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_135.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_136

=== chapter_136 ===
# chapter_136 #cam_docks
Week 137. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_136 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_136.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_136.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_136.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_137

=== chapter_137 ===
# chapter_137 #cam_market
Week 138. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_137 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_137.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_137.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_137.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_138

=== chapter_138 ===
# chapter_138 #cam_station
Week 139. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_138 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_138.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_138.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_138.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_139

=== chapter_139 ===
# chapter_139 #cam_cellar
Week 140. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_139 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_139.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_139.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_139.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_140

=== chapter_140 ===
# chapter_140 #cam_attic
Week 141. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_140 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_140.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_140.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_140.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_141

=== chapter_141 ===
# chapter_141 #cam_chapel
Week 142. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_141 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_141.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_141.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_141.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_142

=== chapter_142 ===
# chapter_142 #cam_garage
Week 143. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_142 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_142.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_142.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_142.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_143

=== chapter_143 ===
# chapter_143 #cam_tavern
Week 144. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_143 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_143.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_143.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_143.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_144

=== chapter_144 ===
# chapter_144 #cam_docks
Week 145. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_144 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_144.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_144.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_144.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_145

=== chapter_145 ===
# chapter_145 #cam_market
Week 146. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_145 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_145.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_145.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_145.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_146

=== chapter_146 ===
# chapter_146 #cam_station
Week 147. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_146 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_146.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_146.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_146.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_147

=== chapter_147 ===
# chapter_147 #cam_cellar
Week 148. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_147 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_147.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_147.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_147.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_148

=== chapter_148 ===
# chapter_148 #cam_attic
Week 149. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_148 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_148.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_148.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_148.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_149

=== chapter_149 ===
# chapter_149 #cam_chapel
Week 150. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_149 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_149.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_149.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_149.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_150

=== chapter_150 ===
# chapter_150 #cam_garage
Week 151. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_150 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_150.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_150.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_150.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_151

=== chapter_151 ===
# chapter_151 #cam_tavern
Week 152. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_151 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_151.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_151.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_151.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_152

=== chapter_152 ===
# chapter_152 #cam_docks
Week 153. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_152 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_152.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_152.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_152.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_153

=== chapter_153 ===
# chapter_153 #cam_market
Week 154. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_153 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_153.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_153.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_153.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_154

=== chapter_154 ===
# chapter_154 #cam_station
Week 155. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_154 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_154.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_154.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_154.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_155

=== chapter_155 ===
# chapter_155 #cam_cellar
Week 156. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_155 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_155.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_155.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_155.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_156

=== chapter_156 ===
# chapter_156 #cam_attic
Week 157. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_156 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_156.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_156.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_156.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_157

=== chapter_157 ===
# chapter_157 #cam_chapel
Week 158. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_157 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_157.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_157.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_157.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_158

=== chapter_158 ===
# chapter_158 #cam_garage
Week 159. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_158 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_158.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_158.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_158.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_159

=== chapter_159 ===
# chapter_159 #cam_tavern
Week 160. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_159 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_159.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_159.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_159.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_160

=== chapter_160 ===
# chapter_160 #cam_docks
Week 161. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_160 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_160.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_160.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_160.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_161

=== chapter_161 ===
# chapter_161 #cam_market
Week 162. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_161 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_161.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_161.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_161.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_162

=== chapter_162 ===
# chapter_162 #cam_station
Week 163. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_162 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_162.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_162.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_162.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_163

=== chapter_163 ===
# chapter_163 #cam_cellar
Week 164. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_163 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_163.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_163.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_163.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_164

=== chapter_164 ===
# chapter_164 #cam_attic
Week 165. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_164 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_164.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_164.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_164.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_165

=== chapter_165 ===
# chapter_165 #cam_chapel
Week 166. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_165 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_165.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_165.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_165.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_166

=== chapter_166 ===
# chapter_166 #cam_garage
Week 167. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_166 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_166.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_166.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_166.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_167

=== chapter_167 ===
# chapter_167 #cam_tavern
Week 168. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_167 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_167.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_167.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_167.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_168

=== chapter_168 ===
# chapter_168 #cam_docks
Week 169. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_168 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_168.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_168.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_168.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_169

=== chapter_169 ===
# chapter_169 #cam_market
Week 170. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_169 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_169.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_169.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_169.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_170

=== chapter_170 ===
# chapter_170 #cam_station
Week 171. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_170 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_170.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_170.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_170.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_171

=== chapter_171 ===
# chapter_171 #cam_cellar
Week 172. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_171 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_171.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_171.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_171.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_172

=== chapter_172 ===
# chapter_172 #cam_attic
Week 173. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_172 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_172.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_172.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_172.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_173

=== chapter_173 ===
# chapter_173 #cam_chapel
Week 174. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_173 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_173.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_173.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_173.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_174

=== chapter_174 ===
# chapter_174 #cam_garage
Week 175. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_174 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_174.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_174.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_174.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_175

=== chapter_175 ===
# chapter_175 #cam_tavern
Week 176. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_175 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_175.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_175.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_175.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_176

=== chapter_176 ===
# chapter_176 #cam_docks
Week 177. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_176 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_176.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_176.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_176.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_177

=== chapter_177 ===
# chapter_177 #cam_market
Week 178. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_177 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_177.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_177.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_177.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_178

=== chapter_178 ===
# chapter_178 #cam_station
Week 179. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_178 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_178.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_178.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_178.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_179

=== chapter_179 ===
# chapter_179 #cam_cellar
Week 180. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_179 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_179.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_179.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_179.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_180

=== chapter_180 ===
# chapter_180 #cam_attic
Week 181. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_180 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_180.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_180.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_180.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_181

=== chapter_181 ===
# chapter_181 #cam_chapel
Week 182. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_181 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_181.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_181.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_181.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_182

=== chapter_182 ===
# chapter_182 #cam_garage
Week 183. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_182 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_182.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_182.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_182.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_183

=== chapter_183 ===
# chapter_183 #cam_tavern
Week 184. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_183 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_183.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_183.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_183.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_184

=== chapter_184 ===
# chapter_184 #cam_docks
Week 185. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_184 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_184.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_184.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_184.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_185

=== chapter_185 ===
# chapter_185 #cam_market
Week 186. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_185 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_185.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_185.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_185.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_186

=== chapter_186 ===
# chapter_186 #cam_station
Week 187. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_186 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_186.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_186.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_186.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_187

=== chapter_187 ===
# chapter_187 #cam_cellar
Week 188. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_187 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_187.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_187.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_187.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_188

=== chapter_188 ===
# chapter_188 #cam_attic
Week 189. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_188 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_188.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_188.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_188.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_189

=== chapter_189 ===
# chapter_189 #cam_chapel
Week 190. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_189 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_189.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_189.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_189.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_190

=== chapter_190 ===
# chapter_190 #cam_garage
Week 191. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_190 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_190.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_190.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_190.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_191

=== chapter_191 ===
# chapter_191 #cam_tavern
Week 192. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_191 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_191.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_191.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_191.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_192

=== chapter_192 ===
# chapter_192 #cam_docks
Week 193. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_192 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_192.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_192.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_192.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_193

=== chapter_193 ===
# chapter_193 #cam_market
Week 194. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_193 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_193.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_193.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_193.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_194

=== chapter_194 ===
# chapter_194 #cam_station
Week 195. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_194 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_194.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_194.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_194.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_195

=== chapter_195 ===
# chapter_195 #cam_cellar
Week 196. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_195 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_195.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_195.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_195.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_196

=== chapter_196 ===
# chapter_196 #cam_attic
Week 197. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_196 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_196.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_196.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_196.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_197

=== chapter_197 ===
# chapter_197 #cam_chapel
Week 198. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_197 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_197.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_197.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_197.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_198

=== chapter_198 ===
# chapter_198 #cam_garage
Week 199. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_198 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_198.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_198.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_198.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_199

=== chapter_199 ===
# chapter_199 #cam_tavern
Week 200. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_199 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_199.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_199.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_199.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_200

=== chapter_200 ===
# chapter_200 #cam_docks
Week 201. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_200 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_200.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_200.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_200.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_201

=== chapter_201 ===
# chapter_201 #cam_market
Week 202. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_201 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_201.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_201.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_201.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_202

=== chapter_202 ===
# chapter_202 #cam_station
Week 203. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_202 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_202.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_202.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_202.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_203

=== chapter_203 ===
# chapter_203 #cam_cellar
Week 204. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_203 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_203.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_203.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_203.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_204

=== chapter_204 ===
# chapter_204 #cam_attic
Week 205. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_204 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_204.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_204.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_204.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_205

=== chapter_205 ===
# chapter_205 #cam_chapel
Week 206. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_205 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_205.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_205.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_205.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_206

=== chapter_206 ===
# chapter_206 #cam_garage
Week 207. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_206 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_206.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_206.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_206.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_207

=== chapter_207 ===
# chapter_207 #cam_tavern
Week 208. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_207 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_207.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_207.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_207.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_208

=== chapter_208 ===
# chapter_208 #cam_docks
Week 209. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_208 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_208.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_208.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_208.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_209

=== chapter_209 ===
# chapter_209 #cam_market
Week 210. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_209 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_209.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_209.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_209.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_210

=== chapter_210 ===
# chapter_210 #cam_station
Week 211. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_210 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_210.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_210.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_210.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_211

=== chapter_211 ===
# chapter_211 #cam_cellar
Week 212. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_211 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_211.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_211.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_211.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_212

=== chapter_212 ===
# chapter_212 #cam_attic
Week 213. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_212 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_212.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_212.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_212.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_213

=== chapter_213 ===
# chapter_213 #cam_chapel
Week 214. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_213 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_213.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_213.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_213.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_214

=== chapter_214 ===
# chapter_214 #cam_garage
Week 215. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_214 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_214.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_214.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_214.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_215

=== chapter_215 ===
# chapter_215 #cam_tavern
Week 216. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_215 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_215.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_215.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_215.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_216

=== chapter_216 ===
# chapter_216 #cam_docks
Week 217. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_216 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_216.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_216.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_216.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_217

=== chapter_217 ===
# chapter_217 #cam_market
Week 218. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_217 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_217.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_217.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_217.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_218

=== chapter_218 ===
# chapter_218 #cam_station
Week 219. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_218 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_218.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_218.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_218.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_219

=== chapter_219 ===
# chapter_219 #cam_cellar
Week 220. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_219 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_219.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_219.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_219.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_220

=== chapter_220 ===
# chapter_220 #cam_attic
Week 221. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_220 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_220.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_220.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_220.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_221

=== chapter_221 ===
# chapter_221 #cam_chapel
Week 222. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_221 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_221.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_221.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_221.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_222

=== chapter_222 ===
# chapter_222 #cam_garage
Week 223. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_222 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_222.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_222.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_222.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_223

=== chapter_223 ===
# chapter_223 #cam_tavern
Week 224. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_223 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_223.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_223.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_223.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_224

=== chapter_224 ===
# chapter_224 #cam_docks
Week 225. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_224 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_224.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_224.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_224.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_225

=== chapter_225 ===
# chapter_225 #cam_market
Week 226. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_225 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_225.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_225.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_225.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_226

=== chapter_226 ===
# chapter_226 #cam_station
Week 227. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_226 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_226.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_226.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_226.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_227

=== chapter_227 ===
# chapter_227 #cam_cellar
Week 228. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_227 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_227.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_227.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_227.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_228

=== chapter_228 ===
# chapter_228 #cam_attic
Week 229. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_228 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_228.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_228.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_228.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_229

=== chapter_229 ===
# chapter_229 #cam_chapel
Week 230. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_229 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_229.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_229.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_229.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_230

=== chapter_230 ===
# chapter_230 #cam_garage
Week 231. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_230 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_230.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_230.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_230.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_231

=== chapter_231 ===
# chapter_231 #cam_tavern
Week 232. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_231 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_231.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_231.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_231.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_232

=== chapter_232 ===
# chapter_232 #cam_docks
Week 233. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_232 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_232.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_232.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_232.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_233

=== chapter_233 ===
# chapter_233 #cam_market
Week 234. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_233 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_233.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_233.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_233.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_234

=== chapter_234 ===
# chapter_234 #cam_station
Week 235. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_234 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_234.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_234.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_234.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_235

=== chapter_235 ===
# chapter_235 #cam_cellar
Week 236. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_235 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_235.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_235.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_235.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_236

=== chapter_236 ===
# chapter_236 #cam_attic
Week 237. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_236 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_236.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_236.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_236.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_237

=== chapter_237 ===
# chapter_237 #cam_chapel
Week 238. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_237 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_237.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_237.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_237.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_238

=== chapter_238 ===
# chapter_238 #cam_garage
Week 239. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_238 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_238.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_238.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_238.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_239

=== chapter_239 ===
# chapter_239 #cam_tavern
Week 240. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_239 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_239.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_239.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_239.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_240

=== chapter_240 ===
# chapter_240 #cam_docks
Week 241. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_240 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_240.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_240.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_240.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_241

=== chapter_241 ===
# chapter_241 #cam_market
Week 242. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_241 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_241.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_241.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_241.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_242

=== chapter_242 ===
# chapter_242 #cam_station
Week 243. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_242 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_242.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_242.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_242.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_243

=== chapter_243 ===
# chapter_243 #cam_cellar
Week 244. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_243 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_243.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_243.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_243.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_244

=== chapter_244 ===
# chapter_244 #cam_attic
Week 245. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_244 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_244.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_244.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_244.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_245

=== chapter_245 ===
# chapter_245 #cam_chapel
Week 246. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_245 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_245.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_245.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_245.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_246

=== chapter_246 ===
# chapter_246 #cam_garage
Week 247. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_246 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_246.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_246.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_246.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_247

=== chapter_247 ===
# chapter_247 #cam_tavern
Week 248. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_247 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_247.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_247.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_247.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_248

=== chapter_248 ===
# chapter_248 #cam_docks
Week 249. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_248 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_248.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_248.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_248.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_249

=== chapter_249 ===
# chapter_249 #cam_market
Week 250. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_249 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_249.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_249.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_249.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_250

=== chapter_250 ===
# chapter_250 #cam_station
Week 251. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_250 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_250.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_250.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_250.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_251

=== chapter_251 ===
# chapter_251 #cam_cellar
Week 252. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_251 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_251.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_251.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_251.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_252

=== chapter_252 ===
# chapter_252 #cam_attic
Week 253. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_252 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_252.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_252.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_252.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_253

=== chapter_253 ===
# chapter_253 #cam_chapel
Week 254. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_253 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_253.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_253.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_253.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_254

=== chapter_254 ===
# chapter_254 #cam_garage
Week 255. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_254 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_254.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_254.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_254.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_255

=== chapter_255 ===
# chapter_255 #cam_tavern
Week 256. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_255 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_255.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_255.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_255.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_256

=== chapter_256 ===
# chapter_256 #cam_docks
Week 257. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_256 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_256.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_256.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_256.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_257

=== chapter_257 ===
# chapter_257 #cam_market
Week 258. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_257 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_257.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_257.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_257.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_258

=== chapter_258 ===
# chapter_258 #cam_station
Week 259. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_258 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_258.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_258.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_258.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_259

=== chapter_259 ===
# chapter_259 #cam_cellar
Week 260. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_259 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_259.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_259.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_259.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_260

=== chapter_260 ===
# chapter_260 #cam_attic
Week 261. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_260 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_260.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_260.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_260.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_261

=== chapter_261 ===
# chapter_261 #cam_chapel
Week 262. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_261 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_261.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_261.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_261.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_262

=== chapter_262 ===
# chapter_262 #cam_garage
Week 263. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_262 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_262.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_262.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_262.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_263

=== chapter_263 ===
# chapter_263 #cam_tavern
Week 264. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_263 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_263.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_263.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_263.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_264

=== chapter_264 ===
# chapter_264 #cam_docks
Week 265. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_264 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_264.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_264.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_264.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_265

=== chapter_265 ===
# chapter_265 #cam_market
Week 266. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_265 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_265.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_265.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_265.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_266

=== chapter_266 ===
# chapter_266 #cam_station
Week 267. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_266 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_266.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_266.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_266.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_267

=== chapter_267 ===
# chapter_267 #cam_cellar
Week 268. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_267 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_267.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_267.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_267.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_268

=== chapter_268 ===
# chapter_268 #cam_attic
Week 269. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_268 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_268.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_268.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_268.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_269

=== chapter_269 ===
# chapter_269 #cam_chapel
Week 270. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_269 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_269.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_269.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_269.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_270

=== chapter_270 ===
# chapter_270 #cam_garage
Week 271. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_270 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_270.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_270.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_270.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_271

=== chapter_271 ===
# chapter_271 #cam_tavern
Week 272. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_271 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_271.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_271.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_271.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_272

=== chapter_272 ===
# chapter_272 #cam_docks
Week 273. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_272 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_272.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_272.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_272.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_273

=== chapter_273 ===
# chapter_273 #cam_market
Week 274. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_273 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_273.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_273.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_273.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_274

=== chapter_274 ===
# chapter_274 #cam_station
Week 275. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_274 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_274.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_274.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_274.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_275

=== chapter_275 ===
# chapter_275 #cam_cellar
Week 276. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_275 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_275.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_275.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_275.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_276

=== chapter_276 ===
# chapter_276 #cam_attic
Week 277. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_276 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_276.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_276.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_276.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_277

=== chapter_277 ===
# chapter_277 #cam_chapel
Week 278. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_277 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_277.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_277.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_277.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_278

=== chapter_278 ===
# chapter_278 #cam_garage
Week 279. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_278 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_278.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_278.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_278.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_279

=== chapter_279 ===
# chapter_279 #cam_tavern
Week 280. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_279 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_279.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_279.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_279.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_280

=== chapter_280 ===
# chapter_280 #cam_docks
Week 281. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_280 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_280.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_280.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_280.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_281

=== chapter_281 ===
# chapter_281 #cam_market
Week 282. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_281 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_281.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_281.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_281.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_282

=== chapter_282 ===
# chapter_282 #cam_station
Week 283. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_282 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_282.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_282.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_282.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_283

=== chapter_283 ===
# chapter_283 #cam_cellar
Week 284. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_283 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_283.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_283.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_283.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_284

=== chapter_284 ===
# chapter_284 #cam_attic
Week 285. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_284 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_284.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_284.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_284.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_285

=== chapter_285 ===
# chapter_285 #cam_chapel
Week 286. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_285 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the printer] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_285.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_285.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_285.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_286

=== chapter_286 ===
# chapter_286 #cam_garage
Week 287. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_286 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_286.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_286.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_286.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_287

=== chapter_287 ===
# chapter_287 #cam_tavern
Week 288. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_287 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_287.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_287.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_287.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_288

=== chapter_288 ===
# chapter_288 #cam_docks
Week 289. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_288 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(1) ->
* [Pay the doctor] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_288.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_288.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_288.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_289

=== chapter_289 ===
# chapter_289 #cam_market
Week 290. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_289 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_289.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_289.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_289.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_290

=== chapter_290 ===
# chapter_290 #cam_station
Week 291. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_290 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_290.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_290.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_290.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_291

=== chapter_291 ===
# chapter_291 #cam_cellar
Week 292. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_291 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(4) ->
* [Pay the courier] #cost
  ~ money = clamp(money - 4, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_291.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_291.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_291.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_292

=== chapter_292 ===
# chapter_292 #cam_attic
Week 293. The attic smells of {~rain|smoke|oil|bread}. #amb_attic
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_292 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the lawyer] #cost
  ~ money = clamp(money - 5, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_292.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_292.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_292.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The attic grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_293

=== chapter_293 ===
# chapter_293 #cam_chapel
Week 294. The chapel smells of {~rain|smoke|oil|bread}. #amb_chapel
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(9)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_293 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 6, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_293.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_293.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_293.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The chapel grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_294

=== chapter_294 ===
# chapter_294 #cam_garage
Week 295. The garage smells of {~rain|smoke|oil|bread}. #amb_garage
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(3)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_294 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(3) ->
* [Pay the sailor] #cost
  ~ money = clamp(money - 7, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_294.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_294.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_294.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The garage grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_295

=== chapter_295 ===
# chapter_295 #cam_tavern
Week 296. The tavern smells of {~rain|smoke|oil|bread}. #amb_tavern
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(4)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_295 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += printer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the printer] #cost
  ~ money = clamp(money - 8, 0, 1000)
  ~ mood = calm
  You pay. The printer pockets it without a word. #sfx_coins
  -> chapter_295.after
* {money > 20} [Threaten the printer]
  ~ raise_heat(heat, 1)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_295.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_295.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The tavern grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_296

=== chapter_296 ===
# chapter_296 #cam_docks
Week 297. The docks smells of {~rain|smoke|oil|bread}. #amb_docks
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(5)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_296 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += courier
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the courier] #cost
  ~ money = clamp(money - 9, 0, 1000)
  ~ mood = calm
  You pay. The courier pockets it without a word. #sfx_coins
  -> chapter_296.after
* {money > 20} [Threaten the courier]
  ~ raise_heat(heat, 2)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_296.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_296.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The docks grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_297

=== chapter_297 ===
# chapter_297 #cam_market
Week 298. The market smells of {~rain|smoke|oil|bread}. #amb_market
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(6)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_297 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += lawyer
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
-> aside(2) ->
* [Pay the lawyer] #cost
  ~ money = clamp(money - 1, 0, 1000)
  ~ mood = calm
  You pay. The lawyer pockets it without a word. #sfx_coins
  -> chapter_297.after
* {money > 20} [Threaten the lawyer]
  ~ raise_heat(heat, 3)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_297.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_297.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The market grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_298

=== chapter_298 ===
# chapter_298 #cam_station
Week 299. The station smells of {~rain|smoke|oil|bread}. #amb_station
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(7)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_298 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += doctor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the doctor] #cost
  ~ money = clamp(money - 2, 0, 1000)
  ~ mood = calm
  You pay. The doctor pockets it without a word. #sfx_coins
  -> chapter_298.after
* {money > 20} [Threaten the doctor]
  ~ raise_heat(heat, 4)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_298.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_298.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The station grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> chapter_299

=== chapter_299 ===
# chapter_299 #cam_cellar
Week 300. The cellar smells of {~rain|smoke|oil|bread}. #amb_cellar
{alias} counts {money} coins, feeling {describe_mood()}. #anim_count
~ temp f = fib(8)
The ledger shows {f} marks <>
 and {heat > 10: a warning|no warning}.
{ chapter_299 > 1: You have been here before. }
{stopping: A stranger nods.|The stranger is gone.}
~ met += sailor
You know {LIST_COUNT(met)} of {LIST_COUNT(LIST_ALL(contacts))} contacts: {met}.
* [Pay the sailor] #cost
  ~ money = clamp(money - 3, 0, 1000)
  ~ mood = calm
  You pay. The sailor pockets it without a word. #sfx_coins
  -> chapter_299.after
* {money > 20} [Threaten the sailor]
  ~ raise_heat(heat, 5)
  ~ mood = angry
  Voices rise. Heat is now {heat}. #anim_shout
  -> chapter_299.after
+ [Wait] Time passes{RANDOM(1, 3) == 2: slowly|}.
  ~ trust = trust + 0.25
  -> chapter_299.after
= after
~ mood++
{ mood == angry:
  ~ mood = wary
}
The cellar grows quiet. {cycle: Dusk.|Night.|Dawn.}
{ heat >= 30: -> caught ->}
- -> finale

=== caught ===
Sirens, far off. #sfx_sirens
~ heat = heat - 15
->->

=== finale ===
<- rumour("the end")
<- rumour("the start")
The last page. Money {money}, heat {heat}, trust {FLOOR(trust * 100)}. #end
-> DONE
