#!/usr/bin/env python3
"""Writes the town's SVG pictures: buildings, shop fronts, signs, roads, decorations, background layers and the
marks of the town views. Flat storybook style: rounded shapes, a dark outline in a darker shade of the shape's
colour, a shade on the lower right and a highlight on the upper left. Run from the repository root; the files are
committed, so the build needs no Python.
    python3 tools/townart/make_town_art.py
"""
import os
import random

from decorations import decorations
from svgkit import TOWN, UI, circle, dark, ellipse, group, lit_rect, path, poly, rect, shade, svg, window

# ---------------------------------------------------------------- buildings

LOOKS = {
    # image state: wall, roof, trim, door
    1: ("#E9D3A8", "#D0583F", "#B07A45", "#8A5A2E"),
    2: ("#E4DCCB", "#3D8BE0", "#B07A45", "#6B4A2E"),
    3: ("#C9C2D6", "#8E5BC9", "#F2C230", "#5B3A7A"),
    4: ("#F5F1E6", "#F2B630", "#F2C230", "#7A2E2E"),
}



def house(state, floors):
    wall, roof, trim, door = LOOKS[state]
    w, h = 200, (170 if floors == 1 else 250)
    wall_h = 112 if floors == 1 else 190
    top = h - wall_h
    b = []
    # chimney behind the roof
    b.append(rect(140, top - 58, 22, 44, "#A0705A", 3))
    # walls, stone base, floor line
    b.append(lit_rect(14, top, 172, wall_h - 2, wall, 5))
    b.append(rect(10, h - 16, 180, 14, "#9A8C7A", 4))
    if floors == 2:
        b.append(rect(10, top + 74, 180, 10, trim, 3))
        for x in (30, 86, 142):
            b.append(window(x, top + 20, 30, 38, dark(trim)))
    # roof
    b.append(poly([(2, top + 6), (100, top - 62), (198, top + 6)], roof))
    b.append(poly([(2, top + 6), (100, top - 62), (100, top - 48), (18, top + 6)], shade(roof, 0.3), sw=0))
    b.append(poly([(100, top - 62), (198, top + 6), (182, top + 6), (100, top - 48)], shade(roof, -0.2), sw=0))
    b.append(path(f"M2 {top + 6} L100 {top - 62} L198 {top + 6} Z", "none", dark(roof)))
    for i in range(1, 4):  # roof tiles as soft bands
        y = top + 6 - i * 16
        half = 98 * (1 - i * 16 / 68)
        b.append(f'<line x1="{100 - half:.1f}" y1="{y}" x2="{100 + half:.1f}" y2="{y}" stroke="{dark(roof)}" '
                 f'stroke-width="2" opacity="0.55"/>')
    b.append(circle(100, top - 22, 11, "#FFF4C8", dark(trim)))  # attic window
    # door at the bottom middle, under the sign
    dh = 44 if state != 3 else 40
    b.append(rect(80, h - 16 - dh, 40, dh + 2, door, 8))
    b.append(circle(112, h - 16 - dh / 2, 3, "#F2C230", "#8A6512", 1.5))
    if state >= 3:  # the epic look: gold trim and banners
        b.append(rect(14, top - 2, 172, 8, trim, 3))
        for x in (22, 166):
            b.append(poly([(x, top + 10), (x + 14, top + 10), (x + 14, top + 50), (x + 7, top + 42), (x, top + 50)],
                          roof))
    if state in (2, 4):  # the enhanced look: a flag on the ridge
        b.append(f'<line x1="100" y1="{top - 62}" x2="100" y2="{top - 96}" stroke="#5A4A3A" stroke-width="3"/>')
        b.append(poly([(100, top - 96), (128, top - 88), (100, top - 80)], "#E0533D" if state == 2 else "#4FC3F7"))
    if state == 4:
        defs = ('<radialGradient id="glow"><stop offset="0" stop-color="#FFF3B0" stop-opacity="0.7"/>'
                '<stop offset="1" stop-color="#FFF3B0" stop-opacity="0"/></radialGradient>')
        b.insert(0, f'<ellipse cx="100" cy="{h / 2}" rx="100" ry="{h / 2}" fill="url(#glow)"/>')
    else:
        defs = ""
    names = {1: "a timber store", 2: "an enhanced store with a flag", 3: "an epic stone store with gold trim",
             4: "an enhanced epic marble store with a glow"}
    svg(f"{TOWN}/house{state}-{floors}.svg",
        f"The building of {names[state]}, {floors} floor{'s' if floors == 2 else ''}; the class sign hangs over the door.",
        w, h, group("".join(b)), defs)


def construction(floors, step):
    w, h = 200, (170 if floors == 1 else 250)
    b = [rect(10, h - 16, 180, 14, "#9A8C7A", 4)]
    levels = 2 if floors == 1 else 3
    frame = "#B07A45"
    top = h - 16 - (62 * levels if step == 2 else 62)
    if step == 2:  # walls going up, half a roof
        b.append(lit_rect(20, top + 10, 160, h - 26 - top, "#E9D3A8", 4))
        b.append(poly([(14, top + 14), (100, top - 40), (130, top - 22), (44, top + 14)], "#D0583F"))
    for x in (16, 100, 176):
        b.append(rect(x, top - 8, 10, h - 8 - top, frame, 2))
    for y in range(h - 16, top - 8, -62):
        b.append(rect(8, y - 8, 186, 9, shade(frame, 0.15), 2))
        b.append(f'<line x1="20" y1="{y - 60}" x2="180" y2="{y}" stroke="{dark(frame)}" stroke-width="4" opacity="0.7"/>')
    b.append(rect(130, h - 46, 54, 30, "#C8A165", 3))  # a stack of planks
    b.append(rect(136, h - 62, 44, 16, "#D9B37A", 3))
    b.append(poly([(30, h - 16), (46, h - 44), (62, h - 16)], "#F2C230"))  # a warning cone
    svg(f"{TOWN}/ui_construction_{floors}_{step}.svg",
        f"A store under construction, step {step} of 2, {floors} floor{'s' if floors == 2 else ''}: scaffolding"
        + (" around rising walls." if step == 2 else " on the foundation."), w, h, group("".join(b)))


