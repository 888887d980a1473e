#!/bin/sh
# Rebuilds the radio reports from radio.txt (file name|German text): espeak-ng speaks each
# text, sox narrows it to a radio's band, lays it over low noise with sparse crackle and
# encodes it as Ogg Vorbis. Run from this folder.
set -e
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir -p Radio
while IFS='|' read -r name text; do
  [ -n "$name" ] || continue
  espeak-ng -v de -s 150 -p 40 -w "$T/voice.wav" "$text"
  sox "$T/voice.wav" -r 22050 -c 1 "$T/band.wav" highpass 300 lowpass 3200 overdrive 6 pad 0.6 0.6 norm -4
  len=$(soxi -D "$T/band.wav")
  sox -n -r 22050 -c 1 "$T/hiss.wav" synth "$len" brownnoise lowpass 2500 vol 0.05
  sox -n -r 22050 -c 1 "$T/crackle.wav" synth "$len" whitenoise vol 0.3 highpass 2000 tremolo 7 90 vol 0.1
  sox -m "$T/band.wav" "$T/hiss.wav" "$T/crackle.wav" "$T/mix.wav" fade q 0.3 -0 0.4 norm -3
  oggenc -Q -q 0 -o "Radio/$name.ogg" "$T/mix.wav"
done < radio.txt
