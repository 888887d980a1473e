#!/bin/sh
# Rebuilds the interface sounds, effects, counter ticks and action sounds from sox synthesis.
# Run from this folder; every sound is generated, nothing is recorded or taken from elsewhere.
set -e
R="-r 22050 -c 1 -b 16"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
tone() { sox -n $R "$1" synth "$2" "$3" "$4" fade q 0.005 "$2" "$5" vol "$6"; }
# notes OUT LENGTH WAVE FREQ...: the notes one after the other, the last one ringing out.
notes() {
  out=$1; len=$2; wave=$3; shift 3; parts=""; k=0
  for f in "$@"; do sox -n $R "$T/n$k.wav" synth "$len" "$wave" "$f" fade q 0.005 "$len" 0.03; parts="$parts $T/n$k.wav"; k=$((k + 1)); done
  sox $parts "$out" fade q 0 -0 0.1 vol 0.5
}

tone UI/MouseClickNew_OS.wav 0.04 sine 1800 0.03 0.5
tone UI/CalendarClick.wav 0.08 square 900 0.06 0.3
tone UI/Calendar_Hover.wav 0.06 sine 1200 0.05 0.35
sox -n $R UI/DropCharacterItem.wav synth 0.12 sine 500-260 fade q 0.005 0.12 0.08 vol 0.5
sox -n $R UI/GrabCharacterItem.wav synth 0.12 sine 260-520 fade q 0.005 0.12 0.08 vol 0.5
notes UI/Failure.wav 0.16 triangle 330 262 196
notes UI/Success.wav 0.12 sine 523 659 784
tone UI/HasBeenSeen.wav 0.35 sawtooth 196 0.3 0.25
notes UI/NewMissionUnlock.wav 0.1 sine 660 880 1320
sox -n $R UI/Notification_In.wav synth 0.15 sine 700-1100 fade q 0.005 0.15 0.1 vol 0.4
sox -n $R UI/Notification_Out.wav synth 0.15 sine 1100-700 fade q 0.005 0.15 0.1 vol 0.4
sox -n $R UI/ReadTheNews.wav synth 0.25 pinknoise band 3000 1500 fade q 0.02 0.25 0.15 vol 0.4
tone UI/HoverOverCharacter.wav 0.05 sine 1500 0.04 0.2
notes UI/Denied.wav 0.09 square 180 160
for n in 1 2 3 4 5 6 7 8 9 10; do
  name=$(printf "UI/Counter_%02d.wav" "$n")
  tone "$name" 0.05 sine $((600 + n * 60)) 0.04 0.4
done

O="-r 22050 -c 1"
sox -n $O sfx_door_knocking.ogg synth 0.06 brownnoise lowpass 400 fade q 0.002 0.06 0.05 pad 0 0.18 repeat 2 vol 0.9
sox -n $O sfx_phone.ogg synth 0.4 sine 440 sine 480 tremolo 20 90 pad 0 0.3 repeat 1 vol 0.4
sox -n $O sfx_marching_drum_rataplan_sho.ogg synth 0.05 whitenoise band 1800 1200 fade q 0.002 0.05 0.045 pad 0 0.08 repeat 7 vol 0.6
sox -n $O sfx_typewriter.ogg synth 0.015 whitenoise vol 0.4 highpass 2500 fade q 0.001 0.015 0.012 pad 0 0.085 repeat 9
sox -n $O sfx_arrested.ogg synth 0.6 brownnoise synth 0.6 sine mix 110 lowpass 300 fade q 0.01 0.6 0.35 vol 0.8
sox -n $O sfx_moraleDown.ogg synth 0.7 triangle 392-196 fade q 0.01 0.7 0.4 vol 0.4
notes "$T/round.wav" 0.2 sine 392 523 659
sox "$T/round.wav" $O sfx_NewRound.ogg

# One short motif per action type, named as the sound manager derives it from the type.
i=0
for name in Attack BribeSomeone BuyIntel BuyPaint BuyPaper BuyRandomItem Celebrate CollectMoneyLittle \
  CollectMoneyLots FreeAPerson GainAccessLocation GainSupport GiveIntel HideAPerson Investigate JoinProtest \
  MakeContact PlanAttack PrintBooks PrintFlyer RentPlaceForGroup SellBooks SmuggleBooks SpreadFlyerSpectacular \
  SpreadBooks SpreadFlyer StealExplosives StealMoney StealRandomItem TakeABreak Threaten WriteFlyer \
  WriteSlogans WriteSlogansSpectacular StealMedicine SmuggleMedicine BuyMedicine StealWeapon BuyWeapon Heal \
  GiveSupplies GainSupplies Radio SaveAPerson StealRifle StealSaUniform GainFakePassport GainCriticalIntel \
  FindMember StealArmyUniform PrintCriticalLeaflets GreatEscape StealGasoline BuildFireDevice AttackSpectacular GainIntel \
  StealTruck BuildBomb GetTestimony FreeMember ReduceHeat HelpKlaus SpreadFlyerCritical \
  StealRandomItem Smuggle BuyRandomItem; do
  f1=$((220 + (i * 37) % 440)); f2=$((f1 * 3 / 2))
  notes "$T/action.wav" 0.14 triangle $f1 $f2
  sox "$T/action.wav" $O "ActionTypes/$name.ogg"
  i=$((i + 1))
done