def ruin(floors):
    w, h = 200, (170 if floors == 1 else 250)
    top = h - (112 if floors == 1 else 190)
    b = [rect(10, h - 16, 180, 14, "#9A8C7A", 4)]
    b.append(poly([(14, h - 14), (14, top + 20), (60, top), (90, top + 30), (130, top + 6), (186, top + 36),
                   (186, h - 14)], "#B9A88C"))
    b.append(poly([(14, top + 20), (70, top - 30), (120, top - 6), (96, top + 24), (60, top)], "#7A4A3A"))
    for x, y, l in ((40, top + 50, 30), (120, top + 70, 36), (150, top + 40, 24)):
        b.append(path(f"M{x} {y} l8 {l / 3} l-6 {l / 3} l9 {l / 3}", "none", "#4A3A2A", 3))
    b.append(rect(80, h - 58, 40, 44, "#4A3A2A", 6))
    for x, y, r in ((34, h - 22, 10), (160, h - 20, 12), (140, h - 26, 8)):
        b.append(circle(x, y, r, "#8C7C6A"))
    for i, (x, y) in enumerate(((130, top - 10), (142, top - 34), (126, top - 56))):
        b.append(f'<circle cx="{x}" cy="{y}" r="{12 + i * 4}" fill="#8A8A8A" opacity="{0.55 - i * 0.12}"/>')
    svg(f"{TOWN}/ui_brokenbuild_{floors}.svg",
        f"A broken store: a cracked ruin with a caved-in roof and smoke, {floors} floor{'s' if floors == 2 else ''}.",
        w, h, group("".join(b)))


# ---------------------------------------------------------------- classes: signs and shop fronts

CLASSES = [
    ("warrior", "#C62828", "sword"), ("magician", "#3D5AFE", "staff"), ("thief", "#455A64", "dagger"),
    ("archer", "#2E7D32", "bow"), ("lancer", "#1565C0", "spear"), ("witch", "#7B1FA2", "hat"),
    ("summoner", "#00897B", "orb"), ("blackmagician", "#37474F", "darkorb"), ("sorcerer", "#5E35B1", "book"),
    ("knight", "#78909C", "helmet"), ("fighter", "#EF6C00", "fist"), ("necromancer", "#4E342E", "skull"),
    ("priest", "#FBC02D", "cross"), ("paladin", "#B0BEC5", "hammer"), ("elfwarrior", "#7CB342", "leaf"),
    ("elfarcher", "#43A047", "arrow"), ("angel", "#81D4FA", "wings"), ("devil", "#B71C1C", "horns"),
    ("merchant", "#F2C230", "coins"), ("gunner", "#6D4C41", "gun"), ("witchdoctor", "#8D6E63", "mask"),
    ("alchemist", "#26A69A", "potion"),
]


