#!/usr/bin/env python3
"""Writes the stems of the layered-music test piece and its two transition sounds.

Four bars in D minor at 100 beats a minute, so every stem is exactly 9.6 s long and they loop
together: a plucked bass, a soft organ of the chords and a muted trumpet line. Plain additive
synthesis, mono 22 kHz 16-bit WAV. Run from this folder; the output is the same every run.
"""
import math
import struct
import wave

RATE = 22050
BEAT = 0.6
BARS = 4
LENGTH = int(RATE * BEAT * 4 * BARS)


def freq(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def render(events, voice):
    samples = [0.0] * LENGTH
    for start, beats, note in events:
        first = int(start * BEAT * RATE)
        count = int(beats * BEAT * RATE)
        for i in range(count):
            t = i / RATE
            samples[(first + i) % LENGTH] += voice(freq(note), t, beats * BEAT)
    peak = max(abs(s) for s in samples) or 1
    return [s / peak * 0.7 for s in samples]


def bass(f, t, d):
    return math.exp(-4 * t) * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t))


def organ(f, t, d):
    env = min(1, t / 0.08) * min(1, (d - t) / 0.1)
    return env * sum(math.sin(2 * math.pi * f * k * t) / k for k in (1, 2, 3))


def trumpet(f, t, d):
    env = min(1, t / 0.03) * min(1, (d - t) / 0.05) * (0.8 + 0.2 * math.sin(2 * math.pi * 5 * t))
    return env * sum(math.sin(2 * math.pi * f * k * t) / (k * k) for k in range(1, 6))


def write(name, samples):
    with wave.open(name, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


# Dm - Bb - Gm - A, one chord a bar.
ROOTS = [38, 34, 31, 33]
CHORDS = [[62, 65, 69], [58, 62, 65], [55, 58, 62], [57, 61, 64]]
MELODY = [(0, 1.5, 74), (1.5, 0.5, 72), (2, 2, 69), (4, 1, 70), (5, 1, 74), (6, 2, 77),
          (8, 1.5, 74), (9.5, 0.5, 72), (10, 2, 70), (12, 1, 69), (13, 1, 73), (14, 2, 76)]

write("Layer_Bass.wav", render([(bar * 4 + beat, 1, ROOTS[bar] + (0 if beat % 2 == 0 else 7))
                                for bar in range(BARS) for beat in range(4)], bass))
write("Layer_Organ.wav", render([(bar * 4, 4, n) for bar in range(BARS) for n in CHORDS[bar]],
                                organ))
write("Layer_Trumpet.wav", render(MELODY, trumpet))

for index, (low, high) in enumerate([(62, 74), (57, 69)], start=1):
    length = int(RATE * 1.2)
    swell = []
    for i in range(length):
        t = i / RATE
        f = freq(low) * (freq(high) / freq(low)) ** (t / 1.2)
        swell.append(math.sin(math.pi * t / 1.2) * math.sin(2 * math.pi * f * t) * 0.5)
    write(f"Transition_{index}.wav", swell)
