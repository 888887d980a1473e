# Sourced by the sound scripts: loop NAME SYNTH-AND-EFFECTS... writes NAME.ogg, a seamless loop
# of $L seconds cut from a take of $L + $F seconds whose last $F seconds are cross-faded
# (half-sine) over its first $F, so the end runs straight into the start. Needs $R (sox's
# rate, channels and bits) and $T (a scratch folder).
loop() {
  name=$1; shift
  sox -n $R "$T/take.wav" synth $((L + F)) "$@"
  sox "$T/take.wav" "$T/head.wav" trim 0 $F fade h $F
  sox "$T/take.wav" "$T/tail.wav" trim $L $F fade h 0 $F $F
  sox "$T/take.wav" "$T/body.wav" trim $F $((L - F))
  sox -m "$T/head.wav" "$T/tail.wav" "$T/join.wav"
  sox "$T/join.wav" "$T/body.wav" -b 16 "$T/loop.wav"
  oggenc -Q -q 0 -o "$name.ogg" "$T/loop.wav"
}