def emblem(kind, cx, cy, s, colour):
    """A class emblem of about 2s across, centred."""
    steel, wood, gold = "#D8DEE6", "#B07A45", "#F2C230"
    k = s / 20
    def P(points):
        return [(cx + x * k, cy + y * k) for x, y in points]
    if kind == "sword":
        return (poly(P([(-3, 12), (-3, -16), (0, -20), (3, -16), (3, 12)]), steel, sw=2)
                + rect(cx - 10 * k, cy + 10 * k, 20 * k, 4 * k, gold, 2, sw=2) + rect(cx - 2.5 * k, cy + 14 * k, 5 * k, 7 * k, wood, 2, sw=2))
    if kind == "dagger":
        return (poly(P([(-3, 6), (-2, -14), (0, -18), (2, -14), (3, 6)]), steel, sw=2)
                + rect(cx - 8 * k, cy + 5 * k, 16 * k, 4 * k, "#546E7A", 2, sw=2) + rect(cx - 2.5 * k, cy + 9 * k, 5 * k, 9 * k, "#37474F", 2, sw=2))
    if kind == "staff":
        return (rect(cx - 2 * k, cy - 8 * k, 4 * k, 28 * k, wood, 2, sw=2)
                + poly(P([(0, -20), (3, -13), (10, -12), (5, -7), (6, 0), (0, -4), (-6, 0), (-5, -7), (-10, -12), (-3, -13)]), gold, sw=2))
    if kind == "bow":
        return (path(f"M{cx - 6 * k} {cy - 18 * k} Q{cx + 14 * k} {cy} {cx - 6 * k} {cy + 18 * k}", "none", wood, 4 * k)
                + f'<line x1="{cx - 6 * k}" y1="{cy - 18 * k}" x2="{cx - 6 * k}" y2="{cy + 18 * k}" stroke="#EEE" stroke-width="{1.5 * k}"/>'
                + poly(P([(-10, 0), (12, 0), (8, -3), (8, 3), (12, 0)]), steel, sw=2))
    if kind == "spear":
        return (rect(cx - 2 * k, cy - 10 * k, 4 * k, 30 * k, wood, 2, sw=2)
                + poly(P([(0, -22), (6, -10), (0, -6), (-6, -10)]), steel, sw=2))
    if kind == "hat":
        return (ellipse(cx, cy + 8 * k, 17 * k, 5 * k, "#4A148C", sw=2)
                + poly(P([(-10, 7), (0, -20), (9, -10), (4, -9), (10, 7)]), "#6A1B9A", sw=2)
                + rect(cx - 10 * k, cy + 2 * k, 20 * k, 4 * k, gold, 1, sw=1.5))
    if kind in ("orb", "darkorb"):
        c = "#80DEEA" if kind == "orb" else "#7E57C2"
        return (rect(cx - 9 * k, cy + 9 * k, 18 * k, 6 * k, "#8D6E63", 2, sw=2) + circle(cx, cy - 2 * k, 12 * k, c, sw=2))
    if kind == "book":
        return (rect(cx - 14 * k, cy - 12 * k, 28 * k, 24 * k, "#5E35B1", 3, sw=2)
                + f'<line x1="{cx}" y1="{cy - 12 * k}" x2="{cx}" y2="{cy + 12 * k}" stroke="#311B92" stroke-width="{2 * k}"/>'
                + poly(P([(-7, -4), (-4, -8), (-1, -4), (-4, 0)]), gold, sw=1))
    if kind == "helmet":
        return (path(f"M{cx - 13 * k} {cy + 12 * k} L{cx - 13 * k} {cy - 2 * k} Q{cx} {cy - 24 * k} {cx + 13 * k} {cy - 2 * k} L{cx + 13 * k} {cy + 12 * k} Z", steel, sw=2)
                + rect(cx - 10 * k, cy - 2 * k, 20 * k, 4 * k, "#37474F", 1, sw=1) + rect(cx - 1.5 * k, cy + 2 * k, 3 * k, 10 * k, "#37474F", 1, sw=1))
    if kind == "fist":
        return (rect(cx - 12 * k, cy - 10 * k, 24 * k, 18 * k, "#E53935", 6, sw=2) + rect(cx - 9 * k, cy + 8 * k, 18 * k, 9 * k, "#F6E7C1", 3, sw=2)
                + "".join(f'<line x1="{cx + x * k}" y1="{cy - 10 * k}" x2="{cx + x * k}" y2="{cy - 2 * k}" stroke="#8E1B1B" stroke-width="{1.5 * k}"/>' for x in (-6, 0, 6)))
    if kind == "skull":
        return (circle(cx, cy - 3 * k, 13 * k, "#F5F5F5", "#424242", 2) + rect(cx - 7 * k, cy + 6 * k, 14 * k, 8 * k, "#F5F5F5", 2, "#424242", 2)
                + f'<circle cx="{cx - 5 * k}" cy="{cy - 3 * k}" r="{3.5 * k}" fill="#212121"/><circle cx="{cx + 5 * k}" cy="{cy - 3 * k}" r="{3.5 * k}" fill="#212121"/>')
    if kind == "cross":
        return (rect(cx - 4 * k, cy - 18 * k, 8 * k, 36 * k, "#FFFDE7", 2, "#C59A00", 2) + rect(cx - 13 * k, cy - 9 * k, 26 * k, 8 * k, "#FFFDE7", 2, "#C59A00", 2))
    if kind == "hammer":
        return (rect(cx - 2.5 * k, cy - 6 * k, 5 * k, 26 * k, wood, 2, sw=2) + rect(cx - 13 * k, cy - 18 * k, 26 * k, 13 * k, steel, 3, sw=2))
    if kind == "leaf":
        return (path(f"M{cx} {cy + 18 * k} Q{cx - 18 * k} {cy} {cx} {cy - 18 * k} Q{cx + 18 * k} {cy} {cx} {cy + 18 * k} Z", "#9CCC65", sw=2)
                + f'<line x1="{cx}" y1="{cy + 18 * k}" x2="{cx}" y2="{cy - 12 * k}" stroke="#33691E" stroke-width="{1.5 * k}"/>')
    if kind == "arrow":
        return (f'<line x1="{cx - 14 * k}" y1="{cy + 14 * k}" x2="{cx + 10 * k}" y2="{cy - 10 * k}" stroke="{wood}" stroke-width="{3.5 * k}"/>'
                + poly(P([(14, -14), (4, -12), (12, -4)]), steel, sw=2) + poly(P([(-14, 14), (-16, 6), (-10, 10), (-6, 16)]), "#9CCC65", sw=1.5))
    if kind == "wings":
        return (path(f"M{cx} {cy} Q{cx - 20 * k} {cy - 20 * k} {cx - 18 * k} {cy + 6 * k} Q{cx - 8 * k} {cy + 4 * k} {cx} {cy} Z", "#FFFFFF", "#90A4AE", 2)
                + path(f"M{cx} {cy} Q{cx + 20 * k} {cy - 20 * k} {cx + 18 * k} {cy + 6 * k} Q{cx + 8 * k} {cy + 4 * k} {cx} {cy} Z", "#FFFFFF", "#90A4AE", 2)
                + ellipse(cx, cy - 14 * k, 8 * k, 3 * k, "none", gold, 2 * k))
    if kind == "horns":
        return (circle(cx, cy + 4 * k, 11 * k, "#E53935", sw=2) + poly(P([(-9, -3), (-16, -18), (-4, -8)]), "#FFF3E0", "#5D4037", 2)
                + poly(P([(9, -3), (16, -18), (4, -8)]), "#FFF3E0", "#5D4037", 2))
    if kind == "coins":
        return (path(f"M{cx - 13 * k} {cy + 14 * k} Q{cx - 16 * k} {cy - 4 * k} {cx - 5 * k} {cy - 10 * k} L{cx + 5 * k} {cy - 10 * k} Q{cx + 16 * k} {cy - 4 * k} {cx + 13 * k} {cy + 14 * k} Z", "#A1887F", sw=2)
                + rect(cx - 6 * k, cy - 16 * k, 12 * k, 6 * k, "#8D6E63", 2, sw=2) + circle(cx, cy + 4 * k, 6 * k, gold, sw=1.5))
    if kind == "gun":
        return (rect(cx - 14 * k, cy - 10 * k, 26 * k, 8 * k, "#607D8B", 2, sw=2) + poly(P([(-2, -2), (8, -2), (4, 14), (-6, 14)]), wood, sw=2))
    if kind == "mask":
        return (path(f"M{cx - 12 * k} {cy - 14 * k} L{cx + 12 * k} {cy - 14 * k} L{cx + 10 * k} {cy + 8 * k} L{cx} {cy + 18 * k} L{cx - 10 * k} {cy + 8 * k} Z", "#D7A86E", sw=2)
                + f'<circle cx="{cx - 5 * k}" cy="{cy - 4 * k}" r="{3 * k}" fill="#3E2723"/><circle cx="{cx + 5 * k}" cy="{cy - 4 * k}" r="{3 * k}" fill="#3E2723"/>'
                + "".join(f'<line x1="{cx + x * k}" y1="{cy - 14 * k}" x2="{cx + x * k}" y2="{cy - 20 * k}" stroke="#E53935" stroke-width="{2 * k}"/>' for x in (-7, 0, 7)))
    if kind == "potion":
        return (path(f"M{cx - 4 * k} {cy - 16 * k} L{cx + 4 * k} {cy - 16 * k} L{cx + 4 * k} {cy - 6 * k} L{cx + 13 * k} {cy + 12 * k} L{cx - 13 * k} {cy + 12 * k} L{cx - 4 * k} {cy - 6 * k} Z", "#E0F7FA", "#00695C", 2)
                + path(f"M{cx - 9 * k} {cy + 4 * k} L{cx + 9 * k} {cy + 4 * k} L{cx + 12 * k} {cy + 11 * k} L{cx - 12 * k} {cy + 11 * k} Z", "#4DD0E1", "none", 0))
    raise ValueError(kind)


