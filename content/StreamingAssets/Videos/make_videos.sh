#!/bin/sh
# Rebuilds the chapter intros and the demo's close from the SVG stills in src/: rsvg-convert
# draws each still at 960x540, ffmpeg holds it with a slow zoom and fades, and lays a slice of
# one of the game's own songs under it as the music bed. H.264 (yuv420p) and AAC, small files.
# Run from this folder.
set -e
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
M=../../Resources/Music/Moody
video() {
  name=$1; seconds=$2; song=$3; from=$4
  rsvg-convert -w 960 -h 540 "src/$name.svg" -o "$T/$name.png"
  frames=$((seconds * 25))
  ffmpeg -loglevel error -y -loop 1 -framerate 25 -i "$T/$name.png" -ss "$from" -t "$seconds" -i "$M/$song.ogg" \
    -filter_complex "[0:v]scale=1920:1080,zoompan=z='1+0.0004*on':d=$frames:s=960x540:fps=25,fade=t=in:st=0:d=1.5,fade=t=out:st=$((seconds - 2)):d=2,format=yuv420p[v];[1:a]afade=t=in:st=0:d=1.5,afade=t=out:st=$((seconds - 2)):d=2[a]" \
    -map "[v]" -map "[a]" -t "$seconds" -c:v libx264 -preset veryslow -crf 32 -tune stillimage \
    -c:a aac -b:a 64k -ac 1 -movflags +faststart "$name.mp4"
}
video IntroCh2 30 Marrowvale_AfterCurfew 10
video IntroCh3 30 Marrowvale_EmptyPlatform 5
video IntroCh4 32 Marrowvale_UnsentLetters 20
video DemoOutro 20 Marrowvale_CourtyardInRain 0
