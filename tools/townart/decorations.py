"""The town's decorations: one drawing per decoration, chosen by the row's name key, so the picture in the shop
and in the town always shows what the name says. Front pieces stand 96 tall on 72 units a slot, back pieces 190 tall
on 108 a slot, sky pieces hang in 216 x 130. Dearer rows stand on richer ground (grass, cobbles, stone with gold,
marble with a glow); rows bought with gems carry the gem mark and sparkles."""
import math

from svgkit import TOWN, circle, dark, ellipse, group, lit_rect, path, poly, rect, shade, svg

STONE, WOOD, GOLD, LEAF, WATER = "#B9B2A6", "#B07A45", "#F2C230", "#5FAF4F", "#64B5F6"
MARBLE, BARK, STRAW, INK = "#F1EEE8", "#8A5A2E", "#E8C35A", "#2B2B2B"


# ---------------------------------------------------------------- small shapes

def disc(cx, cy, r, fill, line=None, sw=2, extra=""):
    """A circle without the highlight, for small parts."""
    line = line or dark(fill)
    return (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" stroke="{line}" stroke-width="{sw}" '
            f'{extra}/>')


def stroke(d, colour, width, opacity=1):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity="{opacity}"/>')


def line(x1, y1, x2, y2, colour, width=3):
    return stroke(f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}", colour, width)


def rope(d, colour, width):
    """A thick stroke with an outline: tails, necks, stems and poles."""
    return stroke(d, dark(colour), width + 4) + stroke(d, colour, width)


def place(body, x, y, s=1.0, flip=False):
    sx = -s if flip else s
    return f'<g transform="translate({x:.1f} {y:.1f}) scale({sx:.2f} {s:.2f})">{body}</g>'


def star(x, y, r, fill, points=5, inner=0.45, line=None, sw=2):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        k = r if i % 2 == 0 else r * inner
        pts.append((x + math.cos(a) * k, y + math.sin(a) * k))
    return poly(pts, fill, line, sw)


def sparkle(x, y, r, colour="#FFFFFF"):
    q = r * 0.22
    return (f'<path d="M{x:.1f} {y - r:.1f} L{x + q:.1f} {y - q:.1f} L{x + r:.1f} {y:.1f} L{x + q:.1f} {y + q:.1f} '
            f'L{x:.1f} {y + r:.1f} L{x - q:.1f} {y + q:.1f} L{x - r:.1f} {y:.1f} L{x - q:.1f} {y - q:.1f} Z" '
            f'fill="{colour}" stroke="#E0A800" stroke-width="1.2"/>')


def halo(cx, cy, rx, ry, colour, strength=0.22):
    return "".join(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx * k:.1f}" ry="{ry * k:.1f}" fill="{colour}" '
                   f'opacity="{strength}"/>' for k in (1, 0.75, 0.5))


def flower(x, y, r, colour, centre="#FFE082"):
    petals = "".join(disc(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.5, colour, sw=1.5)
                     for a in (math.radians(90 + k * 72) for k in range(5)))
    return petals + disc(x, y, r * 0.38, centre, "#C58A00", 1.5)


def tulip(x, y, colour):
    return (line(x, y + 4, x, y + 22, "#3E7A33", 3)
            + path(f"M{x - 6} {y} L{x - 7} {y - 11} L{x - 3} {y - 6} L{x} {y - 13} L{x + 3} {y - 6} L{x + 7} {y - 11} "
                   f"L{x + 6} {y} Q{x} {y + 5} {x - 6} {y} Z", colour, sw=2))


def rose(x, y, r=5):
    return disc(x, y, r, "#D32F2F", "#7F1010", 1.5) + stroke(f"M{x - r * 0.4} {y} Q{x} {y - r * 0.6} {x + r * 0.4} {y}",
                                                            "#7F1010", 1.5)


def canopy(parts, base):
    """Overlapping leaf blobs, darker at the back and lower right, lighter on the upper left."""
    out = []
    for i, (x, y, r) in enumerate(parts):
        out.append(circle(x, y, r, shade(base, -0.12 + 0.24 * i / max(1, len(parts) - 1)), dark(base), 3))
    return "".join(out)


def trunk(x, top, bottom, width=14, colour=BARK):
    return poly([(x - width / 2, bottom), (x - width * 0.35, top), (x + width * 0.35, top), (x + width / 2, bottom)],
                colour)


def awning(x, y, w, h, a, b, n=None):
    """A striped shop awning with a scalloped hem."""
    n = n or max(3, round(w / 16))
    out = [rect(x, y, w, h, a, 4)]
    for i in range(1, n, 2):
        out.append(f'<rect x="{x + i * w / n:.1f}" y="{y + 1.5:.1f}" width="{w / n:.1f}" height="{h - 3:.1f}" fill="{b}"/>')
    for i in range(n):
        c = a if i % 2 == 0 else b
        out.append(path(f"M{x + i * w / n:.1f} {y + h - 1:.1f} a{w / n / 2:.1f} {h * 0.45:.1f} 0 0 0 {w / n:.1f} 0 Z",
                        c, dark(a), 2))
    out.append(rect(x, y, w, h, "none", 4, dark(a), 3))
    return "".join(out)


def wheel(x, y, r, colour="#6D4C41"):
    spokes = "".join(line(x, y, x + math.cos(a) * r * 0.8, y + math.sin(a) * r * 0.8, dark(colour), 2)
                     for a in (math.radians(k * 45) for k in range(8)))
    return disc(x, y, r, shade(colour, 0.2), dark(colour), 3) + spokes + disc(x, y, r * 0.28, GOLD, sw=1.5)


def pedestal(cx, g, w, h, stone=STONE, trim=None):
    out = rect(cx - w / 2, g - h, w, h, stone, 3) + rect(cx - w / 2 - 4, g - 8, w + 8, 8, shade(stone, -0.1), 3)
    out += rect(cx - w / 2 - 3, g - h - 6, w + 6, 7, shade(stone, 0.15), 3)
    if trim:
        out += rect(cx - w / 2 + 4, g - h * 0.55, w - 8, 4, trim, 1, sw=1.5)
    return out


def roof(x0, x1, base, top, colour, overhang=8):
    cx = (x0 + x1) / 2
    return (poly([(x0 - overhang, base), (cx, top), (x1 + overhang, base)], colour)
            + poly([(x0 - overhang + 6, base - 3), (cx, top + 8), (cx, top + 16), (x0 + 10, base - 3)],
                   shade(colour, 0.25), sw=0))


def door(x, y, w, h, colour="#7A4A2E"):
    return (path(f"M{x} {y + h} L{x} {y + w / 2} A{w / 2} {w / 2} 0 0 1 {x + w} {y + w / 2} L{x + w} {y + h} Z", colour)
            + disc(x + w * 0.78, y + h * 0.6, 2, GOLD, sw=1))


def lit_window(x, y, w, h, frame="#5A3E22"):
    return (rect(x, y, w, h, "#FFE9A8", 3, frame, 3) + line(x + w / 2, y + 2, x + w / 2, y + h - 2, frame, 2.5)
            + line(x + 2, y + h / 2, x + w - 2, y + h / 2, frame, 2.5))


def pennants(x0, y0, x1, y1, n, sag=10):
    out = [stroke(f"M{x0} {y0} Q{(x0 + x1) / 2} {(y0 + y1) / 2 + sag * 2} {x1} {y1}", "#5A4A3A", 2)]
    colours = ("#E0533D", "#F2C230", "#3D8BE0", "#4CAF50", "#BA68C8")
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * ((y0 + y1) / 2 + sag * 2) + t * t * y1
        out.append(poly([(x - 5, y), (x + 5, y), (x, y + 10)], colours[i % len(colours)], sw=1.5))
    return "".join(out)


def flag(x, top, length, colour, pole="#5A4A3A"):
    return line(x, top + length, x, top, pole, 3) + poly([(x, top), (x + 20, top + 6), (x, top + 12)], colour, sw=2)


def cloud(cx, cy, s, fill="#FFFFFF", edge="#B3D4E8"):
    parts = ((-34, 6, 20), (-12, -6, 26), (16, -8, 24), (36, 6, 18), (0, 10, 22))
    return "".join(disc(cx + x * s, cy + y * s, r * s, fill, edge, 3) for x, y, r in parts) + ellipse(
        cx, cy + 10 * s, 44 * s, 12 * s, fill, fill, 0)


def water_arc(x0, y0, x1, y1, lift, colour="#4FC3F7"):
    d = f"M{x0:.1f} {y0:.1f} Q{(x0 + x1) / 2:.1f} {min(y0, y1) - lift:.1f} {x1:.1f} {y1:.1f}"
    return stroke(d, "#1F7FB8", 6) + stroke(d, colour, 3.5)


# ---------------------------------------------------------------- figures, drawn about the origin and placed

def horse(coat, mane, horn=None, wings=None, flying=False):
    """A horse facing right, feet on y = 0, about 64 wide and 56 tall."""
    out = []
    if wings:
        out.append(path("M0 -38 C-18 -60 -30 -72 -40 -70 C-34 -62 -32 -56 -28 -52 C-22 -46 -12 -40 -4 -36 Z",
                        shade(wings, -0.15), sw=2))
    out.append(path("M-22 -34 Q-40 -34 -36 -10 Q-30 -22 -22 -28 Z", mane, sw=2))
    legs = ((-17, 0), (-9, 0), (11, 0), (18, 0)) if not flying else ((-17, 35), (-9, 50), (11, -35), (18, -55))
    for x, a in legs:
        out.append(f'<g transform="rotate({a} {x} -22)">' + rect(x - 2.5, -24, 5, 22, coat, 2, sw=2)
                   + rect(x - 3, -5, 6, 5, "#5D4037", 1, sw=1.5) + "</g>")
    out.append(poly([(10, -34), (20, -56), (31, -52), (24, -24)], coat, sw=2.5))
    out.append(ellipse(0, -28, 25, 12, coat, sw=2.5))
    out.append(ellipse(-6, -34, 12, 4, shade(coat, 0.35), sw=0))
    out.append(f'<g transform="rotate(20 31 -51)">' + ellipse(33, -51, 12, 6.5, coat, sw=2.5) + "</g>")
    out.append(poly([(20, -57), (22, -66), (26, -57)], coat, sw=2))
    out.append(path("M17 -60 Q8 -50 10 -32 Q16 -44 24 -54 Z", mane, sw=2))
    out.append(disc(30, -53, 1.8, INK, INK, 0))
    if horn:
        out.append(poly([(25, -58), (33, -78), (30, -56)], horn, sw=1.5))
    if wings:
        out.append(path("M-4 -36 C-6 -62 2 -78 16 -86 C12 -76 14 -70 10 -64 C16 -64 16 -56 10 -50 C14 -48 10 -40 4 -36 Z",
                        wings, sw=2))
    return "".join(out)


def dragon(skin, belly, wing, horns="#F6E7C1"):
    """A dragon facing right, about 110 wide and 80 tall, its body centred on the origin."""
    out = [rope("M-18 4 Q-44 18 -50 -2 Q-54 -16 -64 -14", skin, 9),
           poly([(-66, -22), (-58, -14), (-68, -8)], wing, sw=2)]
    out.append(path("M-8 -12 L-20 -58 L-6 -46 L4 -64 L12 -42 L24 -50 Q18 -26 10 -10 Z", wing, sw=2.5))
    out.append(rect(-14, 6, 7, 14, skin, 3, sw=2) + rect(8, 6, 7, 14, skin, 3, sw=2))
    out.append(ellipse(0, 0, 26, 15, skin, sw=2.5))
    out.append(ellipse(4, 5, 18, 7, belly, sw=0))
    out.append(rope("M16 -4 Q30 -14 32 -30", skin, 10))
    for x, y in ((-16, -12), (-4, -15), (8, -14)):
        out.append(poly([(x - 4, y + 3), (x, y - 6), (x + 4, y + 3)], horns, sw=1.5))
    out.append(poly([(34, -38), (28, -52), (40, -40)], horns, sw=1.5) + poly([(40, -38), (38, -54), (46, -40)], horns, sw=1.5))
    out.append(ellipse(40, -32, 12, 8, skin, sw=2.5) + ellipse(52, -29, 9, 6, skin, sw=2.5))
    out.append(disc(42, -35, 2.2, INK, INK, 0) + disc(57, -31, 1.2, INK, INK, 0))
    return "".join(out)


def bird(body, wing, beak="#F2A93B", head=None, tail=None):
    """A bird flying right with its wings up, about 50 wide, centred on the origin."""
    head = head or body
    tail = tail or body
    return (poly([(-16, -2), (-30, -8), (-28, 4)], tail, sw=2)
            + path("M-6 -4 Q-16 -30 -2 -34 Q0 -20 8 -6 Z", shade(wing, -0.15), sw=2)
            + ellipse(0, 0, 17, 8, body, sw=2.5)
            + disc(15, -5, 7, head, sw=2.5) + poly([(20, -7), (30, -4), (20, -2)], beak, sw=1.5)
            + disc(17, -7, 1.5, INK, INK, 0)
            + path("M-2 -2 Q-6 -34 12 -38 Q8 -22 10 -4 Z", wing, sw=2))


def whale(skin, belly, spots=None):
    """A whale swimming right, about 150 wide and 70 tall, centred."""
    out = [path("M-60 -6 L-80 -26 L-74 -2 L-82 16 Z", skin, sw=3),
           path("M-64 0 Q-40 -36 10 -34 Q60 -32 70 4 Q60 30 0 30 Q-44 30 -64 0 Z", skin, sw=3),
           path("M-40 16 Q0 32 56 14 Q50 28 0 29 Q-30 29 -40 16 Z", belly, sw=0),
           path("M-6 18 Q6 36 22 30 Q12 24 10 16 Z", shade(skin, -0.15), sw=2),
           disc(42, -4, 3.5, INK, INK, 0), ellipse(-10, -24, 30, 5, shade(skin, 0.35), sw=0)]
    for x in (12, 22, 32):
        out.append(line(x + 14, 14 + (x - 12) * 0.15, x + 24, 10 + (x - 12) * 0.15, dark(belly), 2))
    if spots:
        out += spots
    return "".join(out)


# ---------------------------------------------------------------- ground and price

def ground(w, g, tier):
    """What a front or back piece stands on: the dearer, the richer."""
    if tier == 0:
        return ellipse(w / 2, g - 2, w * 0.46, 5, "#7CC36A", "#4E9A42", 2)
    if tier == 1:
        return rect(6, g - 7, w - 12, 8, "#B8B2A8", 4, "#7E776C", 2) + "".join(
            line(x, g - 6, x, g, "#8E877C", 2) for x in range(int(18), int(w - 12), 16))
    if tier == 2:
        return rect(5, g - 8, w - 10, 9, "#CFC8BC", 4, "#8A8172", 2) + rect(9, g - 8, w - 18, 3, GOLD, 1, "#A67C00", 1)
    return halo(w / 2, g - 30, w * 0.5, 40, "#FFF3B0", 0.18) + rect(4, g - 9, w - 8, 10, MARBLE, 4, "#A89F90", 2) + rect(8, g - 9, w - 16, 3.5, GOLD, 1.5, "#A67C00", 1)


def gem_mark(w):
    return (f'<path d="M{w - 14} 5 L{w - 8} 13 L{w - 14} 21 L{w - 20} 13 Z" fill="#4FC3F7" stroke="#1B5E8A" '
            f'stroke-width="2"/>' + sparkle(w - 24, 8, 5) + sparkle(w - 6, 26, 4))


# ---------------------------------------------------------------- front pieces (96 tall)

def flower_pot(w, g):
    cx = w / 2
    out = []
    for x, c, top in ((cx - 14, "#E57373", g - 50), (cx, "#FFD54F", g - 62), (cx + 14, "#BA68C8", g - 52)):
        out.append(rope(f"M{cx + (x - cx) * 0.3:.1f} {g - 30} Q{x:.1f} {g - 40} {x:.1f} {top}", "#4E9A42", 2.5))
        out.append(flower(x, top, 10, c))
    out.append(path(f"M{cx - 6} {g - 34} Q{cx - 24} {g - 44} {cx - 22} {g - 34} Z", LEAF, sw=2))
    out.append(path(f"M{cx + 6} {g - 34} Q{cx + 24} {g - 46} {cx + 22} {g - 34} Z", LEAF, sw=2))
    out.append(poly([(cx - 18, g - 28), (cx + 18, g - 28), (cx + 13, g), (cx - 13, g)], "#D2703C"))
    out.append(rect(cx - 22, g - 34, 44, 9, "#E0864F", 3))
    return "".join(out)


def wooden_bench(w, g):
    out = []
    for x in (18, w - 26):
        out.append(rect(x, g - 62, 8, 62, "#8A5A2E", 2))
    out.append(rect(10, g - 62, w - 20, 10, WOOD, 3) + rect(10, g - 48, w - 20, 10, WOOD, 3))
    out.append(rect(24, g - 22, 6, 22, "#6D4C41", 2) + rect(w - 30, g - 22, 6, 22, "#6D4C41", 2))
    out.append(lit_rect(6, g - 32, w - 12, 12, shade(WOOD, 0.1), 3))
    for x in (10, w - 22):
        out.append(rect(x, g - 44, 12, 6, "#8A5A2E", 2))
    return "".join(out)


