#!/usr/bin/env python3
"""Writes each chapter's marker placement (Game_Ch0N_Markers.yaml) from its action table.

Each action stands in the district its key names, else in the district chosen below; markers
of one district are spread on a small ring around the district's centre, which is read from the
district's picture (its viewBox, in the map's frame of 6000 x 3400 units, 100 to a world unit,
centred on world (0, 4)). A marker unlocks every action of the chapter whose required token is
its own key, so the map's chains follow the table's. Run again after changing a table:
python3 make_markers.py
"""
import csv
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
FRAME_W, FRAME_H, PPU, CENTRE_Y = 6000, 3400, 100.0, 4.0

# Where an action goes when its key names no district.
DEFAULT_DISTRICT = {
    "WRITE_FLYER": "WEDDING", "PRINT_FLYER": "WEDDING", "OPEN_A_WORKSHOP": "WEDDING",
    "BUY_PAPER": "MITTE", "BUY_PAINT": "MITTE", "CONVINCE_FRIENDS": "NEUKOELLN",
    "FIND_MEMBER": "FRIEDRICHSHAIN", "JOIN_PROTEST": "MITTE", "FIND_BLACK_MARKET_DEALS": "MITTE",
    "BRIBE_PRISON_GUARD": "MITTE", "FREE_PRISONER": "MITTE", "FREE_MEMBER_0": "MITTE", "FREE_MEMBER_1": "MITTE", "FREE_MEMBER_2": "MITTE",
    "SEARCH_FOR_PARTNER": "TIERGARTEN", "FREE_PARTNER": "TIERGARTEN",
    "HAVE_A_PARTY": "WEDDING", "VISIT_A_MUSEUM": "MITTE", "GO_DANCING": "CHARLOTTENBURG",
    "FLYER_BOMB_BERLIN_DOME": "MITTE", "SABOTAGE_EXHIBITION": "TIERGARTEN",
    "THE_GREAT_ESCAPE": "LICHTENBERG", "WARN_OF_RAID_WEDDING_1": "WEDDING",
    "SHELTER_COMRADE_ON_THE_RUN": "NEUKOELLN",
    "BUY_MEDICINE_SPANDAU_1": "NEUKOELLN", "FIND_BLACK_MARKET_DEALS_REINECKENDORF": "SCHOENEBERG",
}
FALLBACK = ["MITTE", "FRIEDRICHSHAIN", "SCHOENEBERG", "CHARLOTTENBURG", "NEUKOELLN", "WEDDING",
            "LICHTENBERG", "TREPTOW", "STEGLITZ", "PANKOW"]
NAME_HINTS = {"PB": "PRENZLAUERBERG", "PRENZLAUER_BERG": "PRENZLAUERBERG"}


def centres():
    found = {}
    folder = os.path.join(CONTENT, "Resources", "CityMap")
    for name in os.listdir(folder):
        m = re.match(r"District_(\w+)\.svg$", name)
        if not m:
            continue
        text = open(os.path.join(folder, name)).read()
        x, y, w, h = map(float, re.search(r'viewBox="([^"]+)"', text).group(1).split())
        found[m.group(1)] = ((x + w / 2 - FRAME_W / 2) / PPU,
                             CENTRE_Y + (FRAME_H / 2 - (y + h / 2)) / PPU)
    return found


def district_of(key, districts, index):
    if key in DEFAULT_DISTRICT:
        return DEFAULT_DISTRICT[key]
    parts = key.split("_")
    for d in sorted(districts, key=len, reverse=True):
        if d in key:
            return d
    for hint, d in NAME_HINTS.items():
        if hint in parts or key.endswith("_" + hint):
            return d
    return FALLBACK[index % len(FALLBACK)]


def write(chapter, districts):
    table = os.path.join(CONTENT, "datatables", "actiondata_ch%d.csv" % chapter)
    rows = list(csv.DictReader(open(table, newline="")))
    keys = [r["ActionName"] for r in rows]
    unlocks = {k: [r["ActionName"] for r in rows if r["RequiredToken"] == k] for k in keys}
    per_district = {}
    lines = ["# Written by make_markers.py from actiondata_ch%d.csv; positions are world units."
             % chapter, "markers:"]
    for i, key in enumerate(keys):
        d = district_of(key, districts, i)
        n = per_district.get(d, 0)
        per_district[d] = n + 1
        cx, cy = districts[d]
        angle = n * 2.4
        radius = 0 if n == 0 else 1.6 + 0.4 * (n // 5)
        x, y = cx + radius * math.cos(angle), cy + radius * math.sin(angle) - 0.4
        lines.append("  - key: %s" % key)
        lines.append("    district: %s" % d)
        lines.append("    x: %.2f" % x)
        lines.append("    y: %.2f" % y)
        lines.append("    unlocks: [%s]" % ", ".join(unlocks[key]))
        lines.append("    supportToUnlock: -1")
    out = os.path.join(HERE, "Game_Ch0%d_Markers.yaml" % chapter)
    open(out, "w").write("\n".join(lines) + "\n")


if __name__ == "__main__":
    found = centres()
    for chapter in range(1, 5):
        write(chapter, found)
