#!/bin/sh
# Rebuilds the narrative scenes' sounds from sox synthesis; nothing is recorded. Clips are the
# one-shots the scripts' sound tags play by number, loops are the atmosphere regions' layers
# (cut seamless as the ambience's are), and the score's layers, chorus and heartbeat are the
# clips of the score bank's event. Run from this folder.
set -e
R="-r 22050 -c 1 -b 16"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
ogg() { oggenc -Q -q 0 -o "$1.ogg" "$T/$1.wav"; }
L=16
F=2
. "$(dirname "$0")/../seamless_loop.sh"

mkdir -p Clips Loops Score
cd Clips
# A door: the latch's click, then the slow creak of the hinge.
sox -n $R "$T/latch.wav" synth 0.06 square 900 fade q 0 0.06 0.05 vol 0.4
sox -n $R "$T/creak.wav" synth 1.1 sawtooth 180-120 lowpass 700 tremolo 24 70 fade q 0.1 1.1 0.4 vol 0.3
sox "$T/latch.wav" "$T/creak.wav" "$T/Door.wav"; ogg Door
# Steps on a wooden stair: six muffled thumps.
sox -n $R "$T/s.wav" synth 0.09 brownnoise lowpass 300 fade q 0.005 0.09 0.07 vol 0.8 pad 0 0.36
sox "$T/s.wav" "$T/s.wav" "$T/s.wav" "$T/s.wav" "$T/s.wav" "$T/s.wav" "$T/Steps.wav"; ogg Steps
# A shower of rain against a window, swelling and fading.
sox -n $R "$T/Rain.wav" synth 4 pinknoise highpass 1500 lowpass 6000 fade q 1 4 1.5 vol 0.25; ogg Rain
# An air-raid siren far away: a slow rise and fall.
sox -n $R "$T/Siren.wav" synth 6 sine 280-520 sine 282-522 lowpass 1200 fade q 1.5 6 2 vol 0.25; ogg Siren
# Three knocks on a door.
sox -n $R "$T/k.wav" synth 0.12 brownnoise lowpass 500 fade q 0.002 0.12 0.1 vol 0.9 pad 0 0.18
sox "$T/k.wav" "$T/k.wav" "$T/k.wav" "$T/Knock.wav"; ogg Knock
# A passing train: a rumble with a rhythm of joints, rising and falling.
sox -n $R "$T/Train.wav" synth 5 brownnoise lowpass 400 tremolo 3 60 fade q 1.5 5 2 vol 0.6; ogg Train
# A church bell striking twice.
sox -n $R "$T/b.wav" synth 2 sine 392 sine 784 sine 1176 fade q 0.005 2 1.9 vol 0.25
sox "$T/b.wav" "$T/b.wav" "$T/Bell.wav"; ogg Bell
# A car stopping outside: an engine's low drone that drops and dies.
sox -n $R "$T/Car.wav" synth 3 sawtooth 70-40 lowpass 300 tremolo 18 40 fade q 0.3 3 1.2 vol 0.35; ogg Car
# Paper: a letter unfolded.
sox -n $R "$T/Paper.wav" synth 0.7 whitenoise bandpass 3000 1500h tremolo 14 90 fade q 0.05 0.7 0.3 vol 0.2; ogg Paper
# Radio static between stations.
sox -n $R "$T/Static.wav" synth 2.5 whitenoise bandpass 1800 1200h tremolo 6 50 fade q 0.2 2.5 0.6 vol 0.2; ogg Static
cd ..

cd Loops
loop Loop_Room brownnoise mix sine 50 lowpass 400 vol 0.15
loop Loop_Rain pinknoise highpass 1200 lowpass 5000 vol 0.18
loop Loop_Street brownnoise lowpass 1100 tremolo 0.15 40 vol 0.3
loop Loop_Wind pinknoise bandpass 500 400h tremolo 0.1 70 vol 0.2
cd ..

cd Score
# The score: a low pad always, a pulse from the third layer, a higher line from the fifth, an
# outro chord at the outro's layer; the chorus is a held open fifth, the heartbeat two low
# thumps a second.
loop Score_Pad sine 110 sine 164.8 tremolo 0.25 20 lowpass 800 vol 0.12
loop Score_Pulse sine 55 tremolo 2 90 lowpass 300 vol 0.2
loop Score_Line triangle 220 triangle 330 tremolo 0.5 50 lowpass 1500 vol 0.07
loop Score_Outro sine 146.8 sine 220 sine 293.7 tremolo 0.2 30 vol 0.08
loop Score_Chorus sine 261.6 sine 392 tremolo 4 15 lowpass 2000 vol 0.08
sox -n $R "$T/h1.wav" synth 0.12 sine 60 fade q 0.01 0.12 0.1 vol 0.6 pad 0 0.13
sox -n $R "$T/h2.wav" synth 0.12 sine 52 fade q 0.01 0.12 0.1 vol 0.45 pad 0 0.63
sox "$T/h1.wav" "$T/h2.wav" "$T/beat.wav"
sox "$T/beat.wav" "$T/Score_HeartBeat.wav" repeat 15
ogg Score_HeartBeat
cd ..