def street_lamp(w, g, glass="#FFE082", glow="#FFF59D", post="#37474F"):
    cx = w / 2
    return (halo(cx, 22, 30, 22, glow, 0.3) + rect(cx - 10, g - 10, 20, 10, post, 3)
            + rect(cx - 3.5, g - 72, 7, 64, post, 2) + rect(cx - 8, g - 74, 16, 5, post, 2)
            + rect(cx - 11, 10, 22, 26, glass, 5, post) + poly([(cx - 14, 12), (cx, 2), (cx + 14, 12)], post)
            + line(cx, 11, cx, 35, post, 2.5))


def vegetable_patch(w, g):
    out = [rect(6, g - 24, w - 12, 24, "#7A5232", 10)]
    for i in range(1, 3):
        out.append(line(14, g - 24 + i * 8, w - 14, g - 24 + i * 8, "#5D3E22", 2))
    x = 22
    kinds = ("cabbage", "carrot", "pumpkin", "carrot", "cabbage", "carrot", "pumpkin", "cabbage")
    i = 0
    while x < w - 16:
        k = kinds[i % len(kinds)]
        if k == "cabbage":
            out.append(circle(x, g - 28, 11, "#8BC34A") + path(f"M{x - 6} {g - 30} Q{x} {g - 40} {x + 6} {g - 30}",
                                                                  "none", "#4E7F22", 2))
        elif k == "carrot":
            out.append(path(f"M{x} {g - 32} l-6 -14 M{x} {g - 32} l0 -16 M{x} {g - 32} l6 -14", "none", "#3E8E2E", 4))
            out.append(poly([(x - 6, g - 34), (x + 6, g - 34), (x, g - 18)], "#FF8A3D", sw=2))
        else:
            out.append(ellipse(x, g - 26, 13, 10, "#FF9800") + line(x, g - 34, x + 2, g - 40, "#5D7F22", 4)
                       + stroke(f"M{x - 5} {g - 34} Q{x - 7} {g - 26} {x - 5} {g - 18}", "#C76A00", 2))
        x += 26
        i += 1
    out.append(rect(2, g - 40, 6, 40, WOOD, 2) + rect(w - 8, g - 40, 6, 40, WOOD, 2))
    return "".join(out)


def cart(w, g, body, load):
    """A hand cart with two wheels and a handle; load draws what lies on it."""
    return (rect(w - 34, g - 40, 30, 6, "#8A5A2E", 3) + load
            + lit_rect(10, g - 50, w - 44, 26, body, 5) + rect(8, g - 54, w - 40, 7, shade(body, -0.15), 3)
            + wheel(32, g - 14, 14) + wheel(w - 56, g - 14, 14))


def apple_cart(w, g):
    heap = ((20 + i * 14 + j * 7, g - 58 - j * 10) for j in range(3) for i in range(6 - j * 2))
    load = "".join(circle(x, y, 8, "#E53935", "#8E1B1B", 2) for x, y in heap)
    load += path(f"M{w / 2 - 12} {g - 80} q6 -8 12 -2 q-6 4 -12 2 Z", LEAF, sw=1.5)
    return cart(w, g, WOOD, load) + circle(w - 18, g - 8, 7, "#E53935", "#8E1B1B", 2)


def stone_well(w, g):
    cx = w / 2
    out = [rect(cx - 26, g - 70, 5, 46, "#8A5A2E", 2), rect(cx + 21, g - 70, 5, 46, "#8A5A2E", 2),
           line(cx - 22, g - 62, cx + 22, g - 62, "#6D4C41", 4), line(cx, g - 62, cx, g - 46, "#8D6E63", 2),
           rect(cx - 6, g - 48, 12, 10, "#8D6E63", 2, sw=2),
           roof(cx - 26, cx + 26, g - 66, g - 90, "#D0583F", 6)]
    out.append(lit_rect(cx - 30, g - 36, 60, 36, "#A8A29A", 8))
    out.append(ellipse(cx, g - 36, 30, 5, "#5F6B78", "#6E6860", 3))
    for y, off in ((g - 24, 0), (g - 12, 10)):
        for x in range(int(cx - 30 + off), int(cx + 30), 20):
            out.append(line(x, y, x, y + 12, "#7E786E", 2))
        out.append(line(cx - 28, y, cx + 28, y, "#7E786E", 2))
    return "".join(out)


def tulip_garden(w, g):
    colours = ("#E53935", "#FFD54F", "#F06292", "#9575CD", "#FF8A65")
    out = [rect(6, g - 20, w - 12, 20, "#6B8E3A", 8)]
    for row, (y, step) in enumerate(((g - 44, 20), (g - 30, 20))):
        for i, x in enumerate(range(18 + row * 10, int(w) - 14, step)):
            out.append(tulip(x, y, colours[(i + row * 2) % len(colours)]))
    out.append(rect(6, g - 12, w - 12, 12, "#8D6E63", 5))
    return "".join(out)


def stall(w, g, a, b, goods, body=WOOD):
    """A market stall: a counter under a striped awning on two posts; goods lie on the counter."""
    return (rect(10, g - 78, 6, 78, "#6D4C41", 2) + rect(w - 16, g - 78, 6, 78, "#6D4C41", 2)
            + lit_rect(12, g - 32, w - 24, 32, body, 4) + rect(8, g - 36, w - 16, 7, shade(body, -0.2), 3)
            + goods + awning(4, g - 90, w - 8, 20, a, b))


def lemon(x, y, r=7):
    return path(f"M{x - r - 2} {y} Q{x} {y - r * 1.3} {x + r + 2} {y} Q{x} {y + r * 1.3} {x - r - 2} {y} Z", "#FFEB3B",
                "#B59A00", 2)


def lemonade_stand(w, g):
    cx = w / 2
    goods = (rect(cx - 14, g - 62, 22, 26, "#FFF59D", 5, "#7FA8C0", 3) + rect(cx - 12, g - 50, 18, 12, "#FFE34A", 3, sw=0)
             + path(f"M{cx + 8} {g - 58} q10 2 0 14", "none", "#7FA8C0", 3)
             + "".join(lemon(x, g - 42) for x in (28, 44, w - 44))
             + rect(w - 32, g - 52, 12, 16, "#FFFFFF", 3, "#90A4AE", 2))
    return stall(w, g, "#FFD54F", "#FFFFFF", goods, "#F6E7C1") + lemon(cx, g - 16, 9)


def scarecrow(w, g):
    cx = w / 2
    hat = (ellipse(cx, g - 74, 18, 4, STRAW, sw=2) + path(f"M{cx - 10} {g - 74} Q{cx - 8} {g - 92} {cx} {g - 92} "
                                                            f"Q{cx + 8} {g - 92} {cx + 10} {g - 74} Z", STRAW, sw=2)
           + rect(cx - 10, g - 80, 20, 4, "#C62828", 1, sw=1))
    return (rect(cx - 3, g - 60, 6, 60, "#8A5A2E", 2) + rect(cx - 32, g - 56, 64, 5, "#8A5A2E", 2)
            + "".join(poly([(x, g - 58), (x + d * 8, g - 62), (x + d * 6, g - 50)], STRAW, sw=1.5) for x, d in
                      ((cx - 28, -1), (cx + 28, 1)))
            + poly([(cx - 28, g - 58), (cx + 28, g - 58), (cx + 28, g - 48), (cx + 12, g - 48), (cx + 14, g - 24),
                    (cx - 14, g - 24), (cx - 12, g - 48), (cx - 28, g - 48)], "#5C8DD6", sw=2.5)
            + line(cx - 4, g - 56, cx - 4, g - 26, "#E0533D", 3) + line(cx + 5, g - 56, cx + 5, g - 26, "#E0533D", 3)
            + line(cx - 26, g - 53, cx + 26, g - 53, "#E0533D", 2.5)
            + circle(cx, g - 66, 11, "#E2C48A") + disc(cx - 4, g - 68, 2, INK, INK, 0) + disc(cx + 4, g - 68, 2, INK, INK, 0)
            + stroke(f"M{cx - 5} {g - 62} Q{cx} {g - 59} {cx + 5} {g - 62}", "#5D3E22", 1.8) + hat
            + place(bird(INK, "#37474F", "#F2A93B"), cx + 26, g - 64, 0.45))


def picnic_lawn(w, g):
    out = [ellipse(w / 2, g - 10, w * 0.48, 12, "#7CC36A", "#4E9A42", 2)]
    # a small shade tree on the left
    out.append(trunk(30, g - 50, g - 8, 10) + canopy(((20, g - 62, 16), (38, g - 66, 17), (28, g - 78, 16)), LEAF))
    x0, y0, bw, bh = 64, g - 34, 100, 26
    out.append(poly([(x0 + 10, y0), (x0 + bw + 10, y0), (x0 + bw, y0 + bh), (x0, y0 + bh)], "#FFFFFF", "#A83232", 3))
    for i in range(5):
        for j in range(2):
            if (i + j) % 2 == 0:
                t0, t1 = j / 2, (j + 1) / 2
                xa = x0 + 10 - 10 * t0 + i * bw / 5
                out.append(poly([(xa, y0 + bh * t0), (xa + bw / 5, y0 + bh * t0), (xa + bw / 5 - 5, y0 + bh * t1),
                                 (xa - 5, y0 + bh * t1)], "#E0533D", sw=0))
    out.append(poly([(x0 + 10, y0), (x0 + bw + 10, y0), (x0 + bw, y0 + bh), (x0, y0 + bh)], "none", "#A83232", 3))
    bx = x0 + 66
    out.append(stroke(f"M{bx - 12} {y0 - 4} Q{bx} {y0 - 24} {bx + 12} {y0 - 4}", "#8A5A2E", 4))
    out.append(lit_rect(bx - 16, y0 - 8, 32, 20, "#D9A45B", 4))
    out.append(line(bx - 14, y0, bx + 14, y0, "#8A5A2E", 2))
    out.append(circle(x0 + 30, y0 + 10, 6, "#E53935", "#8E1B1B", 2) + circle(x0 + 42, y0 + 12, 6, "#8BC34A", sw=2))
    out.append(rect(w - 44, g - 46, 12, 28, "#81C784", 4) + rect(w - 41, g - 54, 6, 9, "#81C784", 2, sw=2))
    return "".join(out)


def bread(x, y, length=26):
    return (ellipse(x, y, length / 2, 8, "#D9954A", "#8A5A2E", 2)
            + "".join(line(x + k * length / 8 - 3, y - 4, x + k * length / 8 + 3, y + 2, "#F6D8A0", 2) for k in (-2, 0, 2)))


def bakery_stall(w, g):
    goods = (bread(34, g - 42) + bread(62, g - 42) + circle(w - 36, g - 44, 9, "#C77A3A", "#7A4A22", 2)
             + place(f'<g transform="rotate(-20)">{bread(0, 0, 40)}</g>', 50, g - 54)
             + stroke(f"M{w - 46} {g - 58} q8 -14 14 0 q-10 8 -14 -2 q8 -6 14 2", "#8A5A2E", 4))
    return stall(w, g, "#8D5A3B", "#F6E7C1", goods, "#E9D3A8")


def signpost(w, g):
    cx = w / 2

    def board(y, d, colour):
        x0, x1 = (cx - 4, cx + 30) if d > 0 else (cx + 4, cx - 30)
        return poly([(x0, y), (x1 - 8 * d, y), (x1, y + 7), (x1 - 8 * d, y + 14), (x0, y + 14)], colour, sw=2.5)
    return (rect(cx - 4, g - 84, 8, 84, "#8A5A2E", 2) + board(g - 78, 1, "#D9A45B") + board(g - 60, -1, "#C8894A")
            + board(g - 42, 1, "#E0B870") + disc(cx, g - 86, 4, "#6D4C41"))


