#!/bin/sh
# Rebuilds the wordless tutorial videos from the tutorial pictures in Resources/Tutorials:
# rsvg-convert draws each picture at 800x450, ffmpeg holds it for eight seconds with a slow zoom and a fade in and out.
# No sound. The file names are the ones the tutorial screen asks for. Run from this folder.
set -e
P=../../../Resources/Tutorials
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
video() {
  still=$1; name=$2
  rsvg-convert -w 800 -h 450 "$P/$still.svg" -o "$T/$still.png"
  ffmpeg -loglevel error -y -loop 1 -framerate 25 -i "$T/$still.png" -t 8 \
    -vf "scale=1600:900,zoompan=z='1+0.0006*on':d=200:s=800x450:fps=25,fade=t=in:st=0:d=1,fade=t=out:st=7:d=1,format=yuv420p" \
    -an -c:v libx264 -preset veryslow -crf 34 -tune stillimage -movflags +faststart "$name.mp4"
}
video mission_screen mission_screen
video levelup LevelUp
