#!/usr/bin/env python3
"""Writes the city map's SVG pictures into this folder: one area per district, the water and
streets of each chapter's scenery, the landmark buildings in their states, and the threat mark.

The districts are the twenty of Greater Berlin from 1920, drawn as cells around a rough centre
of each (kilometres east and north of the old centre), cut to a rough outline of the city, with
edges roughened by a fixed noise so neighbours share them exactly. Every picture uses one frame
of 6000 x 3400 units (100 units are one world unit) and names its own part in its viewBox.
Run it again after changing anything here: python3 make_map.py
"""
import math
import os

FRAME_W, FRAME_H = 6000, 3400
SCALE = 110.0  # frame units per kilometre
ORIGIN = (2850.0, 1800.0)  # the old centre in the frame

DISTRICTS = [
    ("WEDDING", (-1.5, 4.2)), ("TIERGARTEN", (-3.2, 0.6)), ("CHARLOTTENBURG", (-7.5, 0.2)),
    ("KREUZBERG", (1.2, -2.4)), ("FRIEDRICHSHAIN", (3.8, -0.2)), ("PRENZLAUERBERG", (2.2, 3.4)),
    ("WEISSENSEE", (6.5, 7.0)), ("LICHTENBERG", (9.0, 1.5)), ("PANKOW", (2.5, 10.5)),
    ("REINICKENDORF", (-6.5, 10.0)), ("SPANDAU", (-15.0, 2.5)), ("WILMERSDORF", (-7.0, -4.5)),
    ("SCHOENEBERG", (-2.4, -4.6)), ("NEUKOELLN", (4.2, -6.0)), ("ZEHLENDORF", (-12.5, -9.5)),
    ("STEGLITZ", (-5.0, -9.8)), ("TEMPELHOF", (0.8, -9.0)), ("TREPTOW", (8.5, -5.5)),
    ("KOEPENICK", (16.5, -7.5)), ("MITTE", (0.0, 0.4)),
]

OUTLINE = [(-4, 15), (3, 14.5), (8, 11.5), (11, 7), (14, 3.5), (19, 1.5), (23, -3), (22.5, -9),
           (17, -13.5), (10, -12.5), (5, -11.5), (0, -12), (-5, -13.5), (-10, -14), (-16, -12.5),
           (-19, -7), (-20.5, -1), (-19.5, 5), (-16.5, 10), (-10, 13.5)]

# Light, flat tones so the threat tint reads on every one; neighbours get different tones.
TONES = ["#ece4cf", "#e3dcc4", "#efe8d8", "#e6ddc9", "#dcd6c0"]
BORDER = "#6d6152"


def frame(p):
    return (ORIGIN[0] + p[0] * SCALE, ORIGIN[1] - p[1] * SCALE)


def clip(poly, a, b):
    """Keeps the part of poly nearer to a than to b."""
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    nx, ny = b[0] - a[0], b[1] - a[1]
    side = lambda p: (p[0] - mx) * nx + (p[1] - my) * ny
    out = []
    for i, p in enumerate(poly):
        q = poly[(i + 1) % len(poly)]
        sp, sq = side(p), side(q)
        if sp <= 0:
            out.append(p)
        if (sp < 0) != (sq < 0) and sp != sq:
            t = sp / (sp - sq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def noise(x, y):
    h = math.sin(x * 12.9898 + y * 78.233) * 43758.5453
    return (h - math.floor(h)) * 2 - 1


def roughen(poly):
    out = []
    for i, p in enumerate(poly):
        q = poly[(i + 1) % len(poly)]
        out.append(p)
        a, b = (p, q) if (round(p[0], 1), round(p[1], 1)) < (round(q[0], 1), round(q[1], 1)) else (q, p)
        length = math.dist(a, b)
        if length < 60:
            continue
        nx, ny = -(b[1] - a[1]) / length, (b[0] - a[0]) / length
        points = []
        for t in (1 / 3, 2 / 3):
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            d = noise(round(x, 1), round(y, 1)) * length * 0.07
            points.append((x + nx * d, y + ny * d))
        if (a, b) != (p, q):
            points.reverse()
        out.extend(points)
    return out


def bbox(poly, pad):
    xs, ys = [p[0] for p in poly], [p[1] for p in poly]
    return (math.floor(min(xs) - pad), math.floor(min(ys) - pad),
            math.ceil(max(xs) - min(xs) + 2 * pad), math.ceil(max(ys) - min(ys) + 2 * pad))


def svg(box, body):
    x, y, w, h = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{x} {y} {w} {h}">\n{body}</svg>\n')


def path(points, closed=True):
    d = "M" + " L".join(f"{p[0]:.1f} {p[1]:.1f}" for p in points)
    return d + (" Z" if closed else "")


def write(name, text):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), "w") as f:
        f.write(text)