def sign(index):
    name, colour, kind = CLASSES[index]
    w, h = 56, 60
    b = [path("M6 6 L50 6 L50 30 Q50 50 28 56 Q6 50 6 30 Z", colour, dark(colour), 3),
         path("M10 10 L46 10 L46 29 Q46 46 28 51 Q10 46 10 29 Z", "#F6E7C1", shade(colour, -0.2), 2),
         emblem(kind, 28, 29, 15, colour)]
    svg(f"{TOWN}/sign{index:02d}.svg", f"The {name} class sign: its emblem on a shield in the class colour.", w, h,
        group("".join(b)))


def goods(kind, x, y, colour):
    """The class's wares in a shop window 44 x 40 at (x, y)."""
    return emblem(kind, x + 22, y + 21, 9, colour)


def shopfront(index, second):
    name, colour, kind = CLASSES[index]
    w, h = 200, 112
    stripe = shade(colour, 0.55)
    b = []
    # display windows either side of the door, showing the class's wares
    for x in (22, 134):
        b.append(rect(x, 44, 44, 44, "#CDEBFA", 4, "#5A3E22", 3))
        b.append(goods(kind, x, 45, colour))
        b.append(rect(x - 4, 86, 52, 8, "#8A5A2E", 2, sw=2))  # window sill
    # the awning across the front, scalloped
    scallops = "".join(f"Q{14 + i * 24 + 12} {38 + 8} {14 + (i + 1) * 24} 36 " for i in range(7))
    b.append(path(f"M10 14 L190 14 L190 36 " + scallops.replace(f"{14 + 7 * 24} 36", "190 36")[0:0] + "", "none", "none", 0))
    awning = f"M8 12 L192 12 L192 34 " + " ".join(
        f"Q{192 - i * 23 - 11.5:.1f} 46 {192 - (i + 1) * 23:.1f} 34" for i in range(8)) + " Z"
    b.append(path(awning, colour, dark(colour), 3))
    for i in range(8):
        if i % 2 == 0:
            x0 = 8 + i * 23
            b.append(f'<path d="M{x0} 13 L{x0 + 23} 13 L{x0 + 23} 34 Q{x0 + 11.5} 46 {x0} 34 Z" fill="{stripe}" opacity="0.9"/>')
    b.append(f'<rect x="10" y="14" width="180" height="5" fill="{shade(colour, 0.7)}" opacity="0.6"/>')
    if second:  # the enhanced look: gold trim and pennants
        b.append(rect(6, 8, 188, 7, "#F2C230", 3, "#8A6512", 2))
        for x in (14, 40, 150, 176):
            b.append(poly([(x, 0), (x + 12, 0), (x + 6, 12)], "#F2C230", "#8A6512", 2))
        b.append(circle(100, 104, 6, "#F2C230", "#8A6512", 2))
    # flower boxes / barrels at the foot
    b.append(rect(4, 96, 30, 14, "#8A5A2E", 3))
    b.append(circle(12, 94, 5, "#E57373", sw=2) + circle(24, 93, 5, "#FFD54F", sw=2))
    b.append(rect(166, 94, 30, 16, "#A1887F", 4))
    svg(f"{TOWN}/{name}_store{'_2' if second else ''}.svg",
        f"The {name} store's shop front{' in its enhanced look, with gold trim and pennants' if second else ''}: "
        "an awning in the class colour and windows showing its wares; laid over the building's ground floor.",
        w, h, group("".join(b)))


# ---------------------------------------------------------------- ground and roads

