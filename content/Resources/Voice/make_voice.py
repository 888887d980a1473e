#!/usr/bin/env python3
"""Rebuilds the intro's and outro's voice-over, their timelines and the subtitle tables.

espeak-ng speaks every line of lines.tsv in English and German; sox joins each scene's lines
into one recording per language, every line starting at the same second in both. This script
writes those seconds into the subtitle clips of ../Timelines/<scene>.yaml, so speech and text
cannot drift. Each line gets one clip per recording, as long as that recording speaks it, and
the clip is marked with the other recording: a clip marked with the language that plays stays
hidden, so the clip that shows is always the one timed to the voice that is heard.
Run from this folder: python3 make_voice.py
"""
import csv
import os
import subprocess
import tempfile

LANGUAGES = ["English", "German", "French", "Spanish", "Russian", "Japanese", "SimplifiedChinese"]
TABLE_NAMES = {"English": "EN", "German": "DE", "French": "FR", "Spanish": "SP",
               "Russian": "RU", "Japanese": "JA", "SimplifiedChinese": "SCH"}
VOICES = {"English": ("en-gb", 150), "German": ("de", 145)}
GAP = 0.9
# scene: (first line's start, line ids, stills with the first line id each one comes in on)
SCENES = {
    "Intro": (4.5, [1, 2, 3, 4, 5, 6, 7, 8],
              [("Still_Gate", 1), ("Still_BackRoom", 3), ("Still_Leaflet", 5), ("Still_Street", 7)]),
    "Outro": (1.0, [11, 12, 13, 14, 15], [("Still_Ruins", 11), ("Still_Morning", 14)]),
}
LOGO_END = 4.0


def duration(path):
    return float(subprocess.check_output(["soxi", "-D", path]).decode().strip())


def main():
    with open("lines.tsv", encoding="utf-8") as f:
        rows = {int(r["ID"]): r for r in csv.DictReader(f, delimiter="\t")}
    with tempfile.TemporaryDirectory() as tmp:
        bank_events = []
        for scene, (first, ids, stills) in SCENES.items():
            spoken = {}
            for language, (voice, speed) in VOICES.items():
                for i in ids:
                    wav = os.path.join(tmp, f"{scene}_{language}_{i}.wav")
                    subprocess.check_call(["espeak-ng", "-v", voice, "-s", str(speed), "-w", wav,
                                           rows[i][language]])
                    spoken[(language, i)] = (wav, duration(wav))
            starts, t = {}, first
            for i in ids:
                starts[i] = t
                t += max(spoken[(l, i)][1] for l in VOICES) + GAP
            end = t + 1.0
            for language in VOICES:
                parts = []
                cursor = 0.0
                for i in ids:
                    wav, length = spoken[(language, i)]
                    silence = os.path.join(tmp, f"gap_{scene}_{language}_{i}.wav")
                    subprocess.check_call(["sox", "-n", "-r", "22050", "-c", "1", silence, "trim",
                                           "0", f"{starts[i] - cursor:.3f}"])
                    fixed = os.path.join(tmp, f"fixed_{scene}_{language}_{i}.wav")
                    subprocess.check_call(["sox", wav, "-r", "22050", "-c", "1", fixed])
                    parts += [silence, fixed]
                    cursor = starts[i] + length
                joined = os.path.join(tmp, f"{scene}_{language}.wav")
                subprocess.check_call(["sox", *parts, "-b", "16", joined, "pad", "0", f"{end - cursor:.3f}",
                                       "norm", "-3"])
                subprocess.check_call(["oggenc", "-Q", "-q", "1", "-o", f"{scene}_{language}.ogg",
                                       joined])
                bank_events.append((f"event:/VO/{scene}_{language}", f"Voice/{scene}_{language}"))
            write_timeline(scene, ids, stills, starts, spoken, end)
    write_bank(bank_events)
    write_tables(rows)


def write_timeline(scene, ids, stills, starts, spoken, end):
    other = {"English": "German", "German": "English"}
    out = [f"name: {scene}", f"duration: {end:.3f}", "activationTracks:"]
    if scene == "Intro":
        out += ["  - name: Logo", "    clips:", f"      - {{start: 0, duration: {LOGO_END}}}",
                "  - name: LogosEnded", "    clips:",
                f"      - {{start: {LOGO_END}, duration: {end - LOGO_END:.3f}}}"]
    for n, (still, first_id) in enumerate(stills):
        begin = 0.0 if n == 0 and scene == "Outro" else starts[first_id] - 0.5
        if scene == "Intro" and n == 0:
            begin = LOGO_END
        finish = end if n + 1 == len(stills) else starts[stills[n + 1][1]] - 0.5
        out += [f"  - name: {still}", "    clips:",
                f"      - {{start: {begin:.3f}, duration: {finish - begin:.3f}}}"]
    out += ["signalTracks: []", "subtitleTracks:", "  - name: Subtitles", "    clips:"]
    for i in ids:
        for language in ("English", "German"):
            length = spoken[(language, i)][1] + 0.6
            out.append(f"      - {{start: {starts[i]:.3f}, duration: {length:.3f}, "
                       f"subtitleId: {i}, voiceOverLanguage: {other[language]}}}")
    last = max(starts[i] + max(spoken[(l, i)][1] for l in ("English", "German")) + 0.6 for i in ids)
    out.append(f"      - {{start: {last:.3f}, duration: 0.2, subtitleId: 0, voiceOverLanguage: \"\"}}")
    with open(f"../Timelines/{scene}.yaml", "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def write_bank(events):
    out = ["buses:", "  - bus:/MU", "events:"]
    for path, clip in events:
        out += [f"  - path: {path}", "    bus: bus:/MU", "    parameters: []", "    layers:",
                f"      - {{clip: {clip}, volume: 1, loop: false, parameter: \"\", from: 0, to: 0}}"]
    with open("VoiceBank.yaml", "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def write_tables(rows):
    for language in LANGUAGES:
        with open(f"../Subtitles/Subtitles_{TABLE_NAMES[language]}.tsv", "w", encoding="utf-8") as f:
            f.write(f"ID\t{language}\n")
            for i in sorted(rows):
                f.write(f"{i}\t{rows[i][language]}\n")


if __name__ == "__main__":
    main()
