#!/bin/sh
# Rebuilds the ambience from sox synthesis. Loops are filtered noise made seamless: the last
# two seconds of a longer take are cross-faded over its first two, so the end runs straight
# into the start. One-shots are short synthesised sounds, three per region. Run from here.
set -e
R="-r 22050 -c 1 -b 16"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
L=20
F=2
. "$(dirname "$0")/../seamless_loop.sh"
loop Ambience_Default pinknoise lowpass 900 vol 0.12
loop Ambience_CityMap brownnoise mix sine 55 lowpass 1400 tremolo 0.2 30 vol 0.35
loop Ambience_HeadQuarter brownnoise mix sine 50 lowpass 500 vol 0.18

mkdir -p CityMap HeadQuarter
# A tram bell, a distant horn, a passing cart's clatter.
sox -n $R "$T/b1.wav" synth 1.2 sine 1320 sine 1760 fade q 0.002 1.2 1.1 vol 0.3
sox "$T/b1.wav" "$T/b1.wav" CityMap/City_TramBell.wav
sox -n $R CityMap/City_Horn.wav synth 0.7 sawtooth 220 sawtooth 277 lowpass 900 fade q 0.05 0.7 0.3 vol 0.25
sox -n $R CityMap/City_Cart.wav synth 2.0 brownnoise lowpass 700 tremolo 9 80 fade q 0.4 2.0 0.8 vol 0.5
# A clock's ticks, a creaking floorboard, a cup set down.
sox -n $R "$T/t.wav" synth 0.02 square 2500 fade q 0 0.02 0.015 vol 0.3 pad 0 0.48
sox "$T/t.wav" "$T/t.wav" "$T/t.wav" "$T/t.wav" HeadQuarter/HQ_ClockTicks.wav
sox -n $R HeadQuarter/HQ_Floorboard.wav synth 0.6 sawtooth 140-95 lowpass 600 tremolo 30 60 fade q 0.05 0.6 0.3 vol 0.3
sox -n $R HeadQuarter/HQ_Cup.wav synth 0.25 sine 2100 sine 3150 fade q 0.001 0.25 0.22 vol 0.25