ROAD_FAMILIES = [
    ("Dirt", "#B8936A", None), ("Gravel", "#A8A29A", "pebble"), ("Cobble", "#9E9A94", "cobble"),
    ("Brick", "#C0664A", "brick"), ("Flagstone", "#B5AE9C", "flag"), ("Stone", "#8F97A3", "cobble"),
    ("Paved", "#C9C4B8", "brick"), ("Marble", "#EEEAE3", "flag"), ("Garden", "#C9A97A", "pebble"),
    ("Lantern", "#A48B6E", "brick"), ("Silver", "#C8D0DA", "flag"), ("Crystal", "#B9E6F5", "flag"),
    ("Golden", "#E8C35A", "brick"), ("Royal", "#B04A4A", "flag"), ("Starlit", "#4A4A86", "flag"),
]


def road(level):
    family, colour, pattern = ROAD_FAMILIES[level // 2]
    second = level % 2 == 1
    w, h = 54, 302
    top, bottom = 62, 196  # the path heroes walk on, measured from the picture's top
    b = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="#7CC36A"/>',
         f'<rect x="0" y="0" width="{w}" height="12" fill="#94D67F"/>',
         f'<rect x="0" y="{bottom + 8}" width="{w}" height="{h - bottom - 8}" fill="#6DB35B"/>']
    for x, y in ((8, 24), (36, 44), (20, 232), (44, 262), (10, 288)):
        b.append(f'<path d="M{x} {y} l3 -7 l3 7" fill="none" stroke="#4E9A42" stroke-width="2"/>')
    b.append(f'<rect x="0" y="{bottom + 30}" width="{w}" height="4" fill="#66AD55" opacity="0.7"/>')
    kerb = "#8C8478" if not second else "#D9CFB8"
    b.append(f'<rect x="0" y="{top - 6}" width="{w}" height="8" fill="{kerb}"/>')
    b.append(f'<rect x="0" y="{bottom - 2}" width="{w}" height="8" fill="{kerb}"/>')
    b.append(f'<rect x="0" y="{top + 2}" width="{w}" height="{bottom - top - 4}" fill="{colour}"/>')
    b.append(f'<rect x="0" y="{top + 2}" width="{w}" height="10" fill="{shade(colour, 0.25)}" opacity="0.7"/>')
    b.append(f'<rect x="0" y="{bottom - 18}" width="{w}" height="16" fill="{shade(colour, -0.15)}" opacity="0.7"/>')
    line = shade(colour, -0.3)
    rnd = random.Random(level)
    if pattern is None:
        for y in (96, 128, 160):
            b.append(f'<rect x="0" y="{y}" width="{w}" height="5" fill="{shade(colour, -0.12)}" rx="2"/>')
    elif pattern == "pebble":
        for _ in range(26):
            x, y = rnd.uniform(4, 50), rnd.uniform(top + 10, bottom - 10)
            b.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rnd.uniform(2, 4):.1f}" ry="{rnd.uniform(1.5, 3):.1f}" '
                     f'fill="{shade(colour, rnd.uniform(-0.25, 0.2))}"/>')
    else:
        rows = {"cobble": 28, "brick": 22, "flag": 44}[pattern]
        y, r = top + 4, 0
        while y < bottom - 4:
            hgt = min(rows, bottom - 4 - y)
            cols = {"cobble": 2, "brick": 2, "flag": 1}[pattern]
            cw = w / cols
            offset = (cw / 2) if (r % 2 and pattern != "flag") else 0
            for c in range(-1, cols + 1):
                x = c * cw + offset
                fill = shade(colour, rnd.uniform(-0.12, 0.12))
                b.append(f'<rect x="{x + 1.5:.1f}" y="{y + 1.5:.1f}" width="{cw - 3:.1f}" height="{hgt - 3:.1f}" '
                         f'rx="{5 if pattern == "cobble" else 2}" fill="{fill}" stroke="{line}" stroke-width="2"/>')
            y += rows
            r += 1
    if family == "Crystal":
        b.append(f'<path d="M10 {top + 30} l6 -8 l6 8 l-6 8 Z M34 {top + 100} l6 -8 l6 8 l-6 8 Z" fill="#E1F5FE" opacity="0.9"/>')
    if family == "Starlit":
        for x, y in ((12, top + 24), (40, top + 68), (22, top + 110)):
            b.append(f'<path d="M{x} {y - 5} L{x + 1.5} {y - 1.5} L{x + 5} {y} L{x + 1.5} {y + 1.5} L{x} {y + 5} '
                     f'L{x - 1.5} {y + 1.5} L{x - 5} {y} L{x - 1.5} {y - 1.5} Z" fill="#FFF59D"/>')
    if family == "Golden":
        b.append(f'<rect x="0" y="{top + 2}" width="{w}" height="{bottom - top - 4}" fill="#FFF3B0" opacity="0.15"/>')
    if second:  # the second level of a family adds a trimmed border
        b.append(f'<rect x="0" y="{top + 2}" width="{w}" height="5" fill="{shade(colour, -0.35)}"/>')
        b.append(f'<rect x="0" y="{bottom - 7}" width="{w}" height="5" fill="{shade(colour, -0.35)}"/>')
    if family == "Lantern" or (family == "Garden" and second):
        b.append(f'<circle cx="27" cy="16" r="6" fill="{"#FFD54F" if family == "Lantern" else "#F48FB1"}" '
                 f'stroke="#5D4037" stroke-width="2"/>')
    svg(f"{TOWN}/road_{level + 1}.svg",
        f"A road slot at level {level + 1}, {family.lower()} road{' with a trimmed border' if second else ''}: grass, "
        "a kerb, the path heroes walk on, a kerb and the grass in front.", w, h, "".join(b))