def hedge_maze(w, g):
    """A maze of clipped hedges seen from a little above: walls drawn back to front, each with a lit top."""
    def at(u, v):
        return 14 + u * (w - 28) + v * 10, g - 12 - v * 50
    walls = [((0, 1), (0.45, 1)), ((0.55, 1), (1, 1)), ((0.15, 0.75), (0.7, 0.75)), ((0.85, 0.75), (0.85, 0.3)),
             ((0.3, 0.5), (0.3, 0.75)), ((0.3, 0.5), (0.65, 0.5)), ((0.15, 0.25), (0.5, 0.25)), ((0.5, 0.25), (0.5, 0.4)),
             ((0, 1), (0, 0)), ((1, 1), (1, 0)), ((0, 0), (0.42, 0)), ((0.58, 0), (1, 0))]
    walls.sort(key=lambda seg: -max(seg[0][1], seg[1][1]))
    out = [poly([at(0, 0), at(1, 0), at(1, 1), at(0, 1)], "#D7C9A7", "#A8946C", 2)]
    for a, b in walls:
        (x0, y0), (x1, y1) = at(*a), at(*b)
        out.append(stroke(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}", "#2E6B2A", 16))
        out.append(stroke(f"M{x0:.1f} {y0 - 2:.1f} L{x1:.1f} {y1 - 2:.1f}", "#4E9A42", 11))
        out.append(stroke(f"M{x0:.1f} {y0 - 6:.1f} L{x1:.1f} {y1 - 6:.1f}", "#7CC36A", 5))
    for u in (0.42, 0.58):
        x, y = at(u, 0)
        out.append(rect(x - 3, y - 22, 6, 20, "#8A5A2E", 2) + circle(x, y - 26, 9, "#6DBB5A"))
    return "".join(out)


def fruit_market(w, g):
    def crate(x, fruit):
        return lit_rect(x, g - 50, 30, 18, "#C8A165", 3) + fruit(x)
    goods = (crate(16, lambda x: "".join(circle(x + 7 + i * 8, g - 54, 6, "#FF9800", sw=2) for i in range(3)))
             + crate(48, lambda x: "".join(disc(x + 9 + (i % 3) * 5, g - 54 - (i // 3) * 5, 4, "#8E44AD", sw=1.5)
                                           for i in range(6)))
             + crate(80, lambda x: "".join(circle(x + 7 + i * 8, g - 54, 6, "#9CCC65", sw=2) for i in range(3)))
             + path(f"M{w - 40} {g - 60} q6 12 20 8 q-14 -2 -16 -12 q4 16 18 16 q-16 -4 -16 -16 Z", "#FFE135", "#B59A00", 2))
    return stall(w, g, "#43A047", "#FFFFFF", goods)


def knight(stone="#C9CCD1"):
    """A knight on foot, feet on y = 0, sword point down before him, about 62 tall."""
    ln = dark(stone)
    return (rect(-9, -20, 7, 20, stone, 2, ln, 2) + rect(2, -20, 7, 20, stone, 2, ln, 2)
            + rect(-11, -44, 22, 26, stone, 6, ln, 2.5) + rect(-14, -46, 28, 6, shade(stone, -0.1), 3, ln, 2)
            + path("M-8 -48 Q-8 -64 0 -64 Q8 -64 8 -48 Z", stone, ln, 2.5) + rect(-6, -56, 12, 3, ln, 1, ln, 0)
            + path("M0 -64 Q-6 -74 -14 -70 Q-6 -66 -4 -62 Z", shade(stone, -0.2), ln, 2)
            + path("M-22 -40 L-8 -40 L-8 -24 Q-15 -14 -22 -24 Z", shade(stone, 0.1), ln, 2.5)
            + line(-15, -38, -15, -22, ln, 2) + line(-21, -32, -9, -32, ln, 2)
            + rect(10, -34, 4, 34, shade(stone, 0.2), 1, ln, 2) + rect(6, -38, 12, 4, shade(stone, -0.1), 1, ln, 2))


def knight_statue(w, g):
    return pedestal(w / 2, g, 40, 24) + place(knight(), w / 2, g - 30)


def fountain(cx, g, rx, stone=STONE, water="#81D4FA", column=True):
    """A round basin with water in it and a column with a bowl; the spray is drawn by the caller."""
    out = [ellipse(cx, g - 10, rx, 12, stone), rect(cx - rx, g - 22, rx * 2, 14, stone, 6),
           ellipse(cx, g - 22, rx, 8, water, dark(stone), 3), ellipse(cx - rx * 0.3, g - 24, rx * 0.3, 2.5, "#E1F5FE", sw=0)]
    if column:
        out.append(rect(cx - 5, g - 52, 10, 32, shade(stone, 0.1), 3) + ellipse(cx, g - 52, 20, 6, shade(stone, 0.1)))
    return "".join(out)


def fountain_plaza(w, g):
    cx = w / 2
    out = [ellipse(cx, g - 6, w * 0.48, 10, "#CFC8BC", "#8E877C", 2)]
    for x in range(20, int(w) - 10, 18):
        out.append(line(x, g - 12, x - 4, g, "#A8A090", 2))
    for x in (24, w - 24):
        out.append(rect(x - 2.5, g - 70, 5, 62, "#37474F", 2) + rect(x - 7, g - 82, 14, 14, "#FFE082", 4, "#37474F"))
    out.append(fountain(cx, g - 4, 62))
    out.append(rect(cx - 3, g - 72, 6, 20, shade(STONE, 0.1), 2) + ellipse(cx, g - 72, 11, 4, shade(STONE, 0.1)))
    for d in (-1, 1):
        out.append(water_arc(cx, g - 56, cx + d * 40, g - 28, 14) + water_arc(cx, g - 76, cx + d * 16, g - 58, 10))
    out.append(stroke(f"M{cx} {g - 76} L{cx} {g - 90}", "#4FC3F7", 4))
    return "".join(out)


def flower_carriage(w, g):
    body = "#FFF3F6"
    out = [rect(w - 30, g - 40, 26, 5, "#8A5A2E", 2),
           path(f"M20 {g - 30} Q14 {g - 76} {w / 2 - 4} {g - 76} Q{w - 44} {g - 76} {w - 34} {g - 30} Z", body, "#C2185B", 3),
           rect(w / 2 - 24, g - 66, 30, 22, "#9ED8F5", 8, "#C2185B", 3),
           rect(16, g - 34, w - 46, 10, "#F48FB1", 4)]
    for i, x in enumerate(range(26, int(w) - 40, 14)):
        out.append(flower(x, g - 76 + abs(x - w / 2 + 8) * 0.08, 7, ("#E91E63", "#FFD54F", "#BA68C8", "#FF8A65")[i % 4]))
    out.append(flower(w - 44, g - 50, 7, "#E91E63") + flower(28, g - 50, 7, "#FFD54F"))
    out.append(wheel(34, g - 16, 16, "#AD1457") + wheel(w - 50, g - 16, 16, "#AD1457"))
    return "".join(out)


def crystal(x, base, h, colour, wide=10):
    return (poly([(x, base), (x - wide, base - h * 0.6), (x, base - h), (x + wide, base - h * 0.6)], colour, sw=2.5)
            + poly([(x, base - h), (x + wide, base - h * 0.6), (x, base)], shade(colour, -0.2), sw=0)
            + poly([(x - wide + 3, base - h * 0.6), (x, base - h + 4), (x - 2, base - h * 0.6)], shade(colour, 0.5), sw=0))


def crystal_lamp(w, g):
    cx = w / 2
    return (halo(cx, 16, 30, 22, "#B3F0FF", 0.35) + rect(cx - 12, g - 10, 24, 10, "#CFD8DC", 3)
            + rect(cx - 3.5, g - 64, 7, 56, "#B0BEC5", 2) + stroke(f"M{cx} {g - 50} q-14 -4 -12 -16", "#90A4AE", 3)
            + stroke(f"M{cx} {g - 50} q14 -4 12 -16", "#90A4AE", 3) + rect(cx - 10, g - 66, 20, 6, "#ECEFF1", 2)
            + crystal(cx, g - 64, 30, "#4DD0E1", 11) + sparkle(cx - 20, 14, 5) + sparkle(cx + 19, 26, 4))


def rose_arbour(w, g):
    cx = w / 2
    out = []
    for x in (30, w - 30):
        out.append(canopy(((x - 16, g - 18, 16), (x + 14, g - 20, 16), (x, g - 32, 16)), "#4E9A42"))
        out += [rose(x - 12, g - 26), rose(x + 10, g - 32), rose(x + 2, g - 16), rose(x - 2, g - 40)]
    out.append(path(f"M{cx - 40} {g} L{cx - 40} {g - 54} Q{cx} {g - 100} {cx + 40} {g - 54} L{cx + 40} {g}", "none",
                    "#FFFFFF", 9))
    out.append(path(f"M{cx - 40} {g} L{cx - 40} {g - 54} Q{cx} {g - 100} {cx + 40} {g - 54} L{cx + 40} {g}", "none",
                    "#4E9A42", 5))
    for a in range(9):
        t = a / 8
        x = cx - 40 + 80 * t
        y = g - 54 - 22 * math.sin(math.pi * t) * 1.4 if 0 < t < 1 else g - 54
        out.append(rose(x, y, 6))
    for y in (g - 40, g - 20):
        out.append(rose(cx - 40, y, 5) + rose(cx + 40, y, 5))
    out.append(ellipse(cx, g - 4, 24, 5, "#D7CCC8", "#A1887F", 2))
    return "".join(out)


def note(x, y, colour="#3D5AFE"):
    return disc(x, y, 4.5, colour, dark(colour), 1.5) + line(x + 4, y, x + 4, y - 16, dark(colour), 2.5) + stroke(
        f"M{x + 4} {y - 16} q6 2 6 8", dark(colour), 2.5)


def bards_stage(w, g):
    out = [lit_rect(6, g - 26, w - 12, 26, WOOD, 3), rect(2, g - 30, w - 4, 7, shade(WOOD, -0.2), 3),
           rect(10, g - 88, w - 20, 60, "#6D2E46", 2, sw=2),
           path(f"M10 {g - 88} L40 {g - 88} Q30 {g - 56} 38 {g - 30} L10 {g - 30} Z", "#C62828", sw=2.5),
           path(f"M{w - 10} {g - 88} L{w - 40} {g - 88} Q{w - 30} {g - 56} {w - 38} {g - 30} L{w - 10} {g - 30} Z",
                "#C62828", sw=2.5),
           awning(6, g - 92, w - 12, 14, "#C62828", "#F2C230", 9)]
    cx = w / 2
    out.append(f'<g transform="rotate(-25 {cx} {g - 50})">'
               + ellipse(cx, g - 42, 11, 13, "#D9A45B") + disc(cx, g - 44, 3.5, "#5D3E22")
               + rect(cx - 2.5, g - 78, 5, 26, "#8A5A2E", 2, sw=2) + "</g>")
    out.append(note(cx + 26, g - 54, "#F2C230") + note(cx - 28, g - 62, "#FFFFFF"))
    return "".join(out)


def golden_sundial(w, g):
    cx = w / 2
    return (pedestal(cx, g, 24, 36, MARBLE) + ellipse(cx, g - 46, 30, 10, GOLD, "#A67C00", 3)
            + ellipse(cx - 8, g - 48, 12, 3, "#FFF0A0", sw=0)
            + "".join(line(cx + math.cos(a) * 22, g - 46 + math.sin(a) * 7, cx + math.cos(a) * 27,
                           g - 46 + math.sin(a) * 8.5, "#A67C00", 2) for a in (math.radians(k * 30) for k in range(12)))
            + poly([(cx - 2, g - 46), (cx + 14, g - 46), (cx - 2, g - 72)], "#E0A800", "#8A6512", 2.5))


def carousel(w, g):
    cx = w / 2
    out = [ellipse(cx, g - 10, w * 0.46, 10, "#E0533D"), rect(cx - w * 0.46, g - 18, w * 0.92, 10, "#F6E7C1", 4, "#A83232")]
    out.append(rect(cx - 6, g - 76, 12, 60, GOLD, 3))
    for i, x in enumerate((cx - 62, cx - 20, cx + 22, cx + 64)):
        out.append(rect(x - 1.5, g - 76, 3, 62, "#E0A800", 1, "#8A6512", 1.5))
        out.append(place(horse(("#FFFFFF", "#F8BBD0", "#FFE0B2", "#B3E5FC")[i], "#8D6E63"), x, g - 22 - (i % 2) * 8,
                         0.52, flip=i >= 2))
    cone = [(cx - w * 0.48, g - 66), (cx, g - 92), (cx + w * 0.48, g - 66)]
    out.append(poly(cone, "#FFFFFF", "#A83232"))
    for k in range(-3, 4, 2):
        out.append(poly([(cx, g - 92), (cx + k * w * 0.48 / 4, g - 66), (cx + (k + 1) * w * 0.48 / 4, g - 66)],
                        "#E0533D", sw=0))
    out.append(poly(cone, "none", "#A83232"))
    out.append(awning(cx - w * 0.48, g - 70, w * 0.96, 10, "#E0533D", "#FFFFFF", 12))
    out.append(disc(cx, g - 92, 4, GOLD))
    return "".join(out)


def dragon_fountain(w, g):
    cx = w / 2
    out = [fountain(cx, g, w * 0.44, column=False)]
    out.append(place(dragon("#43A047", "#C5E1A5", "#2E7D32"), cx - 18, g - 40, 0.62))
    out.append(water_arc(cx + 18, g - 63, cx + 52, g - 24, 10))
    out.append(ellipse(cx, g - 20, w * 0.38, 5, "#81D4FA", sw=0))
    return "".join(out)


def hero(metal=GOLD):
    ln = dark(metal)
    return (path("M-8 -44 Q-22 -20 -16 0 L6 -4 Z", "#C62828", "#7F1010", 2.5)
            + rect(-8, -20, 6, 20, metal, 2, ln, 2) + rect(2, -20, 6, 20, metal, 2, ln, 2)
            + rect(-10, -44, 20, 26, metal, 6, ln, 2.5) + disc(0, -51, 8, metal, ln, 2.5)
            + rope("M8 -40 L16 -58", metal, 4) + rect(13, -92, 5, 34, "#ECEFF1", 1, "#78909C", 2)
            + rect(9, -60, 13, 4, metal, 1, ln, 2))


def hero_monument(w, g):
    cx = w / 2
    return (halo(cx, g - 60, 34, 30, "#FFF3B0", 0.25) + pedestal(cx, g, 34, 30, STONE, GOLD)
            + rect(cx - 22, g - 10, 44, 10, shade(STONE, -0.15), 3) + place(hero(), cx - 4, g - 34, 0.56))


def tent(cx, g, hw, h, a, b):
    out = [poly([(cx - hw, g), (cx, g - h), (cx + hw, g)], a)]
    for k in (-2, 0):
        out.append(poly([(cx, g - h), (cx + k * hw / 3, g), (cx + (k + 1) * hw / 3, g)], b, sw=0))
    out.append(poly([(cx - hw, g), (cx, g - h), (cx + hw, g)], "none", dark(a)))
    out.append(poly([(cx - 8, g), (cx, g - h * 0.4), (cx + 8, g)], shade(a, -0.45), sw=2))
    out.append(flag(cx, g - h - 14, 14, GOLD))
    return "".join(out)


def festival_tents(w, g):
    return (pennants(8, g - 80, w - 8, g - 80, 14, 6) + tent(w * 0.2, g, 34, 62, "#E0533D", "#FFFFFF")
            + tent(w * 0.8, g, 34, 62, "#3D8BE0", "#FFFFFF") + tent(w * 0.5, g, 42, 72, "#F2C230", "#E0533D"))


def royal_gazebo(w, g):
    cx = w / 2
    out = [rect(12, g - 14, w - 24, 14, MARBLE, 4, "#A89F90"), rect(18, g - 20, w - 36, 7, shade(MARBLE, -0.06), 3, "#A89F90")]
    for x in (26, cx - 18, cx + 18, w - 26):
        out.append(rect(x - 4, g - 54, 8, 36, "#FFFFFF", 2, "#A89F90", 2.5))
    out.append(rect(18, g - 40, w - 36, 4, GOLD, 1, "#A67C00", 1.5))
    out.append(rect(14, g - 60, w - 28, 8, GOLD, 3, "#A67C00"))
    out.append(path(f"M16 {g - 60} Q{cx} {g - 100} {w - 16} {g - 60} Z", "#7E57C2", "#4A2D8A", 3))
    out.append(path(f"M28 {g - 62} Q{cx - 20} {g - 90} {cx} {g - 82}", "none", "#B39DDB", 4))
    out.append(star(cx, g - 80, 6, GOLD, 5, 0.5, "#A67C00", 1.5))
    return "".join(out)


def enchanted_lantern(w, g):
    cx = w / 2
    post = "#4A3A5A"
    return (halo(cx + 8, 46, 30, 28, "#E1BEE7", 0.4) + rect(cx - 22, g - 8, 20, 8, post, 3)
            + rect(cx - 15.5, g - 84, 7, 78, post, 2) + stroke(f"M{cx - 12} {g - 82} Q{cx + 4} {g - 96} {cx + 12} {g - 80}",
                                                               post, 4)
            + line(cx + 12, g - 80, cx + 12, g - 72, post, 2.5) + rect(cx + 1, g - 72, 22, 30, "#CE93D8", 6, post)
            + ellipse(cx + 12, g - 56, 5, 8, "#FFFFFF", "#AB47BC", 2) + rect(cx, g - 44, 24, 5, post, 2, sw=2)
            + sparkle(cx + 30, 34, 5, "#F3E5F5") + sparkle(cx - 4, 44, 4, "#F3E5F5") + sparkle(cx + 28, 64, 4, "#F3E5F5"))


def onion_dome(cx, base, r, colour):
    return (path(f"M{cx - r} {base} Q{cx - r * 1.2} {base - r * 1.2} {cx} {base - r * 2} "
                 f"Q{cx + r * 1.2} {base - r * 1.2} {cx + r} {base} Z", colour)
            + line(cx, base - r * 2, cx, base - r * 2 - 8, "#A67C00", 3) + disc(cx, base - r * 2 - 9, 3, GOLD))


def grand_bazaar(w, g):
    cx = w / 2
    out = [lit_rect(cx - 30, g - 46, 60, 46, "#F3D9A4", 5), onion_dome(cx, g - 46, 15, GOLD),
           door(cx - 11, g - 32, 22, 32, "#7A2E2E")]
    for x, a, b in ((6, "#E0533D", "#F2C230"), (w - 72, "#3D8BE0", "#FFFFFF")):
        out.append(rect(x + 4, g - 58, 5, 58, "#6D4C41", 2) + rect(x + 57, g - 58, 5, 58, "#6D4C41", 2))
        out.append(lit_rect(x + 6, g - 26, 54, 26, WOOD, 3))
        out.append(rect(x + 16, g - 50, 30, 22, "#AD1457", 2, sw=2) + rect(x + 20, g - 46, 22, 14, "#F2C230", 1, sw=0))
        out.append(awning(x, g - 68, 66, 16, a, b, 5))
    for x in (cx - 42, cx + 42):
        out.append(ellipse(x, g - 10, 8, 10, "#C8794A"))
    out.append(pennants(cx - 30, g - 60, 10, g - 66, 4, 2) + pennants(cx + 30, g - 60, w - 10, g - 66, 4, 2))
    return "".join(out)


def crystal_fountain(w, g):
    cx = w / 2
    out = [halo(cx, g - 50, 60, 40, "#B3F0FF", 0.25), fountain(cx, g, w * 0.44, "#B2EBF2", "#80DEEA", column=False)]
    out.append(crystal(cx - 22, g - 20, 30, "#80DEEA", 8) + crystal(cx + 22, g - 20, 34, "#4DD0E1", 8))
    out.append(crystal(cx, g - 22, 66, "#26C6DA", 13))
    for d in (-1, 1):
        out.append(water_arc(cx + d * 4, g - 76, cx + d * 46, g - 26, 8, "#B3F0FF"))
    out.append(sparkle(cx - 30, g - 70, 5) + sparkle(cx + 34, g - 58, 4) + sparkle(cx + 12, g - 86, 4))
    return "".join(out)


def triumphal_arch(w, g):
    cx = w / 2
    stone = "#D8D0C0"
    out = [lit_rect(cx - 74, g - 74, 148, 74, stone, 4),
           path(f"M{cx - 24} {g} L{cx - 24} {g - 38} A24 24 0 0 1 {cx + 24} {g - 38} L{cx + 24} {g} Z", "#7FB2D9", dark(stone), 3),
           path(f"M{cx - 62} {g} L{cx - 62} {g - 24} A10 10 0 0 1 {cx - 42} {g - 24} L{cx - 42} {g} Z", "#7FB2D9", dark(stone), 3),
           path(f"M{cx + 42} {g} L{cx + 42} {g - 24} A10 10 0 0 1 {cx + 62} {g - 24} L{cx + 62} {g} Z", "#7FB2D9", dark(stone), 3),
           rect(cx - 80, g - 86, 160, 14, shade(stone, 0.1), 3), rect(cx - 76, g - 76, 152, 4, GOLD, 1, "#A67C00", 1.5),
           path(f"M{cx - 14} {g - 79} q14 -8 28 0", "none", "#4CAF50", 4)]
    for x in (cx - 36, cx + 36):
        out.append(rect(x - 4, g - 70, 8, 70, shade(stone, 0.15), 2, dark(stone), 2) + disc(x, g - 72, 4, GOLD, sw=1.5))
    out.append(star(cx, g - 79, 5, GOLD, 5, 0.5, "#A67C00", 1.5))
    out.append(flag(cx - 88, g - 60, 60, "#C62828") + flag(cx + 86, g - 60, 60, "#C62828"))
    return "".join(out)


def lucky_cat(w, g):
    cx = w / 2
    fur = "#FFFFFF"
    return (pedestal(cx, g, 44, 14, "#E0533D", GOLD)
            + ellipse(cx, g - 34, 18, 18, fur, "#8D8D8D", 2.5)
            + poly([(cx - 15, g - 62), (cx - 13, g - 78), (cx - 3, g - 66)], fur, "#8D8D8D", 2.5)
            + poly([(cx + 15, g - 62), (cx + 13, g - 78), (cx + 3, g - 66)], fur, "#8D8D8D", 2.5)
            + poly([(cx - 12, g - 66), (cx - 12, g - 74), (cx - 6, g - 67)], "#F8BBD0", sw=0)
            + ellipse(cx, g - 58, 17, 14, fur, "#8D8D8D", 2.5)
            + stroke(f"M{cx - 9} {g - 60} q3 -3 6 0 M{cx + 3} {g - 60} q3 -3 6 0", INK, 2)
            + stroke(f"M{cx - 4} {g - 52} q4 4 8 0", INK, 1.8)
            + rect(cx - 14, g - 46, 28, 5, "#E53935", 2, sw=2) + disc(cx, g - 40, 4.5, GOLD, "#A67C00")
            + rect(cx + 14, g - 80, 10, 30, fur, 5, "#8D8D8D", 2.5)
            + ellipse(cx - 6, g - 28, 7, 8, GOLD, "#A67C00", 2))


def candy_cart(w, g):
    def cane(x):
        return (rect(x - 3, g - 86, 6, 60, "#FFFFFF", 3, "#C2185B", 2)
                + "".join(line(x - 3, y + 4, x + 3, y, "#E53935", 3) for y in range(int(g - 80), int(g - 30), 10)))

    def lolly(x, y, c):
        return line(x, y, x, y + 18, "#FFFFFF", 3) + circle(x, y, 9, c, sw=2) + stroke(
            f"M{x - 4} {y} a4 4 0 1 1 4 4", "#FFFFFF", 2)
    load = lolly(36, g - 66, "#F06292") + lolly(56, g - 72, "#4FC3F7") + lolly(76, g - 64, "#FFD54F")
    return (cane(16) + cane(w - 46) + awning(8, g - 96, w - 46, 14, "#F48FB1", "#FFFFFF", 7)
            + cart(w, g, "#F8BBD0", load) + "".join(disc(30 + i * 16, g - 38, 4, c, sw=1.5) for i, c in
                                                     enumerate(("#FFD54F", "#81C784", "#4FC3F7", "#E57373", "#BA68C8"))))


def unicorn_statue(w, g):
    return pedestal(w / 2, g, 44, 16, MARBLE, GOLD) + place(horse("#FFFFFF", "#CE93D8", GOLD), w / 2 - 2, g - 22, 0.72)


def fairy(x, y, colour="#FFF59D"):
    return (ellipse(x - 5, y - 3, 5, 7, "#E1F5FE", "#81D4FA", 1.5) + ellipse(x + 5, y - 3, 5, 7, "#E1F5FE", "#81D4FA", 1.5)
            + disc(x, y, 3.5, colour, "#E0A800", 1.5) + halo(x, y, 10, 10, colour, 0.25))


def toadstool(x, g, h, r, cap="#E53935"):
    return (rect(x - r * 0.3, g - h, r * 0.6, h, "#FFF8E1", 3, "#BCAAA4", 2)
            + path(f"M{x - r} {g - h + 2} Q{x - r} {g - h - r} {x} {g - h - r} Q{x + r} {g - h - r} {x + r} {g - h + 2} Z", cap)
            + disc(x - r * 0.4, g - h - r * 0.4, r * 0.16, "#FFFFFF", "#FFFFFF", 0)
            + disc(x + r * 0.35, g - h - r * 0.55, r * 0.14, "#FFFFFF", "#FFFFFF", 0))


def fairy_garden(w, g):
    out = [ellipse(w / 2, g - 8, w * 0.47, 10, "#8BC34A", "#558B2F", 2)]
    out.append(toadstool(46, g - 6, 40, 26, "#E53935") + door(40, g - 30, 12, 24, "#8D6E63"))
    out.append(rect(38, g - 56, 10, 8, "#FFE082", 4, "#8D6E63", 2))
    out.append(toadstool(92, g - 6, 18, 12, "#BA68C8") + toadstool(166, g - 6, 26, 16, "#4FC3F7"))
    for i, x in enumerate(range(112, int(w) - 10, 16)):
        if abs(x - 166) > 18:
            out.append(line(x, g - 6, x, g - 24, "#3E7A33", 2.5) + flower(x, g - 26, 7, ("#F06292", "#FFD54F", "#FFFFFF")[i % 3]))
    out.append(fairy(82, g - 60) + fairy(138, g - 70, "#F8BBD0") + fairy(196, g - 54, "#B3E5FC"))
    out.append(sparkle(110, g - 44, 4) + sparkle(168, g - 82, 4) + sparkle(20, g - 72, 4))
    return "".join(out)


def golden_dragon_statue(w, g):
    cx = w / 2
    return (pedestal(cx, g, 70, 18, MARBLE, GOLD)
            + place(dragon(GOLD, "#FFF3B0", "#E0A800", "#FFFFFF"), cx - 8, g - 48, 0.72))


def starlight_fountain(w, g):
    cx = w / 2
    night = "#3F51B5"
    out = [halo(cx, g - 44, w * 0.5, 46, "#C5CAE9", 0.3), fountain(cx, g, w * 0.42, "#5C6BC0", "#B3E5FC")]
    out.append(rect(cx - 3, g - 72, 6, 20, "#7986CB", 2))
    for d in (-1, 1):
        out.append(water_arc(cx, g - 54, cx + d * 62, g - 26, 18, "#B3E5FC") + water_arc(cx, g - 70, cx + d * 26, g - 54, 10, "#E1F5FE"))
    out.append(star(cx, g - 80, 11, "#FFE082", 5, 0.45, "#C79A00"))
    for x, y, r in ((cx - 70, g - 60, 5), (cx + 74, g - 70, 6), (cx - 34, g - 86, 4), (cx + 40, g - 88, 4), (cx - 90, g - 32, 4)):
        out.append(star(x, y, r, "#FFF59D", 5, 0.45, "#C79A00", 1.2))
    out.append(ellipse(cx, g - 16, w * 0.36, 4, shade(night, 0.6), sw=0))
    return "".join(out)


FRONT = {
    "DecoFront0": ("a flower pot", flower_pot), "DecoFront1": ("a wooden bench", wooden_bench),
    "DecoFront2": ("a street lamp", street_lamp), "DecoFront3": ("a vegetable patch", vegetable_patch),
    "DecoFront4": ("an apple cart", apple_cart), "DecoFront5": ("a stone well", stone_well),
    "DecoFront6": ("a tulip garden", tulip_garden), "DecoFront7": ("a lemonade stand", lemonade_stand),
    "DecoFront8": ("a scarecrow", scarecrow), "DecoFront9": ("a picnic on the lawn", picnic_lawn),
    "DecoFront10": ("a bakery stall", bakery_stall), "DecoFront11": ("a signpost", signpost),
    "DecoFront12": ("a hedge maze", hedge_maze), "DecoFront13": ("a fruit market stall", fruit_market),
    "DecoFront14": ("a knight statue", knight_statue), "DecoFront15": ("a fountain plaza", fountain_plaza),
    "DecoFront16": ("a flower carriage", flower_carriage), "DecoFront17": ("a crystal lamp", crystal_lamp),
    "DecoFront18": ("a rose arbour", rose_arbour), "DecoFront19": ("a bard's stage", bards_stage),
    "DecoFront20": ("a golden sundial", golden_sundial), "DecoFront21": ("a carousel", carousel),
    "DecoFront22": ("a dragon fountain", dragon_fountain), "DecoFront23": ("a hero monument", hero_monument),
    "DecoFront24": ("festival tents", festival_tents), "DecoFront25": ("a royal gazebo", royal_gazebo),
    "DecoFront26": ("an enchanted lantern", enchanted_lantern), "DecoFront27": ("a grand bazaar", grand_bazaar),
    "DecoFront28": ("a crystal fountain", crystal_fountain), "DecoFront29": ("a triumphal arch", triumphal_arch),
    "DecoFront30": ("a lucky cat statue", lucky_cat), "DecoFront31": ("a candy cart", candy_cart),
    "DecoFront32": ("a unicorn statue", unicorn_statue), "DecoFront33": ("a fairy garden", fairy_garden),
    "DecoFront34": ("a golden dragon statue", golden_dragon_statue),
    "DecoFront35": ("a starlight fountain", starlight_fountain),
}


# ---------------------------------------------------------------- back pieces (190 tall)

def oak_tree(w, g):
    cx = w / 2
    return (trunk(cx, g - 90, g, 24) + rope(f"M{cx} {g - 70} Q{cx - 18} {g - 86} {cx - 26} {g - 104}", BARK, 6)
            + canopy(((cx - 26, g - 106, 24), (cx + 26, g - 104, 24), (cx - 12, g - 134, 28), (cx + 16, g - 138, 26),
                      (cx, g - 112, 28)), "#4E8F3A")
            + "".join(ellipse(x, y, 4, 5, "#B07A45", "#6D4C41", 1.5) for x, y in
                      ((cx - 30, g - 96), (cx + 28, g - 92), (cx + 8, g - 124))))


def haystack(w, g):
    cx = w / 2
    out = [path(f"M{cx - 46} {g} Q{cx - 50} {g - 100} {cx} {g - 104} Q{cx + 50} {g - 100} {cx + 46} {g} Z", STRAW, "#A67C1A", 3)]
    for x, y in ((-30, -30), (-10, -70), (16, -50), (-24, -80), (28, -20), (4, -20), (24, -84)):
        out.append(stroke(f"M{cx + x} {g + y} l8 -6 M{cx + x + 4} {g + y + 6} l8 -6", "#B8891F", 2.5))
    out.append(ellipse(cx - 14, g - 86, 16, 6, "#F5DB8A", sw=0))
    out.append(rope(f"M{cx + 30} {g} L{cx + 46} {g - 120}", "#8A5A2E", 4))
    out.append(stroke(f"M{cx + 38} {g - 118} l4 -22 M{cx + 46} {g - 120} l3 -22 M{cx + 54} {g - 122} l2 -22 "
                      f"M{cx + 38} {g - 118} L{cx + 54} {g - 122}", "#78909C", 3))
    return "".join(out)


def red_barn(w, g):
    red, trim = "#C0392B", "#FFFFFF"
    x0, x1 = 20, 150
    cx = (x0 + x1) / 2
    out = [rect(x1 + 4, g - 130, 44, 130, "#B0BEC5", 8), path(f"M{x1 + 4} {g - 128} Q{x1 + 26} {g - 156} {x1 + 48} {g - 128} Z",
                                                                 "#78909C")]
    for y in range(int(g - 110), int(g), 22):
        out.append(line(x1 + 6, y, x1 + 46, y, "#90A4AE", 2))
    out.append(lit_rect(x0, g - 96, x1 - x0, 96, red, 3))
    out.append(poly([(x0 - 8, g - 92), (x0 + 10, g - 132), (cx, g - 150), (x1 - 10, g - 132), (x1 + 8, g - 92)], "#6D2A22"))
    out.append(poly([(x0 + 4, g - 96), (x0 + 18, g - 126), (cx, g - 140), (x1 - 18, g - 126), (x1 - 4, g - 96)], red))
    dx = cx - 26
    out.append(rect(dx, g - 56, 52, 56, red, 2, trim, 4))
    out.append(line(dx + 2, g - 54, dx + 50, g - 2, trim, 4) + line(dx + 50, g - 54, dx + 2, g - 2, trim, 4))
    out.append(rect(cx - 12, g - 120, 24, 20, "#5D2A22", 2, trim, 4))
    return "".join(out)


def pine_tree(w, g):
    cx = w / 2
    out = [trunk(cx, g - 30, g, 16)]
    for i in range(4):
        y = g - 24 - i * 34
        hw = 44 - i * 8
        c = shade("#2E7D4F", 0.08 * i)
        out.append(poly([(cx - hw, y), (cx, y - 52), (cx + hw, y)], c))
        out.append(poly([(cx - hw + 8, y - 4), (cx - 6, y - 44), (cx - 4, y - 8)], shade(c, 0.25), sw=0))
    return "".join(out)


def windmill(w, g):
    cx = w / 2
    hub = g - 120
    out = [poly([(cx - 30, g), (cx - 18, hub + 6), (cx + 18, hub + 6), (cx + 30, g)], "#E9D3A8"),
           poly([(cx - 24, hub + 8), (cx, hub - 20), (cx + 24, hub + 8)], "#D0583F"),
           door(cx - 10, g - 34, 20, 34), lit_window(cx - 8, g - 84, 16, 18)]
    for a in range(4):
        ang = math.radians(a * 90 + 30)
        c, s = math.cos(ang), math.sin(ang)
        x2, y2 = cx + c * 62, hub + s * 62
        n = (-s, c)
        out.append(line(cx, hub, x2, y2, "#6D4C41", 6))
        out.append(poly([(cx + c * 18, hub + s * 18), (x2, y2), (x2 + n[0] * 16, y2 + n[1] * 16),
                         (cx + c * 18 + n[0] * 16, hub + s * 18 + n[1] * 16)], "#F6E7C1", "#8A6512", 2.5))
        for k in (0.45, 0.7):
            out.append(line(cx + c * 62 * k, hub + s * 62 * k, cx + c * 62 * k + n[0] * 16, hub + s * 62 * k + n[1] * 16,
                            "#C8A165", 2))
    out.append(disc(cx, hub, 8, "#5D4037", sw=2.5))
    return "".join(out)


def water_tower(w, g):
    cx = w / 2
    out = []
    for x in (cx - 32, cx - 12, cx + 12, cx + 32):
        out.append(rect(x - 3, g - 100, 6, 100, "#8A5A2E", 2))
    out.append(line(cx - 32, g - 90, cx + 32, g - 40, "#6D4C41", 3) + line(cx + 32, g - 90, cx - 32, g - 40, "#6D4C41", 3))
    out.append(lit_rect(cx - 40, g - 156, 80, 58, "#C48B52", 8))
    for y in (g - 146, g - 112):
        out.append(rect(cx - 42, y, 84, 5, "#5D4037", 2, sw=2))
    out.append(poly([(cx - 46, g - 152), (cx, g - 184), (cx + 46, g - 152)], "#78909C"))
    out.append(rope(f"M{cx + 40} {g - 106} L{cx + 50} {g - 96}", "#90A4AE", 4))
    return "".join(out)


def cottage(cx, g, w, wall, roof_colour, h=80):
    out = [lit_rect(cx - w / 2, g - h, w, h, wall, 5), roof(cx - w / 2, cx + w / 2, g - h + 4, g - h - w * 0.45, roof_colour),
           door(cx - h * 0.13, g - h * 0.5, h * 0.26, h * 0.5)]
    return "".join(out)


def farmhouse(w, g):
    out = [rect(140, g - 150, 16, 40, "#A0705A", 3), cottage(96, g, 140, "#F3E3C3", "#C0392B", 84)]
    out.append(lit_window(38, g - 64, 26, 24) + lit_window(128, g - 64, 26, 24))
    out.append(rect(60, g - 46, 72, 6, WOOD, 2))
    for x in range(4, 210, 16):
        out.append(rect(x, g - 30, 8, 30, "#F6E7C1", 3, "#8A6512", 2))
    out.append(rect(0, g - 24, w, 5, "#E0CFA0", 2, "#8A6512", 2))
    out.append(ellipse(w - 28, g - 12, 22, 12, STRAW, "#A67C1A"))
    return "".join(out)


def cherry_blossom(w, g):
    cx = w / 2
    pink = "#F8BBD0"
    out = [rope(f"M{cx + 4} {g} Q{cx - 10} {g - 50} {cx + 6} {g - 90}", "#5D4037", 10),
           rope(f"M{cx} {g - 60} Q{cx + 20} {g - 80} {cx + 30} {g - 100}", "#5D4037", 5),
           canopy(((cx - 27, g - 110, 23), (cx + 27, g - 108, 23), (cx - 10, g - 138, 27), (cx + 16, g - 136, 24),
                   (cx, g - 112, 26)), pink)]
    for x, y in ((-30, -118), (28, -116), (-4, -148), (16, -106), (-18, -100), (6, -130)):
        out.append(flower(cx + x, g + y, 7, "#FFFFFF", "#EC407A"))
    for x, y in ((-38, -60), (30, -40), (40, -76), (-20, -24)):
        out.append(ellipse(cx + x, g + y, 4, 2.5, "#F48FB1", "#D81B60", 1))
    return "".join(out)


def watermill(w, g):
    out = [rect(0, g - 18, w, 18, "#4FC3F7", 6, "#1F7FB8"), stroke(f"M10 {g - 10} q10 -5 20 0 t20 0 M120 {g - 8} q10 -5 20 0 t20 0",
                                                                   "#E1F5FE", 2.5)]
    out.append(lit_rect(20, g - 100, 110, 90, "#D9CFB8", 4))
    for y in range(int(g - 88), int(g - 10), 18):
        out.append(line(22, y, 128, y, "#B8AD95", 2))
    out.append(roof(20, 130, g - 96, g - 146, "#8D5A3B"))
    out.append(lit_window(40, g - 80, 22, 22) + door(84, g - 48, 22, 38))
    cx, cy, r = 160, g - 56, 44
    out.append(disc(cx, cy, r, "#A0693C", "#5D4037", 4))
    out.append(disc(cx, cy, r - 10, "none", "#5D4037", 3))
    for a in range(12):
        ang = math.radians(a * 30)
        out.append(line(cx, cy, cx + math.cos(ang) * r, cy + math.sin(ang) * r, "#6D4C41", 3))
        out.append(rect(cx + math.cos(ang) * r - 5, cy + math.sin(ang) * r - 5, 10, 10, "#C48B52", 2, sw=2))
    out.append(disc(cx, cy, 8, "#5D4037"))
    out.append(stroke(f"M{cx - 20} {g - 20} q8 -10 16 0 t16 0 t16 0", "#FFFFFF", 4))
    return "".join(out)


def bell_tower(w, g):
    cx = w / 2
    return (lit_rect(cx - 24, g - 120, 48, 120, "#CFC8BC", 4) + rect(cx - 30, g - 124, 60, 8, "#B9B2A6", 3)
            + rect(cx - 24, g - 164, 48, 42, "#CFC8BC", 3)
            + path(f"M{cx - 16} {g - 124} L{cx - 16} {g - 146} A16 16 0 0 1 {cx + 16} {g - 146} L{cx + 16} {g - 124} Z", "#3E3A4A")
            + path(f"M{cx - 11} {g - 130} Q{cx - 11} {g - 154} {cx} {g - 154} Q{cx + 11} {g - 154} {cx + 11} {g - 130} Z",
                   GOLD, "#8A6512") + disc(cx, g - 128, 3, "#8A6512")
            + poly([(cx - 32, g - 162), (cx, g - 188), (cx + 32, g - 162)], "#3D6FB6")
            + door(cx - 10, g - 36, 20, 36) + rect(cx - 6, g - 90, 12, 22, "#3E3A4A", 6))


def fruit_tree(x, g, s, fruit, leaf=LEAF):
    out = trunk(x, g - 50 * s, g, 14 * s) + canopy(((x - 24 * s, g - 70 * s, 22 * s), (x + 24 * s, g - 70 * s, 22 * s),
                                                   (x, g - 92 * s, 26 * s), (x, g - 68 * s, 22 * s)), leaf)
    for dx, dy in ((-22, -64), (18, -78), (4, -98), (26, -62), (-8, -80)):
        out += circle(x + dx * s, g + dy * s, 6 * s, fruit, sw=2)
    return out


def orchard(w, g):
    return (fruit_tree(46, g - 4, 1.05, "#E53935") + fruit_tree(166, g - 4, 1.05, "#E53935") + fruit_tree(106, g - 18, 1.2, "#FFB300")
            + rope(f"M{w / 2 + 20} {g} L{w / 2 + 36} {g - 78}", "#A0693C", 3) + rope(f"M{w / 2 + 36} {g} L{w / 2 + 52} {g - 78}", "#A0693C", 3)
            + "".join(line(w / 2 + 22 + k * 4, g - 10 - k * 20, w / 2 + 38 + k * 4, g - 10 - k * 20, "#A0693C", 3) for k in range(4))
            + lit_rect(24, g - 22, 34, 22, "#C8A165", 3) + "".join(circle(32 + i * 10, g - 26, 6, "#E53935", sw=2) for i in range(3)))


def clock_face(cx, cy, r):
    return (circle(cx, cy, r, "#FFFDE7", "#5A3E22") + "".join(
        disc(cx + math.cos(a) * r * 0.78, cy + math.sin(a) * r * 0.78, 1.6, "#5A3E22", "#5A3E22", 0)
        for a in (math.radians(k * 30) for k in range(12)))
        + line(cx, cy, cx, cy - r * 0.7, "#333333", 3) + line(cx, cy, cx + r * 0.5, cy, "#333333", 3))


def clock_tower(w, g):
    cx = w / 2
    return (lit_rect(cx - 26, g - 140, 52, 140, "#D9CFB8", 5) + rect(cx - 32, g - 146, 64, 10, "#B9B2A6", 3)
            + poly([(cx - 36, g - 144), (cx, g - 186), (cx + 36, g - 144)], "#3D8BE0")
            + clock_face(cx, g - 112, 20) + door(cx - 12, g - 40, 24, 40) + lit_window(cx - 8, g - 80, 16, 20))


def village_inn(w, g):
    out = [rect(150, g - 170, 18, 40, "#A0705A", 3), lit_rect(24, g - 130, 168, 130, "#F3E3C3", 4)]
    for x in (24, 80, 136, 188):
        out.append(rect(x, g - 130, 6, 130, "#6D4C41", 1, sw=2))
    out.append(rect(24, g - 70, 168, 6, "#6D4C41", 1, sw=2))
    out.append(roof(24, 192, g - 126, g - 172, "#8D5A3B", 10))
    for x in (38, 94, 150):
        out.append(lit_window(x, g - 116, 28, 30))
    out.append(lit_window(38, g - 54, 28, 28) + lit_window(150, g - 54, 28, 28) + door(94, g - 56, 28, 56))
    out.append(line(10, g - 96, 26, g - 96, "#5D4037", 4) + rect(2, g - 92, 28, 24, "#B07A45", 3))
    out.append(rect(9, g - 88, 12, 16, "#FFE082", 2, "#8A6512", 2) + stroke(f"M21 {g - 85} q6 0 6 4 q0 4 -6 4", "#8A6512", 2))
    return "".join(out)


def giant_sunflower(w, g):
    cx = w / 2
    out = [rope(f"M{cx} {g} Q{cx - 6} {g - 70} {cx} {g - 120}", "#4E9A42", 8),
           path(f"M{cx - 2} {g - 50} Q{cx - 34} {g - 70} {cx - 40} {g - 50} Q{cx - 20} {g - 40} {cx - 2} {g - 50} Z", LEAF, sw=2.5),
           path(f"M{cx + 2} {g - 80} Q{cx + 34} {g - 100} {cx + 40} {g - 80} Q{cx + 20} {g - 70} {cx + 2} {g - 80} Z", LEAF, sw=2.5)]
    fy = g - 136
    for k in range(16):
        a = math.radians(k * 22.5)
        out.append(f'<g transform="rotate({k * 22.5:.1f} {cx} {fy})">'
                   + ellipse(cx, fy - 32, 8, 16, "#FFC107" if k % 2 else "#FFD54F", "#C58A00", 2) + "</g>")
    out.append(circle(cx, fy, 24, "#6D4C41", "#3E2A18"))
    for k in range(10):
        a = k * 2.4
        rr = 4 + k * 1.8
        out.append(disc(cx + math.cos(a) * rr, fy + math.sin(a) * rr, 2, "#A1887F", "#A1887F", 0))
    return "".join(out)


def columns_front(x0, x1, y0, g, n, colour=MARBLE):
    return "".join(rect(x0 + i * (x1 - x0) / (n - 1) - 6, y0, 12, g - y0, colour, 2, "#A89F90", 2.5) for i in range(n))


def banner(x, y, colour, mark=GOLD):
    return poly([(x - 12, y), (x + 12, y), (x + 12, y + 40), (x, y + 32), (x - 12, y + 40)], colour, sw=2.5) + star(
        x, y + 16, 6, mark, 5, 0.5, "#8A6512", 1.5)


def guild_hall(w, g):
    cx = w / 2
    out = [rect(14, g - 14, w - 28, 14, "#CFC8BC", 3), rect(22, g - 24, w - 44, 12, "#D9D2C6", 3),
           lit_rect(28, g - 120, w - 56, 96, "#E9D3A8", 3), columns_front(44, w - 44, g - 116, g - 24, 6),
           door(cx - 16, g - 70, 32, 46, "#6B3A1E")]
    out.append(rect(20, g - 132, w - 40, 14, "#B07A45", 3))
    out.append(poly([(18, g - 130), (cx, g - 176), (w - 18, g - 130)], "#3D8BE0"))
    out.append(disc(cx, g - 146, 10, GOLD, "#8A6512", 2.5))
    out.append(banner(cx - 50, g - 112, "#C62828") + banner(cx + 50, g - 112, "#C62828"))
    return "".join(out)


def mage_tower(w, g):
    cx = w / 2
    purple = "#7E57C2"
    return (poly([(cx - 28, g), (cx - 20, g - 124), (cx + 20, g - 124), (cx + 28, g)], purple)
            + poly([(cx - 24, g - 4), (cx - 18, g - 120), (cx - 8, g - 120), (cx - 12, g - 4)], shade(purple, 0.25), sw=0)
            + rect(cx - 28, g - 128, 56, 8, "#5E35B1", 3)
            + path(f"M{cx - 32} {g - 124} L{cx + 4} {g - 180} Q{cx + 16} {g - 188} {cx + 22} {g - 176} Q{cx + 12} {g - 178} "
                   f"{cx + 8} {g - 170} L{cx + 32} {g - 124} Z", "#283593")
            + star(cx - 4, g - 146, 5, GOLD, 5, 0.45, "#8A6512", 1.2) + star(cx + 10, g - 134, 4, GOLD, 5, 0.45, "#8A6512", 1.2)
            + disc(cx - 6, g - 90, 8, "#B3E5FC", "#311B92", 3) + disc(cx + 6, g - 56, 8, "#B3E5FC", "#311B92", 3)
            + door(cx - 10, g - 30, 20, 30, "#4A2D8A")
            + halo(cx + 40, g - 118, 12, 12, "#E1BEE7", 0.5) + circle(cx + 40, g - 118, 7, "#CE93D8", "#6A1B9A", 2))


def chapel(w, g):
    cx = w / 2
    out = [lit_rect(24, g - 90, w - 48, 90, "#FAF7F0", 4), roof(24, w - 24, g - 86, g - 130, "#5D6D7E"),
           lit_rect(cx - 22, g - 130, 44, 130, "#FAF7F0", 4),
           path(f"M{cx - 16} {g - 148} L{cx - 16} {g - 164} A16 16 0 0 1 {cx + 16} {g - 164} L{cx + 16} {g - 148} Z", "#3E3A4A"),
           rect(cx - 22, g - 150, 44, 24, "#FAF7F0", 2),
           poly([(cx - 26, g - 150), (cx, g - 184), (cx + 26, g - 150)], "#5D6D7E"),
           disc(cx, g - 140, 7, GOLD, "#8A6512", 2),
           disc(cx, g - 100, 11, "#90CAF9", "#5D6D7E", 3), door(cx - 13, g - 44, 26, 44, "#8D5A3B")]
    for x in (46, w - 62):
        out.append(path(f"M{x} {g - 30} L{x} {g - 58} A8 8 0 0 1 {x + 16} {g - 58} L{x + 16} {g - 30} Z", "#90CAF9", "#5D6D7E", 3))
    return "".join(out)


def observatory(w, g):
    cx = w / 2
    return (lit_rect(cx - 40, g - 90, 80, 90, "#ECEFF1", 4) + rect(cx - 44, g - 94, 88, 8, "#B0BEC5", 3)
            + path(f"M{cx - 40} {g - 94} A40 40 0 0 1 {cx + 40} {g - 94} Z", "#90A4AE")
            + path(f"M{cx - 22} {g - 114} A26 30 0 0 1 {cx + 10} {g - 130} L{cx} {g - 112} Z", shade("#90A4AE", 0.35), sw=0)
            + f'<g transform="rotate(-35 {cx + 6} {g - 112})">' + rect(cx, g - 172, 14, 64, "#5C6BC0", 4)
            + rect(cx - 2, g - 176, 18, 10, "#3949AB", 3) + "</g>"
            + rect(cx + 2, g - 132, 14, 38, "#37474F", 2, sw=2)
            + door(cx - 12, g - 40, 24, 40, "#546E7A") + star(cx - 34, g - 160, 6, "#FFF59D", 5, 0.45, "#C79A00", 1.5)
            + star(cx + 42, g - 176, 5, "#FFF59D", 5, 0.45, "#C79A00", 1.5))


def vineyard(w, g):
    out = [path(f"M0 {g} L0 {g - 60} Q{w / 2} {g - 110} {w} {g - 70} L{w} {g} Z", "#9CCC65", "#689F38", 3)]
    for row, (y, hh) in enumerate(((g - 64, 34), (g - 8, 46))):
        for x in range(20, int(w), 48):
            out.append(rect(x - 3, y - hh, 6, hh, "#8A5A2E", 2, sw=2))
        out.append(line(10, y - hh + 6, w - 10, y - hh + 6, "#8A5A2E", 2))
        for x in range(20, int(w) - 10, 20):
            out.append(circle(x, y - hh + 6, 10 + row * 2, shade(LEAF, -0.1 + row * 0.1), sw=2.5))
        for x in range(30, int(w) - 16, 40):
            for dx, dy in ((0, 0), (-4, 5), (4, 5), (0, 10), (-2, 15)):
                out.append(disc(x + dx, y - hh + 16 + dy, 3.5 + row, "#7B1FA2", "#4A148C", 1.5))
    return "".join(out)


def crystal_spire(w, g):
    cx = w / 2
    return (halo(cx, g - 100, 50, 90, "#B3F0FF", 0.25) + crystal(cx, g - 6, 176, "#4DD0E1", 22)
            + crystal(cx - 28, g - 4, 60, "#80DEEA", 11) + crystal(cx + 30, g - 4, 72, "#26C6DA", 12)
            + sparkle(cx - 22, g - 130, 6) + sparkle(cx + 24, g - 160, 5) + sparkle(cx + 8, g - 90, 4))


def manor_house(w, g):
    cx = w / 2
    out = [rect(34, g - 176, 14, 40, "#A0705A", 3), rect(w - 48, g - 176, 14, 40, "#A0705A", 3),
           lit_rect(8, g - 94, 60, 94, "#EADBC8", 3), lit_rect(w - 68, g - 94, 60, 94, "#EADBC8", 3),
           roof(8, 68, g - 92, g - 124, "#5D4A7A", 4), roof(w - 68, w - 8, g - 92, g - 124, "#5D4A7A", 4),
           lit_rect(56, g - 136, w - 112, 136, "#F3E6D3", 3), roof(56, w - 56, g - 134, g - 174, "#5D4A7A", 6)]
    for x in (16, 42, w - 60, w - 34):
        out.append(lit_window(x, g - 74, 18, 26))
    for x in (68, w / 2 - 9, w - 86):
        out.append(lit_window(x, g - 124, 18, 26))
    for x in (68, w - 86):
        out.append(lit_window(x, g - 76, 18, 26))
    out.append(door(cx - 12, g - 46, 24, 46, "#6B3A1E") + rect(cx - 26, g - 8, 52, 8, "#CFC8BC", 2))
    out.append(disc(cx, g - 150, 8, GOLD, "#8A6512"))
    return "".join(out)


def giant_mushroom(w, g):
    cx = w / 2
    return (path(f"M{cx - 20} {g} Q{cx - 14} {g - 60} {cx - 16} {g - 96} L{cx + 16} {g - 96} Q{cx + 14} {g - 60} {cx + 20} {g} Z",
                 "#FFF3E0", "#A1887F") + door(cx - 9, g - 34, 18, 34, "#8D6E63") + disc(cx + 4, g - 64, 6, "#FFE082", "#8D6E63", 2.5)
            + path(f"M{cx - 52} {g - 90} Q{cx - 56} {g - 170} {cx} {g - 172} Q{cx + 56} {g - 170} {cx + 52} {g - 90} "
                   f"Q{cx} {g - 80} {cx - 52} {g - 90} Z", "#E53935")
            + ellipse(cx - 18, g - 150, 16, 6, "#EF9A9A", sw=0)
            + "".join(disc(cx + x, g + y, r, "#FFFFFF", "#C7BFB5", 2) for x, y, r in
                      ((-28, -124, 9), (4, -150, 10), (30, -120, 8), (-2, -108, 6), (38, -148, 5), (-38, -150, 5))))


def waterfall_cliff(w, g):
    rock = "#8D8478"
    out = [path(f"M0 {g} L6 {g - 130} Q30 {g - 170} 70 {g - 160} L150 {g - 168} Q196 {g - 170} {w - 6} {g - 120} L{w} {g} Z", rock),
           path(f"M4 {g - 136} Q30 {g - 176} 70 {g - 166} L150 {g - 174} Q196 {g - 176} {w - 4} {g - 126} L{w - 6} {g - 114} "
                f"Q190 {g - 156} 150 {g - 156} L70 {g - 148} Q30 {g - 156} 8 {g - 122} Z", "#7CC36A")]
    for x, y in ((26, -90), (40, -40), (170, -60), (186, -100), (160, -20)):
        out.append(path(f"M{x} {g + y} l14 4 l-4 14 l-14 -4 Z", shade(rock, -0.1), sw=2))
    out.append(rect(84, g - 160, 48, 140, "#4FC3F7", 6, "#1F7FB8"))
    for x in (94, 108, 122):
        out.append(line(x, g - 150, x, g - 30, "#E1F5FE", 3))
    out.append(ellipse(108, g - 14, 70, 14, "#4FC3F7", "#1F7FB8"))
    out.append(cloud(108, g - 26, 0.7, "#FFFFFF", "#B3E5FC"))
    return "".join(out)


def golden_tower(w, g):
    cx = w / 2
    return (lit_rect(cx - 26, g - 130, 52, 130, "#E9DCC0", 4) + rect(cx - 30, g - 134, 60, 10, GOLD, 3, "#A67C00")
            + rect(cx - 26, g - 70, 52, 6, GOLD, 2, "#A67C00") + rect(cx - 26, g - 24, 52, 6, GOLD, 2, "#A67C00")
            + path(f"M{cx - 26} {g - 134} Q{cx - 30} {g - 170} {cx} {g - 176} Q{cx + 30} {g - 170} {cx + 26} {g - 134} Z", GOLD, "#A67C00")
            + ellipse(cx - 10, g - 160, 8, 10, "#FFF0A0", sw=0) + line(cx, g - 176, cx, g - 186, "#A67C00", 3)
            + lit_window(cx - 9, g - 112, 18, 28, "#8A6512") + door(cx - 11, g - 60, 22, 36, "#8A3A2E")
            + sparkle(cx - 34, g - 160, 5) + sparkle(cx + 34, g - 148, 4))


def ancient_ruins(w, g):
    stone = "#C9BFA8"
    out = [rect(6, g - 10, w - 12, 10, shade(stone, -0.1), 3)]
    for x, h in ((26, 120), (70, 70), (150, 140), (192, 40)):
        out.append(lit_rect(x - 11, g - h, 22, h, stone, 3))
        out.append(rect(x - 15, g - h - 8, 30, 10, shade(stone, 0.1), 2))
        for k in (-5, 0, 5):
            out.append(line(x + k, g - h + 6, x + k, g - 12, shade(stone, -0.2), 2))
    out.append(poly([(130, g - 148), (172, g - 148), (176, g - 160), (150, g - 166), (128, g - 158)], shade(stone, 0.05)))
    out.append(poly([(96, g - 30), (124, g - 36), (128, g - 12), (98, g - 10)], stone))
    out.append(poly([(56, g - 20), (78, g - 16), (74, g - 6), (54, g - 8)], stone))
    for x, y in ((20, 80), (30, 60), (150, 100), (144, 60), (156, 40)):
        out.append(path(f"M{x} {g - y} q6 -4 8 2 q-6 4 -8 -2 Z", "#5FAF4F", sw=1.5))
    out.append(stroke(f"M18 {g - 120} q8 20 -2 40 q10 20 4 40", "#4E9A42", 3))
    return "".join(out)


def world_tree(w, g):
    cx = w / 2
    out = [halo(cx, g - 110, 54, 70, "#FFF59D", 0.3),
           rope(f"M{cx} {g} Q{cx - 4} {g - 40} {cx} {g - 80}", "#A1887F", 12),
           rope(f"M{cx} {g - 6} q-18 6 -30 4 M{cx} {g - 6} q18 6 30 4", "#A1887F", 5),
           rope(f"M{cx} {g - 70} q-16 -10 -26 -30 M{cx} {g - 74} q18 -12 22 -34", "#A1887F", 6),
           canopy(((cx - 30, g - 110, 22), (cx + 30, g - 112, 22), (cx, g - 136, 28), (cx, g - 104, 22)), "#9CCC65")]
    for x, y in ((-30, -116), (26, -100), (4, -144), (-10, -96), (20, -128)):
        out.append(path(f"M{cx + x} {g + y} q6 -8 12 0 q-6 8 -12 0 Z", GOLD, "#A67C00", 1.5))
    out.append(sparkle(cx - 44, g - 140, 6) + sparkle(cx + 44, g - 150, 5) + sparkle(cx + 36, g - 76, 4) + sparkle(cx - 40, g - 80, 4))
    return "".join(out)


def grand_cathedral(w, g):
    cx = w / 2
    wall = "#E8E1D4"
    out = [lit_rect(50, g - 110, w - 100, 110, wall, 3), poly([(48, g - 106), (cx, g - 150), (w - 48, g - 106)], "#5D6D7E")]
    for x in (18, w - 62):
        out.append(lit_rect(x, g - 130, 44, 130, wall, 3) + poly([(x - 4, g - 128), (x + 22, g - 186), (x + 48, g - 128)], "#5D6D7E"))
        out.append(disc(x + 22, g - 184, 3.5, GOLD, sw=1.5))
        out.append(path(f"M{x + 14} {g - 70} L{x + 14} {g - 100} A8 8 0 0 1 {x + 30} {g - 100} L{x + 30} {g - 70} Z", "#90CAF9",
                        "#5D6D7E", 3))
    out.append(circle(cx, g - 110, 18, "#CE93D8", "#5D6D7E"))
    for a in range(8):
        ang = math.radians(a * 45)
        out.append(line(cx, g - 110, cx + math.cos(ang) * 17, g - 110 + math.sin(ang) * 17, "#5D6D7E", 2))
    out.append(path(f"M{cx - 20} {g} L{cx - 20} {g - 46} Q{cx} {g - 74} {cx + 20} {g - 46} L{cx + 20} {g} Z", "#8D5A3B"))
    out.append(rect(48, g - 10, w - 96, 10, "#CFC8BC", 3))
    return "".join(out)


def sky_tower(w, g):
    cx = w / 2
    return (halo(cx, 20, 26, 20, "#FFF59D", 0.4)
            + poly([(cx - 22, g), (cx - 10, 30), (cx + 10, 30), (cx + 22, g)], "#E3ECF5")
            + poly([(cx - 18, g - 4), (cx - 8, 34), (cx - 2, 34), (cx - 8, g - 4)], "#FFFFFF", sw=0)
            + "".join(rect(cx - 14 + k * 0.06 * (g - y), y, 28 - k * 0.12 * (g - y), 5, "#3D8BE0", 2, sw=1.5)
                      for k, y in ((0, g - 40), (0.5, g - 90), (0.8, 80)))
            + rect(cx - 16, 22, 32, 10, "#3D8BE0", 3) + poly([(cx - 12, 22), (cx, 2), (cx + 12, 22)], GOLD, "#A67C00")
            + disc(cx, 14, 3, "#FFFFFF", "#A67C00", 1.5)
            + cloud(cx - 28, 118, 0.55) + cloud(cx + 30, 96, 0.45) + door(cx - 9, g - 28, 18, 28, "#5C6BC0"))


def castle_tower(x, g, wdt, h, wall, cone=None, crenel=None):
    out = lit_rect(x - wdt / 2, g - h, wdt, h, wall, 3)
    if cone:
        out += poly([(x - wdt / 2 - 6, g - h + 2), (x, g - h - wdt * 1.3), (x + wdt / 2 + 6, g - h + 2)], cone)
        out += flag(x, g - h - wdt * 1.3 - 12, 12, "#F06292")
    if crenel:
        for k in range(3):
            out += rect(x - wdt / 2 + k * wdt / 2.5, g - h - 8, wdt / 5, 10, wall, 1, sw=2)
    out += rect(x - 4, g - h + 14, 8, 14, "#3E3A4A", 4, sw=2)
    return out


def fairy_tale_castle(w, g):
    wall, cone = "#F8E1EA", "#5C8DE0"
    cx = w / 2
    out = [castle_tower(cx, g - 10, 44, 130, wall, cone), lit_rect(40, g - 80, w - 80, 80, wall, 3)]
    for x, hh in ((34, 110), (w - 34, 110), (cx - 46, 96), (cx + 46, 96)):
        out.append(castle_tower(x, g, 28, hh, wall, cone))
    out.append(door(cx - 14, g - 44, 28, 44, "#8D5A3B"))
    for x in (70, w - 86):
        out.append(lit_window(x, g - 60, 16, 20, "#A1506E"))
    return "".join(out)


def royal_castle(w, g):
    wall = "#B8B4AC"
    cx = w / 2
    out = [castle_tower(cx, g - 20, 56, 130, wall, crenel=True), lit_rect(26, g - 76, w - 52, 76, wall, 3)]
    for k in range(11):
        out.append(rect(28 + k * (w - 60) / 10, g - 84, 10, 10, wall, 1, sw=2))
    for x in (24, w - 24):
        out.append(castle_tower(x, g, 34, 116, wall, crenel=True))
    out.append(path(f"M{cx - 18} {g} L{cx - 18} {g - 34} A18 18 0 0 1 {cx + 18} {g - 34} L{cx + 18} {g} Z", "#3E3A4A"))
    for x in range(int(cx - 14), int(cx + 16), 7):
        out.append(line(x, g - 46, x, g - 2, "#8D8D8D", 2))
    out.append(banner(cx - 44, g - 70, "#C62828") + banner(cx + 44, g - 70, "#C62828") + banner(cx, g - 140, "#3D5AFE"))
    out.append(flag(cx, g - 186, 26, "#C62828"))
    return "".join(out)


def candy_tree(w, g):
    cx = w / 2
    stripes = "".join(line(cx - 7, y + 6, cx + 7, y, "#E53935", 4) for y in range(int(g - 96), int(g - 6), 12))
    swirl = "".join(f'<g>{circle(cx + x, g + y, r, c)}'
                    + stroke(f"M{cx + x - r * 0.5} {g + y} a{r * 0.5} {r * 0.5} 0 1 1 {r * 0.5} {r * 0.5}", "#FFFFFF", 3) + "</g>"
                    for x, y, r, c in ((-28, -110, 24, "#F06292"), (28, -112, 24, "#4FC3F7"), (0, -144, 28, "#BA68C8"),
                                       (0, -108, 22, "#FFD54F")))
    return (rect(cx - 8, g - 100, 16, 100, "#FFFFFF", 4, "#C2185B") + stripes + swirl
            + "".join(disc(cx + x, g + y, 5, c, sw=1.5) for x, y, c in ((-40, -80, "#81C784"), (38, -84, "#E57373"),
                                                                        (-14, -170, "#FFFFFF"))))


def gingerbread_house(w, g):
    cx = w / 2
    ginger = "#B5703A"
    out = [lit_rect(cx - 40, g - 76, 80, 76, ginger, 4),
           poly([(cx - 50, g - 72), (cx, g - 126), (cx + 50, g - 72)], "#8D4E22"),
           stroke(f"M{cx - 50} {g - 72} L{cx} {g - 126} L{cx + 50} {g - 72}", "#FFFFFF", 6),
           stroke(f"M{cx - 42} {g - 80} q7 6 14 0 q7 6 14 0 q7 6 14 0 q7 6 14 0 q7 6 14 0 q7 6 14 0", "#FFFFFF", 4),
           door(cx - 11, g - 40, 22, 40, "#6D3A1A"), rect(cx - 34, g - 62, 20, 18, "#FFE082", 4, "#FFFFFF", 3),
           rect(cx + 14, g - 62, 20, 18, "#FFE082", 4, "#FFFFFF", 3)]
    for i, (x, y) in enumerate(((-30, -90), (-12, -106), (10, -104), (28, -88), (0, -84))):
        out.append(disc(cx + x, g + y, 5, ("#E53935", "#4CAF50", "#FFD54F", "#3D8BE0", "#F06292")[i], sw=1.5))
    for x in (cx - 46, cx + 46):
        out.append(rect(x - 3, g - 44, 6, 44, "#FFFFFF", 3, "#C2185B", 2)
                   + "".join(line(x - 3, y + 4, x + 3, y, "#E53935", 3) for y in range(int(g - 40), int(g - 4), 9)))
    return "".join(out)


def hot_spring(w, g):
    cx = w / 2
    out = []
    for k in range(3):
        x = cx - 50 + k * 50
        out.append(stroke(f"M{x} {g - 44} q-12 -16 0 -30 q12 -14 0 -30 q-10 -12 0 -24", "#FFFFFF", 8, 0.85))
    out.append(ellipse(cx, g - 24, 92, 22, "#4DB6AC", "#00796B"))
    out.append(ellipse(cx - 20, g - 28, 40, 6, "#B2DFDB", sw=0))
    for x, y, r in ((-92, -18, 14), (-70, -6, 12), (-40, 0, 11), (0, 2, 12), (40, 0, 11), (72, -6, 12), (92, -20, 14), (80, -38, 10),
                    (-84, -38, 10)):
        out.append(circle(cx + x, g + y - 4, r, "#9E9A94"))
    out.append(rect(10, g - 110, 6, 80, "#8D6E63", 2) + rect(w - 16, g - 110, 6, 80, "#8D6E63", 2))
    out.append(stroke(f"M13 {g - 100} Q{cx} {g - 88} {w - 13} {g - 100}", "#5A4A3A", 2))
    for k in range(5):
        x = 40 + k * 34
        out.append(rect(x - 8, g - 98 + abs(k - 2) * -2 + 4, 16, 20, "#E0533D", 7, sw=2))
    return "".join(out)


def crystal_tree(w, g):
    cx = w / 2
    out = [halo(cx, g - 110, 54, 60, "#E1BEE7", 0.3), trunk(cx, g - 80, g, 18, "#9E9EB8")]
    for x, y, hh, c in ((-30, -70, 60, "#CE93D8"), (30, -70, 60, "#80DEEA"), (-14, -100, 80, "#B39DDB"), (16, -96, 76, "#4DD0E1"),
                        (0, -112, 60, "#F48FB1")):
        out.append(crystal(cx + x, g + y, hh, c, 16))
    out.append(sparkle(cx - 40, g - 150, 6) + sparkle(cx + 38, g - 170, 5) + sparkle(cx + 10, g - 60, 4))
    return "".join(out)


def floating_island(w, g):
    cx, top = w / 2, 100
    return (cloud(cx - 60, g - 16, 0.6) + cloud(cx + 60, g - 24, 0.5)
            + path(f"M{cx - 80} {top} L{cx + 80} {top} Q{cx + 60} {top + 40} {cx + 20} {top + 66} L{cx} {top + 80} "
                   f"L{cx - 16} {top + 64} Q{cx - 60} {top + 40} {cx - 80} {top} Z", "#8D6E63")
            + rect(cx - 84, top - 10, 168, 16, "#7CC36A", 8)
            + rect(cx + 34, top - 4, 10, 60, "#4FC3F7", 3, "#1F7FB8", 2)
            + trunk(cx - 46, top - 40, top - 4, 10) + canopy(((cx - 56, top - 48, 16), (cx - 36, top - 50, 16), (cx - 46, top - 64, 16)), LEAF)
            + cottage(cx + 10, top - 6, 50, "#F3E3C3", "#3D8BE0", 40)
            + sparkle(cx + 70, top - 60, 6) + sparkle(cx - 80, top - 30, 4))


def celestial_palace(w, g):
    cx = w / 2
    wall = "#FFFDF5"
    out = [halo(cx, g - 100, w * 0.5, 90, "#FFF3B0", 0.3), cloud(cx - 60, g - 20, 0.9), cloud(cx + 60, g - 20, 0.9), cloud(cx, g - 14, 1.0)]
    out.append(lit_rect(cx - 76, g - 100, 152, 72, wall, 4))
    out.append(columns_front(cx - 64, cx + 64, g - 96, g - 30, 4, "#FFFFFF"))
    for x in (cx - 53, cx + 31):
        out.append(path(f"M{x} {g - 34} L{x} {g - 70} A11 11 0 0 1 {x + 22} {g - 70} L{x + 22} {g - 34} Z", "#FFE9A8", "#C9A400", 2.5))
    out.append(door(cx - 12, g - 66, 24, 36, "#E0A800"))
    out.append(rect(cx - 82, g - 108, 164, 10, GOLD, 3, "#A67C00"))
    out.append(path(f"M{cx - 40} {g - 108} Q{cx - 40} {g - 170} {cx} {g - 172} Q{cx + 40} {g - 170} {cx + 40} {g - 108} Z", GOLD, "#A67C00"))
    out.append(ellipse(cx - 14, g - 150, 10, 14, "#FFF0A0", sw=0))
    for x in (cx - 66, cx + 66):
        out.append(onion_dome(x, g - 108, 14, GOLD))
    out.append(star(cx, g - 178, 7, "#FFF59D", 5, 0.45, "#C79A00"))
    out.append(sparkle(cx - 90, g - 150, 6) + sparkle(cx + 92, g - 140, 6) + sparkle(cx + 50, g - 176, 4))
    return "".join(out)


BACK = {
    "DecoBack0": ("an oak tree", oak_tree), "DecoBack1": ("a haystack with a pitchfork", haystack),
    "DecoBack2": ("a red barn and its silo", red_barn), "DecoBack3": ("a pine tree", pine_tree),
    "DecoBack4": ("a windmill", windmill), "DecoBack5": ("a water tower", water_tower),
    "DecoBack6": ("a farmhouse", farmhouse), "DecoBack7": ("a cherry blossom tree", cherry_blossom),
    "DecoBack8": ("a watermill", watermill), "DecoBack9": ("a bell tower", bell_tower),
    "DecoBack10": ("an orchard", orchard), "DecoBack11": ("a clock tower", clock_tower),
    "DecoBack12": ("a village inn", village_inn), "DecoBack13": ("a giant sunflower", giant_sunflower),
    "DecoBack14": ("a guild hall", guild_hall), "DecoBack15": ("a mage tower", mage_tower),
    "DecoBack16": ("a chapel", chapel), "DecoBack17": ("an observatory", observatory),
    "DecoBack18": ("a vineyard", vineyard), "DecoBack19": ("a crystal spire", crystal_spire),
    "DecoBack20": ("a manor house", manor_house), "DecoBack21": ("a giant mushroom house", giant_mushroom),
    "DecoBack22": ("a waterfall cliff", waterfall_cliff), "DecoBack23": ("a golden tower", golden_tower),
    "DecoBack24": ("ancient ruins", ancient_ruins), "DecoBack25": ("a world tree sapling", world_tree),
    "DecoBack26": ("a grand cathedral", grand_cathedral), "DecoBack27": ("a sky tower", sky_tower),
    "DecoBack28": ("a fairy-tale castle", fairy_tale_castle), "DecoBack29": ("a royal castle", royal_castle),
    "DecoBack30": ("a candy tree", candy_tree), "DecoBack31": ("a gingerbread house", gingerbread_house),
    "DecoBack32": ("a hot spring", hot_spring), "DecoBack33": ("a crystal tree", crystal_tree),
    "DecoBack34": ("a floating island", floating_island), "DecoBack35": ("a celestial palace", celestial_palace),
}


# ---------------------------------------------------------------- sky pieces (216 x 130)

def sky_glow(tier):
    """Dearer sky pieces shine a little: a soft light behind, then sparkles."""
    if tier < 2:
        return ""
    out = sparkle(16, 18, 5) + sparkle(200, 112, 4)
    if tier == 3:
        out += sparkle(200, 40, 5) + sparkle(20, 108, 6) + sparkle(110, 10, 4)
    return out


def fluffy_cloud(w, h):
    return cloud(w / 2, h / 2 + 10, 1.75) + ellipse(w / 2 - 30, h / 2 - 10, 18, 7, "#FFFFFF", sw=0)


def sparrows(w, h):
    spots = ((40, 70, 0.7), (84, 44, 0.8), (128, 76, 0.65), (164, 40, 0.75), (112, 104, 0.55))
    return "".join(place(bird("#A1744A", "#7B5232", "#F2A93B", head="#8A5A34"), x, y, s) for x, y, s in spots)


def paper_kite(w, h):
    cx, cy = w / 2 + 20, 50
    return (stroke(f"M{cx} {cy + 40} Q{cx - 60} {cy + 50} {cx - 100} {h}", "#5A4A3A", 2)
            + poly([(cx, cy - 42), (cx + 30, cy - 4), (cx, cy + 40), (cx - 30, cy - 4)], "#E0533D")
            + poly([(cx, cy - 42), (cx + 30, cy - 4), (cx, cy - 4)], "#F2C230", sw=0)
            + poly([(cx, cy + 40), (cx - 30, cy - 4), (cx, cy - 4)], "#3D8BE0", sw=0)
            + poly([(cx, cy - 42), (cx + 30, cy - 4), (cx, cy + 40), (cx - 30, cy - 4)], "none", "#8E2418")
            + line(cx, cy - 40, cx, cy + 38, "#8E2418", 2) + line(cx - 28, cy - 4, cx + 28, cy - 4, "#8E2418", 2)
            + "".join(poly([(cx - 14 - i * 22, cy + 46 + i * 6), (cx - 4 - i * 22, cy + 40 + i * 6), (cx - 6 - i * 22, cy + 54 + i * 6)],
                           ("#4CAF50", "#F2C230", "#E0533D")[i], sw=1.5) for i in range(3)))


def balloon(cx, cy, r, colour):
    return (stroke(f"M{cx} {cy + r * 1.2} q-8 16 2 30 q8 12 -2 24", "#5A4A3A", 2)
            + path(f"M{cx} {cy + r * 1.2} Q{cx - r * 1.1} {cy + r * 0.6} {cx - r} {cy - r * 0.1} Q{cx - r} {cy - r * 1.1} {cx} {cy - r * 1.1} "
                   f"Q{cx + r} {cy - r * 1.1} {cx + r} {cy - r * 0.1} Q{cx + r * 1.1} {cy + r * 0.6} {cx} {cy + r * 1.2} Z", colour)
            + poly([(cx - 4, cy + r * 1.2 + 5), (cx, cy + r * 1.2 - 1), (cx + 4, cy + r * 1.2 + 5)], colour, sw=1.5)
            + ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.22, r * 0.35, shade(colour, 0.6), sw=0))


def red_balloon(w, h):
    return balloon(w / 2, 46, 30, "#E53935")


def butterfly(x, y, a, b, s=1.0):
    body = (ellipse(-11, -8, 11, 12, a, sw=2) + ellipse(11, -8, 11, 12, a, sw=2) + ellipse(-8, 8, 7, 8, b, sw=2)
            + ellipse(8, 8, 7, 8, b, sw=2) + disc(-11, -8, 3.5, "#FFFFFF", "#FFFFFF", 0) + disc(11, -8, 3.5, "#FFFFFF", "#FFFFFF", 0)
            + ellipse(0, 0, 3, 13, "#3E2A18", sw=1) + stroke("M-1 -12 q-4 -8 -8 -9 M1 -12 q4 -8 8 -9", "#3E2A18", 1.8))
    return place(body, x, y, s)


def butterflies(w, h):
    return (butterfly(52, 52, "#FFB74D", "#E57373", 1.3) + butterfly(120, 84, "#64B5F6", "#BA68C8", 1.1)
            + butterfly(170, 40, "#F06292", "#FFD54F", 1.2)
            + stroke("M30 100 q20 -20 40 -10 q20 10 30 -10", "#FFFFFF", 2, 0.7))


def hot_air_balloon(w, h):
    cx, cy = w / 2, 48
    out = [path(f"M{cx - 44} {cy} Q{cx - 44} {cy - 44} {cx} {cy - 44} Q{cx + 44} {cy - 44} {cx + 44} {cy} "
                f"Q{cx + 40} {cy + 26} {cx + 14} {cy + 44} L{cx - 14} {cy + 44} Q{cx - 40} {cy + 26} {cx - 44} {cy} Z", "#E0533D")]
    out.append(path(f"M{cx - 14} {cy - 43} Q{cx - 26} {cy} {cx - 8} {cy + 44} L{cx + 8} {cy + 44} Q{cx + 26} {cy} {cx + 14} {cy - 43} "
                    f"Q{cx} {cy - 46} {cx - 14} {cy - 43} Z", "#F2C230", sw=2))
    out.append(rect(cx - 16, cy + 42, 32, 6, "#8A5A2E", 2, sw=2))
    out.append(line(cx - 12, cy + 48, cx - 10, cy + 62, "#5A4A3A", 2) + line(cx + 12, cy + 48, cx + 10, cy + 62, "#5A4A3A", 2))
    out.append(lit_rect(cx - 14, cy + 60, 28, 18, "#B07A45", 4))
    out.append(ellipse(cx - 26, cy - 20, 6, 12, "#FFAB91", sw=0))
    return "".join(out)


def rainbow(w, h, width=9):
    out = []
    for i, c in enumerate(("#E57373", "#FFB74D", "#FFF176", "#81C784", "#64B5F6", "#9575CD")):
        r = 92 - i * width
        out.append(f'<path d="M{w / 2 - r} {h - 12} A{r} {r * 0.95} 0 0 1 {w / 2 + r} {h - 12}" fill="none" stroke="{c}" '
                   f'stroke-width="{width + 0.5}"/>')
    return "".join(out) + cloud(30, h - 18, 0.6) + cloud(w - 30, h - 18, 0.6)


def crescent(cx, cy, r, colour="#FFF59D", line_c="#C9A400"):
    return path(f"M{cx + r * 0.2} {cy - r} A{r} {r} 0 1 0 {cx + r * 0.2} {cy + r} A{r * 1.25} {r * 1.25} 0 0 1 {cx + r * 0.2} {cy - r} Z",
                colour, line_c)


def crescent_moon(w, h):
    return (crescent(w / 2, h / 2, 46)
            + star(w / 2 + 52, 28, 7, "#FFF59D", 5, 0.45, "#C9A400", 1.5) + star(w / 2 + 66, 90, 5, "#FFF59D", 5, 0.45, "#C9A400", 1.5)
            + star(w / 2 - 70, 40, 5, "#FFF59D", 5, 0.45, "#C9A400", 1.5))


def stork(w, h):
    cx, cy = w / 2, 70
    body = (rope("M-20 6 L-44 16", "#F2A93B", 2.5) + poly([(-20, 0), (-38, -4), (-36, 8)], INK, sw=2)
            + path("M-10 -2 Q-30 -40 -60 -46 Q-40 -20 -26 0 Z", "#FFFFFF", "#9E9E9E", 2)
            + path("M-56 -44 Q-62 -46 -66 -44 Q-60 -40 -52 -38 Z", INK, INK, 2)
            + ellipse(0, 0, 24, 10, "#FFFFFF", "#9E9E9E", 2.5) + rope("M20 -2 Q34 -6 40 -16", "#FFFFFF", 5)
            + disc(42, -18, 7, "#FFFFFF", "#9E9E9E", 2.5) + poly([(46, -20), (74, -12), (46, -14)], "#F57C00", sw=1.5)
            + disc(44, -20, 1.6, INK, INK, 0)
            + path("M0 -4 Q10 -44 40 -52 Q26 -22 14 -2 Z", "#FFFFFF", "#9E9E9E", 2)
            + path("M36 -52 Q42 -54 46 -52 Q40 -46 32 -44 Z", INK, INK, 2)
            + line(66, -13, 66, 10, "#8A6512", 2) + path("M54 10 Q66 4 78 10 Q80 30 66 32 Q52 30 54 10 Z", "#F8BBD0", "#C2185B", 2.5))
    return place(body, cx - 16, cy, 1.1)


def sky_lantern(x, y, s):
    return place(halo(0, 0, 20, 24, "#FFCC80", 0.3) + poly([(-11, -14), (11, -14), (8, 14), (-8, 14)], "#FFA726", "#B25E00", 2.5)
                 + poly([(-8, -10), (-2, -10), (-3, 10), (-6, 10)], "#FFE0B2", sw=0) + ellipse(0, 16, 5, 3, "#FFF59D", "#FF8F00", 1.5),
                 x, y, s)


def paper_lanterns(w, h):
    return "".join(sky_lantern(x, y, s) for x, y, s in ((40, 80, 1.1), (86, 44, 1.3), (138, 86, 1.0), (178, 36, 1.2), (116, 112, 0.7)))


def shooting_star(w, h):
    return (path(f"M{w - 62} 40 L20 96 L30 106 Z", "#FFF9C4", "#FFE082", 2) + stroke(f"M{w - 66} 36 L50 90", "#FFFFFF", 3, 0.8)
            + star(w - 56, 40, 20, "#FFE082", 5, 0.45, "#C79A00") + sparkle(60, 70, 5) + sparkle(110, 100, 4))


def flying_carpet(w, h):
    """A rug in flight seen from a little above: a wavy top, its near edge in shade, tassels at the corners."""
    def edge(y):
        return f"20 {y} Q60 {y - 18} 108 {y} T196 {y}"
    top, near = 54, 84
    out = [path(f"M{edge(top)} L196 {near} Q156 {near + 18} 108 {near} T20 {near} Z", "#C62828", "#7F1010"),
           path(f"M30 {top + 8} Q66 {top - 8} 108 {top + 8} T186 {top + 8} L186 {near - 6} Q148 {near + 8} 108 {near - 6} "
                f"T30 {near - 6} Z", "#F2C230", "#A67C00", 2),
           path(f"M40 {top + 14} Q72 {top} 108 {top + 14} T176 {top + 14} L176 {near - 12} Q144 {near} 108 {near - 12} "
                f"T40 {near - 12} Z", "#1E5AA8", "#0D3A78", 2),
           star(108, (top + near) / 2 + 2, 10, "#F2C230", 4, 0.45, "#A67C00", 1.5),
           path(f"M20 {near} Q60 {near - 18} 108 {near} T196 {near} L196 {near + 8} Q156 {near + 26} 108 {near + 8} "
                f"T20 {near + 8} Z", "#8E1B1B", "#5A0E0E", 2)]
    for x, y in ((20, top), (20, near + 4), (196, top), (196, near + 4)):
        d = -1 if x < 100 else 1
        out.append(line(x, y, x + d * 10, y + 8, GOLD, 3) + disc(x + d * 11, y + 9, 3, GOLD, "#A67C00", 1.5))
    out.append(stroke("M40 112 q14 6 26 0 M150 110 q14 6 26 0", "#FFFFFF", 3, 0.7))
    return "".join(out)


def airship(w, h):
    cx, cy = w / 2, 50
    return (poly([(cx - 78, cy), (cx - 98, cy - 22), (cx - 98, cy + 22)], "#90A4AE")
            + ellipse(cx, cy, 82, 30, "#B0BEC5") + ellipse(cx - 20, cy - 12, 44, 8, "#ECEFF1", sw=0)
            + "".join(line(cx + k, cy - 28 + abs(k) * 0.08, cx + k, cy + 28 - abs(k) * 0.08, "#78909C", 2) for k in (-40, 0, 40))
            + line(cx - 20, cy + 28, cx - 16, cy + 44, "#5A4A3A", 2) + line(cx + 20, cy + 28, cx + 16, cy + 44, "#5A4A3A", 2)
            + lit_rect(cx - 30, cy + 42, 60, 20, "#B07A45", 6) + "".join(disc(cx - 16 + k * 16, cy + 52, 4, "#FFE082", "#5A3E22", 2) for k in range(3))
            + rect(cx + 30, cy + 46, 6, 10, "#5A4A3A", 2, sw=1.5) + ellipse(cx + 40, cy + 51, 3, 10, "#CFD8DC", sw=1.5)
            + flag(cx - 92, cy - 44, 18, "#E0533D"))


def pegasus(w, h):
    return place(horse("#FFFFFF", "#90CAF9", wings="#E3F2FD", flying=True), w / 2 - 4, 114, 1.2) + cloud(48, 112, 0.45)


def griffin(w, h):
    fur, feather = "#C8A165", "#8D6E63"
    body = (path("M-22 -34 Q-40 -40 -44 -20 Q-46 -14 -40 -12 Q-38 -26 -22 -28 Z", fur, sw=2)
            + path("M-2 -36 C-20 -62 -34 -76 -46 -74 C-36 -64 -32 -56 -26 -52 Z", shade(feather, -0.15), sw=2)
            + f'<g transform="rotate(30 -14 -22)">' + rect(-16, -24, 6, 22, fur, 2, sw=2) + "</g>"
            + f'<g transform="rotate(-40 14 -22)">' + rect(12, -24, 6, 20, "#F2C230", 2, sw=2) + "</g>"
            + ellipse(0, -28, 26, 12, fur, sw=2.5)
            + poly([(12, -36), (22, -56), (32, -50), (26, -26)], "#FFFFFF", "#9E9E9E", 2.5)
            + disc(28, -54, 11, "#FFFFFF", "#9E9E9E", 2.5) + poly([(36, -58), (48, -52), (38, -46)], "#F2C230", sw=2)
            + disc(30, -57, 2, INK, INK, 0) + poly([(20, -62), (22, -72), (28, -62)], "#FFFFFF", "#9E9E9E", 2)
            + path("M-4 -36 C-6 -62 2 -80 18 -88 C12 -78 14 -72 10 -66 C16 -66 16 -58 10 -52 C14 -50 10 -42 4 -36 Z", feather, sw=2))
    return place(body, w / 2 - 4, 116, 1.2)


def sky_whale(w, h):
    return (place(whale("#5C8DD6", "#E3F2FD"), w / 2 + 6, h / 2 + 10, 1.05)
            + stroke(f"M{w / 2 + 28} 30 q-4 -14 -12 -18 M{w / 2 + 28} 30 q4 -14 12 -18 M{w / 2 + 28} 30 l0 -20", "#B3E5FC", 4)
            + cloud(36, h - 14, 0.5) + cloud(w - 30, h - 20, 0.4))


def burst(cx, cy, r, colour):
    out = []
    for a in range(12):
        ang = math.radians(a * 30)
        out.append(line(cx + math.cos(ang) * r * 0.3, cy + math.sin(ang) * r * 0.3, cx + math.cos(ang) * r, cy + math.sin(ang) * r,
                        colour, 4))
        out.append(disc(cx + math.cos(ang) * (r + 5), cy + math.sin(ang) * (r + 5), 2.5, "#FFFFFF", colour, 1.5))
    return "".join(out) + disc(cx, cy, 5, "#FFFFFF", colour, 2)


def fireworks(w, h):
    return (burst(56, 50, 34, "#E0533D") + burst(150, 40, 30, "#4FC3F7") + burst(112, 92, 22, "#FFD54F")
            + stroke("M112 130 Q110 118 112 112", "#FFD54F", 3, 0.7))


def aurora(w, h):
    out = []
    for i, (c, y) in enumerate((("#69F0AE", 40), ("#40C4FF", 62), ("#B388FF", 84))):
        d = f"M0 {y} Q54 {y - 30} 108 {y} T216 {y} L216 {y + 24} Q162 {y - 4} 108 {y + 24} T0 {y + 24} Z"
        out.append(f'<path d="{d}" fill="{c}" opacity="0.7" stroke="{dark(c)}" stroke-width="2"/>')
        for x in range(16, 216, 26):
            out.append(line(x, y + 6 + math.sin(x / 34) * 10, x, y + 24 + math.sin(x / 34) * 10, shade(c, 0.5), 3))
    out.append(star(30, 20, 5, "#FFFFFF", 5, 0.45, "#B0BEC5", 1.2) + star(190, 16, 5, "#FFFFFF", 5, 0.45, "#B0BEC5", 1.2))
    return "".join(out)


def witch_on_broom(w, h):
    cx, cy = w / 2, 70
    return (halo(cx + 50, 40, 34, 34, "#FFF59D", 0.3) + crescent(cx + 56, 40, 26)
            + rope(f"M{cx - 60} {cy + 10} L{cx + 54} {cy - 6}", "#8A5A2E", 4)
            + poly([(cx - 60, cy + 10), (cx - 88, cy - 2), (cx - 92, cy + 14), (cx - 86, cy + 26)], STRAW, "#A67C1A", 2.5)
            + path(f"M{cx - 30} {cy + 8} Q{cx - 52} {cy - 10} {cx - 60} {cy - 24} Q{cx - 36} {cy - 20} {cx - 14} {cy - 6} Z", "#4A148C", sw=2.5)
            + rect(cx - 24, cy - 30, 24, 34, "#6A1B9A", 8, sw=2.5) + rect(cx - 8, cy + 2, 6, 14, INK, 2, sw=1.5)
            + disc(cx - 10, cy - 38, 9, "#C5E1A5", "#558B2F", 2.5)
            + ellipse(cx - 10, cy - 46, 18, 4, "#311B92", sw=2)
            + poly([(cx - 20, cy - 47), (cx - 4, cy - 78), (cx + 2, cy - 70), (cx - 2, cy - 47)], "#311B92", sw=2)
            + rect(cx - 18, cy - 52, 16, 4, GOLD, 1, sw=1) + disc(cx - 4, cy - 40, 1.6, INK, INK, 0))


def phoenix(w, h):
    body = (path("M-16 0 Q-50 10 -70 34 Q-48 16 -40 30 Q-36 14 -22 14 Q-30 26 -26 40 Q-14 20 -10 6 Z", "#FFB300", "#E65100", 2.5)
            + bird("#F4511E", "#FF7043", "#FFD54F", head="#FF8A65", tail="#FFB300")
            + poly([(12, -12), (16, -22), (20, -11)], "#FFD54F", sw=1.5))
    return halo(w / 2, h / 2, 80, 50, "#FFCC80", 0.3) + place(body, w / 2 + 20, h / 2 + 2, 1.4)


def cloud_castle(w, h):
    cx = w / 2
    wall = "#F3F6FB"
    return (castle_tower(cx, 100, 26, 48, wall, "#3D8BE0") + lit_rect(cx - 44, 70, 88, 30, wall, 3)
            + castle_tower(cx - 44, 100, 20, 36, wall, "#3D8BE0") + castle_tower(cx + 44, 100, 20, 36, wall, "#3D8BE0")
            + door(cx - 8, 80, 16, 20, "#90A4AE") + cloud(cx, 122, 1.0) + cloud(cx - 62, 118, 0.6) + cloud(cx + 64, 118, 0.6))


def constellation(w, h):
    pts = ((26, 92), (62, 60), (100, 74), (136, 40), (176, 56), (196, 22), (150, 100))
    lines = "".join(f'<line x1="{a[0]}" y1="{a[1]}" x2="{b[0]}" y2="{b[1]}" stroke="#E3F2FD" stroke-width="2.5" '
                    f'stroke-dasharray="6 5" opacity="0.9"/>' for a, b in zip(pts, pts[1:-1]))
    lines += f'<line x1="{pts[2][0]}" y1="{pts[2][1]}" x2="{pts[6][0]}" y2="{pts[6][1]}" stroke="#E3F2FD" stroke-width="2.5" stroke-dasharray="6 5"/>'
    return (ellipse(w / 2, h / 2, 104, 60, "#283593", "#1A237E", 3, 0.55) + lines
            + "".join(star(x, y, 9 if i % 2 else 7, "#FFF59D", 5, 0.45, "#C79A00") for i, (x, y) in enumerate(pts)))


def golden_eagle(w, h):
    body = (poly([(-20, 2), (-38, -6), (-40, 10)], "#6D4C41", sw=2)
            + path("M-6 -4 Q-30 -40 -60 -40 Q-50 -30 -56 -22 Q-40 -22 -44 -14 Q-26 -12 -16 2 Z", "#8D5A2E", sw=2.5)
            + ellipse(0, 0, 22, 10, "#A0692E", sw=2.5)
            + disc(20, -6, 9, "#FFFFFF", "#9E9E9E", 2.5) + path("M26 -10 L38 -6 Q36 0 28 0 Z", GOLD, "#A67C00", 2)
            + disc(22, -9, 2, INK, INK, 0)
            + path("M-2 -4 Q2 -48 34 -56 Q26 -44 30 -38 Q18 -34 22 -26 Q10 -22 10 -4 Z", "#C08A3E", sw=2.5)
            + stroke("M6 -30 q8 -10 16 -12", GOLD, 3))
    return halo(w / 2, h / 2, 70, 40, "#FFE082", 0.25) + place(body, w / 2 + 4, 86, 1.4)


def blue_dragon(w, h):
    return place(dragon("#3D8BE0", "#B3E5FC", "#1F5A9E"), w / 2 - 4, h / 2 + 20, 1.3)


def harvest_moon(w, h):
    cx, cy = w / 2, h / 2
    return (halo(cx, cy, 64, 60, "#FFCC80", 0.3) + circle(cx, cy, 46, "#FFA726", "#C66900")
            + disc(cx + 14, cy + 10, 9, "#F59B1F", "#E08600", 2) + disc(cx - 16, cy + 16, 6, "#F59B1F", "#E08600", 2)
            + disc(cx + 18, cy - 18, 5, "#F59B1F", "#E08600", 2)
            + cloud(cx - 40, cy + 34, 0.6, "#FFFFFF", "#FFCC80") + cloud(cx + 56, cy + 24, 0.4, "#FFFFFF", "#FFCC80"))


def comet(w, h):
    return (path("M150 40 Q80 40 8 96 Q80 56 150 70 Z", "#B3E5FC", "#81D4FA", 2)
            + path("M150 46 Q90 50 30 88 Q92 60 150 64 Z", "#E1F5FE", sw=0)
            + halo(158, 54, 30, 30, "#E1F5FE", 0.4) + circle(158, 54, 18, "#E3F2FD", "#4FC3F7")
            + sparkle(70, 40, 5) + sparkle(110, 90, 4) + sparkle(40, 70, 3))


def sky_lighthouse(w, h):
    cx = w / 2
    beam = "#FFF59D"
    return (f'<path d="M{cx} 30 L0 6 L0 46 Z" fill="{beam}" opacity="0.55"/><path d="M{cx} 30 L{w} 6 L{w} 46 Z" fill="{beam}" opacity="0.55"/>'
            + poly([(cx - 18, 104), (cx - 11, 40), (cx + 11, 40), (cx + 18, 104)], "#FFFFFF", "#9E9E9E")
            + poly([(cx - 16, 88), (cx - 13, 68), (cx + 13, 68), (cx + 16, 88)], "#E0533D", sw=0)
            + poly([(cx - 12, 58), (cx - 11, 48), (cx + 11, 48), (cx + 12, 58)], "#E0533D", sw=0)
            + rect(cx - 16, 34, 32, 8, "#37474F", 2, sw=2) + rect(cx - 9, 18, 18, 16, "#FFF59D", 3, "#37474F", 2.5)
            + poly([(cx - 13, 18), (cx, 6), (cx + 13, 18)], "#E0533D") + cloud(cx, 110, 1.3))


def golden_dragon(w, h):
    return halo(w / 2, h / 2, 96, 56, "#FFE082", 0.3) + place(dragon(GOLD, "#FFF8E1", "#E0A800", "#FFFFFF"), w / 2 - 4, h / 2 + 20, 1.3)


def twin_moons(w, h):
    return (halo(74, 56, 50, 48, "#FFFDE7", 0.25) + circle(74, 56, 38, "#FFF59D", "#C9A400")
            + disc(84, 66, 7, "#F5E67A", "#D6BC2A", 2) + disc(62, 44, 5, "#F5E67A", "#D6BC2A", 2)
            + halo(158, 80, 30, 30, "#E1F5FE", 0.3) + circle(158, 80, 24, "#B3E5FC", "#4F8FB8")
            + disc(164, 86, 5, "#9CD3EE", "#6FAED0", 2) + star(160, 24, 5, "#FFF59D", 5, 0.45, "#C9A400", 1.5)
            + star(24, 112, 4, "#FFF59D", 5, 0.45, "#C9A400", 1.5))


def sun_chariot(w, h):
    out = [halo(150, 64, 64, 56, "#FFE082", 0.35)]
    for a in range(12):
        ang = math.radians(a * 30)
        out.append(line(150 + math.cos(ang) * 40, 64 + math.sin(ang) * 40, 150 + math.cos(ang) * 56, 64 + math.sin(ang) * 56, "#FFB300", 5))
    out.append(circle(150, 64, 36, "#FFD54F", "#E08E00"))
    out.append(path("M112 92 L186 92 L180 70 Q150 64 120 70 Z", GOLD, "#A67C00"))
    out.append(wheel(150, 98, 18, "#C58A00"))
    out.append(rope("M112 86 L76 80", "#A67C00", 3))
    out.append(place(horse("#FFF3C4", "#FF8F00", flying=True), 46, 112, 1.0))
    return "".join(out)


def cotton_candy_cloud(w, h):
    cx, cy = w / 2, h / 2
    parts = ((-56, 10, 24, "#F8BBD0"), (-24, -12, 30, "#E1BEE7"), (12, -16, 30, "#B3E5FC"), (48, 2, 26, "#F8BBD0"),
             (-4, 12, 28, "#F48FB1"), (30, 18, 22, "#CE93D8"), (-36, 20, 22, "#B3E5FC"))
    return ("".join(disc(cx + x, cy + y, r, c, shade(c, -0.25), 3) for x, y, r, c in parts)
            + ellipse(cx - 24, cy - 26, 14, 6, "#FFFFFF", sw=0) + sparkle(cx + 70, cy - 30, 6) + sparkle(cx - 80, cy - 20, 5))


def rainbow_unicorn(w, h):
    out = []
    for i, c in enumerate(("#E57373", "#FFB74D", "#FFF176", "#81C784", "#64B5F6", "#9575CD")):
        out.append(stroke(f"M0 {74 + i * 6} Q50 {50 + i * 6} 90 {78 + i * 6}", c, 6.5))
    mane = "#F06292"
    out.append(place(horse("#FFFFFF", mane, GOLD, flying=True), w / 2 + 28, 110, 1.25))
    return "".join(out)


def star_whale(w, h):
    spots = [star(x, y, r, "#FFF59D", 5, 0.45, "#C79A00", 1.2) for x, y, r in ((-30, -14, 5), (0, -22, 6), (24, -10, 4), (-10, 4, 4))]
    return (stroke("M10 96 Q40 70 70 84", "#FFF59D", 3, 0.8)
            + "".join(star(x, y, 5, "#FFF59D", 5, 0.45, "#C79A00", 1.2) for x, y in ((16, 90), (44, 74), (28, 110)))
            + place(whale("#3949AB", "#9FA8DA", spots), w / 2 + 18, h / 2 + 4, 1.0))


def galaxy_swirl(w, h):
    cx, cy = w / 2, h / 2
    out = [ellipse(cx, cy, 96, 54, "#311B92", "#1A0F5C", 3, 0.5)]
    for k, c in enumerate(("#B388FF", "#80DEEA", "#F48FB1")):
        a0 = k * 2.1
        pts = []
        for i in range(30):
            t = i / 29
            a = a0 + t * 4.2
            r = 8 + t * 80
            pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r * 0.52))
        d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)
        out.append(stroke(d, c, 9 - k, 0.85))
    out.append(halo(cx, cy, 20, 14, "#FFFFFF", 0.5) + disc(cx, cy, 8, "#FFFDE7", "#FFF59D", 2))
    for x, y in ((30, 26), (190, 30), (180, 106), (40, 100), (120, 18)):
        out.append(star(x, y, 4, "#FFFFFF", 5, 0.45, "#B0BEC5", 1))
    return "".join(out)


