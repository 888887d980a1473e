#!/bin/sh
# Rebuilds the songs from their ABC sources: abc2midi writes MIDI, fluidsynth renders it with
# the General MIDI sound font of the fluid-soundfont-gm package (MIT licence), sox trims the
# tail, fades out and makes it mono 22 kHz, oggenc encodes it. Run from this folder.
set -e
SF=/usr/share/sounds/sf2/FluidR3_GM.sf2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
song() {
  src=$1; mood=$2; name=$3
  abc2midi "src/$src.abc" -o "$T/$src.mid" >/dev/null
  fluidsynth -ni -g 0.6 -r 44100 -F "$T/$src.wav" "$SF" "$T/$src.mid" >/dev/null
  sox "$T/$src.wav" -r 22050 -c 1 "$T/$src.trim.wav" silence 1 0.05 0.1% reverse silence 1 0.05 0.1% reverse
  sox "$T/$src.trim.wav" "$T/$src.mono.wav" fade q 0.05 -0 2 norm -3
  oggenc -Q -q 1 -o "$mood/Marrowvale_$name.ogg" "$T/$src.mono.wav"
}
mkdir -p Swing Moody
song Swing_Spree Swing SpreeEvening
song Swing_Tiergarten Swing TiergartenWalk
song Swing_Kudamm Swing LightsOnTheBoulevard
song Swing_Friedrichstrasse Swing LateTramHome
song Moody_Curfew Moody AfterCurfew
song Moody_Courtyard Moody CourtyardInRain
song Moody_Letters Moody UnsentLetters
song Moody_Station Moody EmptyPlatform