def ground():
    w, h = 216, 99
    b = [path("M4 20 Q108 4 212 20 L216 99 L0 99 Z", "#8FCF78", "#5E9F4C", 3),
         path("M26 60 Q108 44 190 60 L200 99 L16 99 Z", "#C9A97A", "#8A6A42", 3),
         f'<rect x="0" y="93" width="216" height="6" fill="#8C8478"/>']
    for x in (10, 40, 176, 204):
        b.append(circle(x, 36 + (x % 3) * 4, 8, "#5FAF4F", "#3E7A33", 2))
    svg(f"{TOWN}/store_ground.svg", "The yard a store stands on: lawn with bushes and a sandy path to the road.", w, h,
        "".join(b))


def edges():
    svg(f"{TOWN}/town_edge_top.svg", "The grass edge along the top of the road, stretched across the town.", 54, 18,
        '<rect x="0" y="4" width="54" height="14" fill="#7CC36A"/><rect x="0" y="0" width="54" height="6" rx="3" fill="#94D67F"/>'
        '<rect x="0" y="14" width="54" height="4" fill="#5E9F4C"/>')
    svg(f"{TOWN}/town_edge_bottom.svg", "The grass in front of the road at the town's foot, stretched across the town.",
        54, 26, '<rect x="0" y="6" width="54" height="20" fill="#5FA94E"/><rect x="0" y="0" width="54" height="8" rx="4" fill="#6DB35B"/>')


# ---------------------------------------------------------------- village front and end

def village_gate():
    w, h = 216, 300
    b = []
    for x in (24, 164):
        b.append(lit_rect(x, 70, 30, 226, "#A8A29A", 5))
        b.append(poly([(x - 6, 74), (x + 15, 40), (x + 36, 74)], "#D0583F"))
    b.append(path("M54 120 Q108 60 162 120", "none", "#8A5A2E", 12))
    b.append(path("M54 120 Q108 60 162 120", "none", "#B07A45", 7))
    b.append(rect(62, 100, 92, 24, "#F6E7C1", 5, "#8A6512", 3))
    for x, c in ((66, "#E0533D"), (108, "#3D8BE0"), (150, "#F2C230")):
        b.append(poly([(x - 10, 128), (x + 10, 128), (x + 10, 170), (x, 160), (x - 10, 170)], c))
    b.append(rect(0, 284, 216, 16, "#9A8C7A", 4))
    svg(f"{TOWN}/village_gate.svg", "The village gate: two stone towers joined by a wooden arch with a blank board and banners.",
        w, h, group("".join(b)))


def captain_house():
    w, h = 432, 300
    b = [rect(300, 30, 26, 60, "#A0705A", 3)]
    b.append(lit_rect(30, 110, 372, 176, "#EFE3C8", 6))
    b.append(poly([(14, 116), (216, 10), (418, 116)], "#3D5A9E"))
    b.append(poly([(14, 116), (216, 10), (216, 28), (40, 116)], shade("#3D5A9E", 0.3), sw=0))
    b.append(path("M14 116 L216 10 L418 116 Z", "none", dark("#3D5A9E")))
    for x in (60, 130, 262, 332):
        b.append(window(x, 140, 40, 48, "#5A3E22"))
        b.append(window(x, 208, 40, 48, "#5A3E22"))
    b.append(rect(186, 200, 60, 86, "#7A4A2E", 10))
    b.append(rect(170, 150, 92, 40, "#C62828", 6))
    b.append(poly([(216, 154), (226, 170), (216, 186), (206, 170)], "#F2C230"))
    for x in (20, 390):
        b.append(f'<line x1="{x + 10}" y1="60" x2="{x + 10}" y2="120" stroke="#5A4A3A" stroke-width="4"/>')
        b.append(poly([(x + 10, 60), (x + 40, 70), (x + 10, 82)], "#C62828"))
    b.append(rect(10, 284, 412, 16, "#9A8C7A", 4))
    svg(f"{TOWN}/captain_house.svg", "The captain's house: a broad manor with a blue roof, red banner and flags.", w, h,
        group("".join(b)))


def gacha_store():
    w, h = 212, 260
    b = [rect(20, 110, 172, 136, "#F6E7C1", 6)]
    awning = "M6 108 L106 30 L206 108 Z"
    b.append(path(awning, "#9B6BDB"))
    for i in range(5):
        x0 = 6 + i * 40
        b.append(f'<path d="M{x0 + 20} {108} L106 30 L{x0 + 40} 108 Z" fill="#F2C230" opacity="0.85"/>')
    b.append(path(awning, "none", dark("#9B6BDB")))
    b.append(rect(60, 150, 92, 60, "#8A5A2E", 8))  # the chest
    b.append(rect(60, 150, 92, 22, "#B07A45", 8))
    b.append(rect(98, 162, 16, 20, "#F2C230", 3, "#8A6512"))
    for x, y in ((40, 130), (172, 136), (106, 226), (36, 210), (176, 214)):
        b.append(f'<path d="M{x} {y - 9} L{x + 3} {y - 3} L{x + 9} {y} L{x + 3} {y + 3} L{x} {y + 9} L{x - 3} {y + 3} '
                 f'L{x - 9} {y} L{x - 3} {y - 3} Z" fill="#4FC3F7" stroke="#1B5E8A" stroke-width="2"/>')
    b.append(rect(6, 244, 200, 16, "#9A8C7A", 4))
    svg(f"{TOWN}/gacha_store.svg", "The gacha store: a purple and gold striped tent over a treasure chest, with gems.",
        w, h, group("".join(b)))