SKY = {
    "DecoSky0": ("a fluffy cloud", fluffy_cloud), "DecoSky1": ("a flock of sparrows", sparrows),
    "DecoSky2": ("a paper kite", paper_kite), "DecoSky3": ("a red balloon", red_balloon),
    "DecoSky4": ("butterflies", butterflies), "DecoSky5": ("a hot-air balloon", hot_air_balloon),
    "DecoSky6": ("a rainbow", rainbow), "DecoSky7": ("a crescent moon", crescent_moon),
    "DecoSky8": ("a stork carrying a bundle", stork), "DecoSky9": ("paper lanterns rising", paper_lanterns),
    "DecoSky10": ("a shooting star", shooting_star), "DecoSky11": ("a flying carpet", flying_carpet),
    "DecoSky12": ("an airship", airship), "DecoSky13": ("a pegasus", pegasus),
    "DecoSky14": ("a griffin", griffin), "DecoSky15": ("a sky whale", sky_whale),
    "DecoSky16": ("fireworks", fireworks), "DecoSky17": ("an aurora", aurora),
    "DecoSky18": ("a witch on a broom", witch_on_broom), "DecoSky19": ("a phoenix", phoenix),
    "DecoSky20": ("a castle on a cloud", cloud_castle), "DecoSky21": ("a constellation", constellation),
    "DecoSky22": ("a golden eagle", golden_eagle), "DecoSky23": ("a blue dragon", blue_dragon),
    "DecoSky24": ("a harvest moon", harvest_moon), "DecoSky25": ("a comet", comet),
    "DecoSky26": ("a lighthouse on a cloud", sky_lighthouse), "DecoSky27": ("a golden dragon", golden_dragon),
    "DecoSky28": ("twin moons", twin_moons), "DecoSky29": ("the sun's chariot", sun_chariot),
    "DecoSky30": ("a cotton candy cloud", cotton_candy_cloud), "DecoSky31": ("a rainbow unicorn", rainbow_unicorn),
    "DecoSky32": ("a star whale", star_whale), "DecoSky33": ("a galaxy swirl", galaxy_swirl),
}