def districts():
    outline = [frame(p) for p in OUTLINE]
    seeds = [frame(c) for _, c in DISTRICTS]
    cells = []
    for i, seed in enumerate(seeds):
        cell = outline
        for j, other in enumerate(seeds):
            if i != j:
                cell = clip(cell, seed, other)
        cells.append(roughen(cell))
    tones = {}
    for i, cell in enumerate(cells):
        near = {tones[j] for j in tones if math.dist(seeds[i], seeds[j]) < 900}
        tones[i] = next((t for t in TONES if t not in near), TONES[i % len(TONES)])
    for i, (name, _) in enumerate(DISTRICTS):
        body = (f'  <path d="{path(cells[i])}" fill="{tones[i]}" stroke="{BORDER}" '
                f'stroke-width="9" stroke-linejoin="round"/>\n')
        write(f"District_{name}.svg", svg(bbox(cells[i], 10), body))


SPREE = [(23, -6.5), (19.5, -6.8), (17.5, -6.6), (15, -7.6), (12, -6.8), (9, -4.5), (6, -2.6),
         (3.8, -1.4), (2, -0.5), (0.6, 0.3), (-1.2, 0.9), (-3.4, 1.3), (-5.8, 1.8), (-8.5, 1.6),
         (-11.5, 1.8), (-14.5, 2.0), (-15.8, 1.6)]
HAVEL = [(-15.2, 13.0), (-15.6, 8.5), (-16.0, 4.5), (-15.8, 1.6), (-16.5, -2.5), (-16.2, -6.0),
         (-14.8, -9.5), (-13.0, -12.5)]
CANAL = [(5.0, -3.0), (2.5, -2.3), (0.0, -1.8), (-2.5, -1.2), (-4.5, -0.2), (-5.8, 1.8)]
LAKES = [((17.8, -6.2), 2.4, 1.2), ((-8.3, 9.2), 1.1, 1.6), ((-14.2, -10.2), 1.2, 0.8),
         ((-16.3, -4.5), 0.7, 1.4), ((20.5, -10.5), 1.0, 1.8)]
RADIALS = [(0, 13.5), (7, 10.5), (16, 1.5), (20, -8), (5, -11), (-3, -12.5), (-11, -12),
           (-18, -1), (-14, 8)]

CHAPTER_LOOKS = {
    1: {"water": "#8fb3c9", "street": "#a89a86", "ring": "#7d7262", "dash": ""},
    2: {"water": "#8db0c6", "street": "#9f907b", "ring": "#74695a", "dash": ""},
    3: {"water": "#7f9fb3", "street": "#8e8272", "ring": "#665c50", "dash": ""},
    4: {"water": "#7893a3", "street": "#7e776d", "ring": "#5b544c", "dash": ' stroke-dasharray="40 24"'},
}


def scenery(chapter):
    look = CHAPTER_LOOKS[chapter]
    water, street, ring, dash = look["water"], look["street"], look["ring"], look["dash"]
    body = ""
    for centre, rx, ry in LAKES:
        cx, cy = frame(centre)
        body += (f'  <ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx * SCALE:.1f}" '
                 f'ry="{ry * SCALE:.1f}" fill="{water}"/>\n')
    for river, width in ((SPREE, 34), (HAVEL, 46), (CANAL, 14)):
        body += (f'  <path d="{path([frame(p) for p in river], False)}" fill="none" '
                 f'stroke="{water}" stroke-width="{width}" stroke-linecap="round" '
                 f'stroke-linejoin="round"/>\n')
    centre = frame((0.6, -0.6))
    for end in RADIALS:
        e = frame(end)
        body += (f'  <path d="M{centre[0]:.1f} {centre[1]:.1f} L{e[0]:.1f} {e[1]:.1f}" '
                 f'stroke="{street}" stroke-width="10"{dash}/>\n')
    body += (f'  <ellipse cx="{centre[0]:.1f}" cy="{centre[1]:.1f}" rx="{5.6 * SCALE:.1f}" '
             f'ry="{4.6 * SCALE:.1f}" fill="none" stroke="{ring}" stroke-width="16"{dash}/>\n')
    write(f"Scenery_Ch{chapter}.svg", svg((0, 0, FRAME_W, FRAME_H), body))