def sclass_store():
    w, h = 216, 300
    b = [lit_rect(22, 118, 172, 168, "#F5F1E6", 6)]
    b.append(poly([(8, 124), (108, 22), (208, 124)], "#7A3FB8"))
    b.append(poly([(8, 124), (108, 22), (108, 40), (34, 124)], shade("#7A3FB8", 0.3), sw=0))
    b.append(path("M8 124 L108 22 L208 124 Z", "none", dark("#7A3FB8")))
    b.append(rect(14, 118, 188, 14, "#F2C230", 4, "#8A6512"))
    for x in (34, 166):
        b.append(lit_rect(x - 8, 132, 16, 152, "#E8D9B0", 4))
    b.append(rect(84, 196, 48, 90, "#5B3A7A", 12))
    b.append(f'<circle cx="123" cy="242" r="3.5" fill="#F2C230"/>')
    b.append(window(52, 150, 26, 34, "#5A3E22") + window(138, 150, 26, 34, "#5A3E22"))
    # The crown that marks the store of the S-class heroes.
    b.append(circle(108, 86, 24, "#FFF3C4", "#8A6512"))
    b.append(poly([(92, 96), (90, 74), (100, 84), (108, 70), (116, 84), (126, 74), (124, 96)], "#F2C230", "#8A6512", 2.5))
    b.append(rect(92, 94, 32, 7, "#D9A61E", 2, "#8A6512", 2))
    b.append(f'<circle cx="108" cy="70" r="3" fill="#4FC3F7"/>')
    b.append(rect(0, 284, 216, 16, "#9A8C7A", 4))
    svg(f"{TOWN}/sclass_store.svg", "The S-class store: a white hall with a purple roof, gold trim and a gold crown over its door.",
        w, h, group("".join(b)))


def village_end():
    b = [rect(40, 60, 12, 170, "#8A5A2E", 3),
         poly([(52, 70), (150, 70), (168, 88), (150, 106), (52, 106)], "#B07A45"),
         poly([(52, 120), (130, 120), (146, 136), (130, 152), (52, 152)], "#B07A45")]
    b.append(circle(170, 150, 34, "#5FAF4F") + circle(150, 120, 30, "#6DBB5A") + rect(164, 170, 12, 60, "#8A5A2E", 3))
    svg(f"{TOWN}/village_end_top.svg", "The end of the village: a signpost and a tree.", 210, 232, group("".join(b)))
    f = []
    for x in range(6, 160, 30):
        f.append(rect(x, 10, 12, 56, "#C8A165", 4))
    f.append(rect(0, 24, 170, 9, "#B07A45", 3) + rect(0, 46, 170, 9, "#B07A45", 3))
    svg(f"{TOWN}/village_end_bottom.svg", "The fence that closes the village at its foot.", 172, 70, group("".join(f)))


def cage():
    b = [rect(10, 160, 120, 18, "#5A4A3A", 4), path("M14 40 Q70 0 126 40", "none", "#5A4A3A", 10)]
    for x in range(20, 128, 18):
        b.append(f'<line x1="{x}" y1="{30 if 30 < x < 110 else 42}" x2="{x}" y2="162" stroke="#3E3A4A" stroke-width="6" stroke-linecap="round"/>')
    b.append(rect(56, 4, 28, 14, "#F2C230", 4, "#8A6512"))
    svg(f"{TOWN}/citizen_cage.svg", "The cage that holds a captive citizen: dark iron bars on a wooden base.", 140, 180,
        group("".join(b)))


# ---------------------------------------------------------------- background layers

def backgrounds():
    sky = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FD3FF"/>'
           '<stop offset="1" stop-color="#DFF4FF"/></linearGradient>')
    body = '<rect x="0" y="0" width="720" height="764" fill="url(#sky)"/>'
    for x, y, s in ((120, 120, 1.0), (470, 210, 0.8), (640, 90, 0.6)):
        body += "".join(f'<circle cx="{x + dx * s}" cy="{y + dy * s}" r="{r * s}" fill="#FFFFFF" opacity="0.8"/>'
                        for dx, dy, r in ((-30, 6, 22), (0, -6, 30), (32, 4, 22)))
    svg(f"{TOWN}/bg_sky.svg", "The sky behind the town: a soft gradient with faint clouds; it stands still.", 720, 764,
        body, sky)
    # layers that tile: each starts and ends at the same height
    def ridge(w, base, amp, seed, fill, line, h):
        rnd = random.Random(seed)
        n = 8
        ys = [base - rnd.uniform(0.3, 1) * amp for _ in range(n)]
        ys.append(ys[0])
        d = f"M0 {h} L0 {ys[0]:.1f} "
        for i in range(n):
            x0, x1 = w * i / n, w * (i + 1) / n
            d += f"Q{(x0 + x1) / 2:.1f} {min(ys[i], ys[i + 1]) - amp * 0.4:.1f} {x1:.1f} {ys[i + 1]:.1f} "
        d += f"L{w} {h} Z"
        return f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="3"/>'
    svg(f"{TOWN}/bg_mountains.svg", "Far blue mountains with snowy tops, tiling sideways.", 960, 320,
        ridge(960, 220, 170, 3, "#9DB8D9", "#7F9CC2", 320) + ridge(960, 260, 90, 8, "#B2CBE6", "#93AFD3", 320))
    svg(f"{TOWN}/bg_hills.svg", "Rolling green hills behind the town, tiling sideways.", 960, 240,
        ridge(960, 150, 80, 5, "#A5D88E", "#86BF72", 240) + ridge(960, 190, 50, 9, "#93CE7C", "#76B462", 240))
    trees = ""
    rnd = random.Random(11)
    for i in range(14):
        x = 26 + i * 50 + rnd.uniform(-8, 8)
        r = rnd.uniform(20, 30)
        trees += f'<rect x="{x - 4:.1f}" y="{150 - r:.1f}" width="8" height="{r + 10:.1f}" fill="#6B5B4B"/>'
        trees += f'<circle cx="{x:.1f}" cy="{150 - r * 1.6:.1f}" r="{r:.1f}" fill="#6DAE5C" stroke="#4E8F41" stroke-width="3"/>'
    trees += '<rect x="0" y="140" width="720" height="30" fill="#7CC36A"/>'
    svg(f"{TOWN}/bg_trees.svg", "A row of trees on the near hill, tiling sideways.", 720, 170, trees)