# ---------------------------------------------------------------- writing the files

def table(plane):
    lines = [l.rstrip("\n").split("\t") for l in open(f"assets/tables/Decoration_{plane}.tsv") if not l.startswith("#")]
    header = [c.split(":")[0] for c in lines[0]]
    return [dict(zip(header, l)) for l in lines[1:]]


def tiers(rows):
    """Price tier 0 to 3 of each row: gold rows split into four bands by price, gem rows at the top."""
    gold = sorted((r for r in rows if r["SellType"] == "0"), key=lambda r: int(r["Price"]))
    out = {r["Name"]: min(3, i * 4 // len(gold)) for i, r in enumerate(gold)}
    out.update({r["Name"]: 3 for r in rows if r["SellType"] != "0"})
    return out


def drawing(art, plane, key):
    if key not in art:
        raise KeyError(f"No {plane} decoration picture for {key}")
    return art[key]


def decorations():
    for plane, art, slot, h in (("front", FRONT, 72, 96), ("back", BACK, 108, 190)):
        rows = table(plane)
        tier = tiers(rows)
        for row in rows:
            size, gem = int(row["Size"]), row["SellType"] != "0"
            what, draw = drawing(art, plane, row["Name"])
            w = slot * size
            body = ground(w, h - 4, tier[row["Name"]]) + draw(w, h - 4) + (gem_mark(w) if gem else "")
            svg(f"{TOWN}/{row['SkinName']}.svg",
                f"{plane.capitalize()} decoration {row['Index']}: {what}, {size} slot{'s' if size > 1 else ''} wide"
                + (", bought with gems." if gem else "."), w, h, group(body))
    rows = table("sky")
    tier = tiers(rows)
    for row in rows:
        gem = row["SellType"] != "0"
        what, draw = drawing(SKY, "sky", row["Name"])
        body = sky_glow(tier[row["Name"]]) + draw(216, 130) + (gem_mark(216) if gem else "")
        svg(f"{TOWN}/{row['SkinName']}.svg", f"Sky decoration {row['Index']}: {what}, hanging over a store"
            + (", bought with gems." if gem else "."), 216, 130, group(body))