# Landmarks in the frame's kilometres, each drawn in the states the chapters show it in.
REICHSTAG = (-3.8, 0.5)
STADIUM = (-11.0, 1.2)
STONE, ROOF, INK, SOOT, FLAME = "#cfc3a8", "#8f9a8a", "#3a2f26", "#4a4440", "#b0302a"


# Drawn at this scale, so a landmark reads beside the markers when the map is zoomed out.
LANDMARK_SCALE = 1.6


def landmark(name, at, size, body):
    x, y = frame(at)
    w, h = (round(d * LANDMARK_SCALE) for d in size)
    left, top = round(x - w / 2), round(y - h / 2)
    drawn = (f'  <g transform="translate({left} {top}) scale({LANDMARK_SCALE})">\n'
             f'{body(0, 0)}  </g>\n')
    write(f"Building_{name}.svg", svg((left, top, w, h), drawn))


def reichstag(burnt):
    def body(x, y):
        dome = SOOT if burnt else ROOF
        out = (f'  <rect x="{x + 6}" y="{y + 40}" width="148" height="52" fill="{STONE}" '
               f'stroke="{INK}" stroke-width="4"/>\n')
        for tower in (x + 6, x + 130):
            out += (f'  <rect x="{tower}" y="{y + 30}" width="24" height="62" fill="{STONE}" '
                    f'stroke="{INK}" stroke-width="4"/>\n')
        if burnt:
            # The glass of the dome burst in the fire; only its blackened frame stayed.
            out += (f'  <path d="M{x + 50} {y + 40} L{x + 58} {y + 14} L{x + 80} {y + 6} '
                    f'L{x + 102} {y + 14} L{x + 110} {y + 40}" fill="none" stroke="{dome}" '
                    f'stroke-width="6" stroke-linejoin="round"/>\n'
                    f'  <path d="M{x + 80} {y + 6} L{x + 80} {y + 40} M{x + 64} {y + 12} '
                    f'L{x + 68} {y + 40} M{x + 96} {y + 12} L{x + 92} {y + 40}" '
                    f'stroke="{dome}" stroke-width="4"/>\n'
                    f'  <rect x="{x + 20}" y="{y + 52}" width="120" height="10" '
                    f'fill="{SOOT}"/>\n')
        else:
            out += (f'  <path d="M{x + 50} {y + 40} Q{x + 80} {y - 4} {x + 110} {y + 40} Z" '
                    f'fill="{dome}" stroke="{INK}" stroke-width="4"/>\n')
        for col in range(6):
            cx = x + 44 + col * 14
            out += (f'  <rect x="{cx}" y="{y + 64}" width="6" height="26" '
                    f'fill="{INK}" opacity="0.55"/>\n')
        return out
    return body


def stadium(flags):
    def body(x, y):
        out = (f'  <ellipse cx="{x + 90}" cy="{y + 60}" rx="80" ry="46" fill="{STONE}" '
               f'stroke="{INK}" stroke-width="5"/>\n'
               f'  <ellipse cx="{x + 90}" cy="{y + 60}" rx="52" ry="26" fill="#9db58c" '
               f'stroke="{INK}" stroke-width="3"/>\n')
        if flags:
            # The Games' flags stood all round the rim in August 1936.
            for i in range(10):
                a = math.pi * (0.05 + 0.09 * i) + math.pi
                fx = x + 90 + 80 * math.cos(a)
                fy = y + 60 + 46 * math.sin(a)
                out += (f'  <path d="M{fx:.1f} {fy:.1f} L{fx:.1f} {fy - 26:.1f}" '
                        f'stroke="{INK}" stroke-width="3"/>\n'
                        f'  <rect x="{fx:.1f}" y="{fy - 26:.1f}" width="14" height="9" '
                        f'fill="{FLAME if i % 2 else "#f3efe4"}" stroke="{INK}" '
                        f'stroke-width="1.5"/>\n')
        return out
    return body


def buildings():
    landmark("Reichstag", REICHSTAG, (160, 100), reichstag(False))
    landmark("ReichstagBurnt", REICHSTAG, (160, 100), reichstag(True))
    landmark("Stadium", STADIUM, (180, 120), stadium(False))
    landmark("StadiumFlags", STADIUM, (180, 120), stadium(True))


def threat_mark():
    body = ('  <circle cx="40" cy="40" r="34" fill="#ffffff" stroke="#3a2f26" stroke-width="6"/>\n'
            '  <circle cx="40" cy="40" r="20" fill="#b0302a"/>\n')
    write("ThreatMark.svg", svg((0, 0, 80, 80), body))


if __name__ == "__main__":
    districts()
    for chapter in CHAPTER_LOOKS:
        scenery(chapter)
    buildings()
    threat_mark()