# ---------------------------------------------------------------- marks of the town views (UI atlas)

def marks():
    svg(f"{UI}/ui_store_nameplate.svg", "The wooden plate under a store that carries its name.", 156, 32,
        group(rect(3, 3, 150, 26, "#6B4A2E", 8, "#3E2A18", 3) + rect(8, 6, 140, 6, "#8A6240", 3, "#8A6240", 0)))
    svg(f"{UI}/ui_store_switch.svg", "The mark of a store picked for a position switch: two circling arrows.", 60, 60,
        group(circle(30, 30, 26, "#3D8BE0", "#1F5A9E", 3)
              + path("M16 26 A15 15 0 0 1 42 22 L46 16 L48 30 L36 28 L40 24 A11 11 0 0 0 20 28 Z", "#FFFFFF", "#1F5A9E", 2)
              + path("M44 34 A15 15 0 0 1 18 38 L14 44 L12 30 L24 32 L20 36 A11 11 0 0 0 40 32 Z", "#FFFFFF", "#1F5A9E", 2)))
    svg(f"{UI}/ui_piece_full.svg", "The mark of a store whose pieces pay for a craft level: a glowing puzzle piece.", 44, 44,
        group(path("M8 14 L18 14 Q18 6 24 6 Q30 6 30 14 L38 14 L38 24 Q44 24 44 30 Q44 36 38 36 L38 40 L8 40 Z",
                   "#F59E0B", "#8A4A0E", 3)))
    svg(f"{UI}/ui_timer_dial.svg", "The construction timer's dial, emptied clockwise as the work goes on.", 64, 64,
        circle(32, 32, 29, "#F2C230", "#8A6512", 4) + '<circle cx="32" cy="32" r="18" fill="#FFF3C4"/>')
    svg(f"{UI}/ui_timer_needle.svg", "The construction timer's needle.", 32, 6, rect(1, 1, 30, 4, "#5A3E12", 2, "#5A3E12", 1))
    svg(f"{UI}/ui_complete_button.svg", "The button that completes a construction at once for gems: a gem on a blue pill.",
        104, 46, group(rect(4, 4, 94, 36, "#3D8BE0", 18, "#1F5A9E", 3) + rect(10, 8, 60, 8, "#7FB6F0", 4, "#7FB6F0", 0)
                       + '<path d="M22 12 L30 22 L22 32 L14 22 Z" fill="#4FC3F7" stroke="#1B5E8A" stroke-width="2"/>'))
    svg(f"{UI}/ui_road_upgrade.svg", "A road slot's upgrade button: an upward arrow on green.", 27, 27,
        rect(1.5, 1.5, 24, 24, "#4CAF50", 6, "#1E6B22", 2) + '<path d="M13.5 5 L21 14 L16.5 14 L16.5 22 L10.5 22 L10.5 14 L6 14 Z" fill="#FFFFFF"/>')
    svg(f"{UI}/ui_deco_slot.svg", "A glowing mark on a free decoration slot where the item being placed fits.", 64, 18,
        '<ellipse cx="32" cy="9" rx="30" ry="7" fill="#FFF59D" opacity="0.75" stroke="#F2C230" stroke-width="2"/>')
    svg(f"{UI}/ui_deco_arrow.svg", "The bobbing arrow that points at a decoration slot in the edit modes.", 30, 38,
        group(path("M15 35 L3 19 L10 19 L10 3 L20 3 L20 19 L27 19 Z", "#F2C230", "#8A6512", 3)))
    svg(f"{UI}/ui_deco_sell.svg", "The sell button over a placed decoration: a coin on a red disc.", 46, 46,
        group(circle(23, 23, 19, "#E0533D", "#8E2418", 3) + circle(23, 23, 9, "#F2C230", "#8A6512", 2)))
    svg(f"{UI}/ui_balloon_talk.svg", "A speech balloon; the line is drawn by a label.", 190, 74,
        group(path("M12 4 L178 4 Q186 4 186 12 L186 50 Q186 58 178 58 L104 58 L92 72 L86 58 L12 58 Q4 58 4 50 L4 12 Q4 4 12 4 Z",
                   "#FFFFFF", "#5A4A3A", 3)))
    svg(f"{UI}/ui_upgrade_arrow.svg", "The arrow between a road's look now and after the upgrade.", 64, 40,
        group(path("M4 14 L36 14 L36 4 L60 20 L36 36 L36 26 L4 26 Z", "#4CAF50", "#1E6B22", 3)))


def main():
    os.makedirs(TOWN, exist_ok=True)
    for state in range(1, 5):
        for floors in (1, 2):
            house(state, floors)
    for floors in (1, 2):
        ruin(floors)
        for step in (1, 2):
            construction(floors, step)
    for i in range(len(CLASSES)):
        sign(i)
        shopfront(i, False)
        shopfront(i, True)
    for level in range(30):
        road(level)
    ground()
    edges()
    village_gate()
    captain_house()
    gacha_store()
    sclass_store()
    village_end()
    cage()
    decorations()
    backgrounds()
    marks()


if __name__ == "__main__":
    main()
