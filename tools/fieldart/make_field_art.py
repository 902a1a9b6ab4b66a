#!/usr/bin/env python3
"""Writes the battle field's SVG pictures: the underground field in its normal, cleared and boss looks, the
portals and gates of the three difficulties, the top bar and its marks, the dungeon items, the drops and the
dungeon popups' plates. Flat storybook style: rounded shapes, a dark outline in a darker shade of the shape's
colour, a shade on the lower right and a highlight on the upper left. Run from the repository root; the files are
committed, so the build needs no Python.
    python3 tools/fieldart/make_field_art.py
"""
import colorsys
import math
import os
import random

OUT = "assets/art/field/images"
OUTLINE = "#2B2B2B"
STONE = "#6B5B4B"
SLATE = "#3E3A4A"
GOLD = "#F2C230"
GEM = "#4FC3F7"
SOUL = "#9B6BDB"
DANGER = "#C62828"
PARCHMENT = "#F6E7C1"
BORDER = "#8A6512"

# Per difficulty: the glow inside the portal and the gate, and the stone around it.
MODES = {
    "normal": {"glow": "#6FB7FF", "core": "#DDF1FF", "stone": "#7A6C5C", "trim": "#B07A45"},
    "hard": {"glow": "#F59E0B", "core": "#FFE9B0", "stone": "#5E5866", "trim": "#9AA3AD"},
    "hell": {"glow": "#E0332B", "core": "#FFC2A8", "stone": "#3A2E36", "trim": "#7A1E1E"},
}


def shade(colour, f):
    """The colour lightened (f > 0) or darkened (f < 0) by a fraction."""
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = max(0, min(1, l + f * (1 - l) if f > 0 else l * (1 + f)))
    r, g, b = colorsys.hls_to_rgb(h, l, s)
    return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))


def dark(c):
    return shade(c, -0.45)


def svg(name, comment, w, h, body, defs="", soft=True):
    shadow = ('<filter id="soft" x="-20%" y="-20%" width="140%" height="140%">'
              '<feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/><feOffset dx="2" dy="3"/>'
              '<feComponentTransfer><feFuncA type="linear" slope="0.35"/></feComponentTransfer>'
              '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
              '<filter id="blur8"><feGaussianBlur stdDeviation="8"/></filter>'
              '<filter id="blur3"><feGaussianBlur stdDeviation="3"/></filter>')
    if soft:
        body = f'<g filter="url(#soft)">{body}</g>'
    text = (f"<!-- {comment} Shown at {w} x {h}. -->\n"
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"<defs>{shadow}{defs}</defs>\n{body}\n</svg>\n")
    with open(os.path.join(OUT, name + ".svg"), "w") as out:
        out.write(text)


def rrect(x, y, w, h, r, fill, line=None, width=3, extra=""):
    line = line or dark(fill)
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r}" fill="{fill}" '
            f'stroke="{line}" stroke-width="{width}" {extra}/>')


def shaded_rrect(x, y, w, h, r, fill, width=3):
    """A rounded block with its highlight on the upper left and its shade on the lower right."""
    return (rrect(x, y, w, h, r, fill, width=width)
            + f'<path d="M{x + w - r} {y + 4} Q{x + w - 4} {y + 4} {x + w - 4} {y + r} L{x + w - 4} {y + h - r} '
              f'Q{x + w - 4} {y + h - 4} {x + w - r} {y + h - 4} L{x + r} {y + h - 4}" fill="none" '
              f'stroke="{shade(fill, -0.25)}" stroke-width="4" stroke-linecap="round"/>'
            + f'<path d="M{x + 5} {y + h - r} L{x + 5} {y + r} Q{x + 5} {y + 5} {x + r} {y + 5} L{x + w * 0.6} {y + 5}" '
              f'fill="none" stroke="{shade(fill, 0.3)}" stroke-width="3" stroke-linecap="round"/>')


def circle(cx, cy, r, fill, line=None, width=3, extra=""):
    line = line or dark(fill)
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{line}" stroke-width="{width}" {extra}/>'


def path(d, fill, line=None, width=3, extra=""):
    line = line or (dark(fill) if fill != "none" else OUTLINE)
    return f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="{width}" stroke-linejoin="round" {extra}/>'


def radial(id_, colour, inner=0.9, outer=0.0):
    return (f'<radialGradient id="{id_}"><stop offset="0" stop-color="{colour}" stop-opacity="{inner}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="{outer}"/></radialGradient>')


def linear(id_, top, bottom, vertical=True):
    direction = 'x1="0" y1="0" x2="0" y2="1"' if vertical else 'x1="0" y1="0" x2="1" y2="0"'
    return (f'<linearGradient id="{id_}" {direction}><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


# The field: 1440 x 760, the floor's top edge at 560 and the fighters' feet at 608.
W, H, FLOOR = 1440, 760, 560
PILLARS = (330, 1110)
TORCHES = ((180, 330), (720, 340), (1260, 330))


def wall(base, mortar, seed, moss=False):
    rnd = random.Random(seed)
    parts = []
    row_h = 58
    for row, y in enumerate(range(36, FLOOR - 20, row_h)):
        x = -40 if row % 2 else -90
        while x < W:
            w = rnd.choice((100, 120, 140))
            tone = shade(base, rnd.uniform(-0.12, 0.1))
            parts.append(rrect(x + 3, y + 3, w - 6, row_h - 6, 10, tone, mortar, 3))
            parts.append(f'<path d="M{x + 12} {y + 12} L{x + w * 0.5} {y + 12}" stroke="{shade(tone, 0.2)}" '
                         f'stroke-width="3" stroke-linecap="round" fill="none"/>')
            if moss and rnd.random() < 0.18:
                parts.append(f'<path d="M{x + 10} {y + row_h - 6} q{w * 0.2} -14 {w * 0.45} 0 q{w * 0.15} -10 {w * 0.35} 0 z" '
                             f'fill="#7CC36A" stroke="#3F7A33" stroke-width="2"/>')
            x += w
    return "".join(parts)


def stalactites(fill, seed):
    rnd = random.Random(seed)
    parts = [f'<rect x="0" y="0" width="{W}" height="40" fill="{fill}"/>']
    x = 0
    while x < W:
        w = rnd.randint(40, 90)
        d = rnd.randint(30, 80)
        parts.append(path(f"M{x} 30 L{x + w / 2} {30 + d} L{x + w} 30 Z", fill, dark(fill), 3))
        x += w + rnd.randint(0, 40)
    return "".join(parts)


def pillar(cx, stone):
    return (shaded_rrect(cx - 55, 90, 110, FLOOR - 70, 12, stone)
            + shaded_rrect(cx - 75, 60, 150, 44, 10, shade(stone, 0.1))
            + shaded_rrect(cx - 75, FLOOR - 40, 150, 44, 10, shade(stone, -0.05))
            + "".join(f'<path d="M{cx - 40} {y} L{cx + 40} {y}" stroke="{dark(stone)}" stroke-width="3"/>'
                      for y in range(160, FLOOR - 60, 90)))


def floor(fill, seed, grass=False):
    rnd = random.Random(seed)
    parts = [f'<rect x="0" y="{FLOOR}" width="{W}" height="{H - FLOOR}" fill="{shade(fill, -0.2)}"/>',
             f'<rect x="0" y="{FLOOR - 6}" width="{W}" height="14" rx="6" fill="{shade(fill, 0.15)}" '
             f'stroke="{dark(fill)}" stroke-width="3"/>']
    for row, y in enumerate(range(FLOOR + 14, H, 64)):
        x = -60 if row % 2 else -10
        while x < W:
            w = rnd.choice((150, 180, 210))
            parts.append(rrect(x + 4, y + 4, w - 8, 56, 12, shade(fill, rnd.uniform(-0.1, 0.08)), dark(fill), 3))
            x += w
    if grass:
        for _ in range(26):
            gx = rnd.uniform(20, W - 20)
            parts.append(path(f"M{gx - 14} {FLOOR + 6} q6 -26 10 -4 q4 -30 8 0 q6 -22 10 4 z", "#7CC36A", "#3F7A33", 2))
    return "".join(parts)


def torch(x, y):
    return (path(f"M{x - 8} {y} L{x + 8} {y} L{x + 5} {y + 60} L{x - 5} {y + 60} Z", "#B07A45", "#5A3A1E", 3)
            + rrect(x - 14, y - 6, 28, 14, 5, "#7A7A84", "#3A3A44", 3)
            + rrect(x - 24, y + 40, 48, 10, 4, "#5A5A64", "#2A2A34", 3))


def field_normal():
    defs = linear("wallg", "#2A2733", "#403A4C") + radial("torchglow", "#FFB347", 0.55, 0)
    body = [f'<rect width="{W}" height="{H}" fill="url(#wallg)"/>', wall("#4A4556", "#24212C", 3)]
    body += [f'<circle cx="{x}" cy="{y - 10}" r="190" fill="url(#torchglow)"/>' for x, y in TORCHES]
    body += [pillar(cx, STONE) for cx in PILLARS]
    body += [torch(x, y) for x, y in TORCHES]
    # Chains hanging between the pillars.
    for cx in (520, 920):
        body.append("".join(rrect(cx - 6, y, 12, 20, 6, "none", "#6E6A78", 4) for y in range(40, 220, 18)))
        body.append(path(f"M{cx - 14} 226 q14 30 28 0", "none", "#6E6A78", 5))
    body.append(stalactites("#231F2A", 11))
    body.append(floor(STONE, 5))
    svg("field_bg_normal", "The underground field past the village end: stone walls, pillars with torches, a flagstone floor.",
        W, H, "".join(body), defs, soft=False)


def field_cleared():
    defs = (linear("wallg", "#4A4660", "#6A6384") + radial("crystal", GEM, 0.55, 0)
            + '<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF6D0" stop-opacity="0.75"/>'
              '<stop offset="1" stop-color="#FFF6D0" stop-opacity="0"/></linearGradient>')
    body = [f'<rect width="{W}" height="{H}" fill="url(#wallg)"/>', wall("#6A6480", "#3A364A", 3, moss=True)]
    body += [f'<circle cx="{x}" cy="{y}" r="200" fill="url(#crystal)"/>' for x, y in TORCHES]
    body += [pillar(cx, "#8A7A68") for cx in PILLARS]
    # Daylight through a crack in the ceiling.
    body.append(f'<path d="M640 0 L800 0 L960 {FLOOR} L480 {FLOOR} Z" fill="url(#beam)"/>')
    for x, y in TORCHES:
        body.append(path(f"M{x} {y - 40} L{x + 20} {y} L{x} {y + 50} L{x - 20} {y} Z", GEM, "#1B5E8A", 3)
                    + path(f"M{x - 4} {y - 26} L{x - 12} {y}", "none", "#E8F8FF", 3))
        body.append(rrect(x - 26, y + 46, 52, 12, 5, "#8A7A68", "#4A3E32", 3))
    body.append(stalactites("#3A3550", 11))
    body.append(floor("#8A7A68", 5, grass=True))
    svg("field_bg_cleared", "The field once its dungeon is cleared: daylight through the ceiling, moss, glowing crystals.",
        W, H, "".join(body), defs, soft=False)


def lava_cracks(seed):
    rnd = random.Random(seed)
    parts = []
    for _ in range(9):
        x, y = rnd.uniform(60, W - 60), FLOOR + 20
        d = f"M{x:.0f} {y:.0f}"
        for _ in range(5):
            x += rnd.uniform(-40, 40)
            y += rnd.uniform(18, 34)
            d += f" L{x:.0f} {y:.0f}"
        parts.append(f'<path d="{d}" fill="none" stroke="#FF4A1A" stroke-width="10" filter="url(#blur3)" opacity="0.9"/>'
                     f'<path d="{d}" fill="none" stroke="#FFD27A" stroke-width="3"/>')
    return "".join(parts)


def field_boss():
    defs = ('<radialGradient id="vign" cx="0.5" cy="0.55" r="0.75"><stop offset="0.35" stop-color="#C62828" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#5A0A0A" stop-opacity="0.85"/></radialGradient>'
            + radial("lava", "#FF5A1F", 0.6, 0))
    body = [f'<rect width="{W}" height="{H}" fill="#7A1010" opacity="0.28"/>',
            f'<rect width="{W}" height="{H}" fill="url(#vign)"/>',
            f'<ellipse cx="1150" cy="{FLOOR + 40}" rx="380" ry="120" fill="url(#lava)"/>',
            lava_cracks(9)]
    svg("field_bg_boss", "The boss look laid over the field: a red glow closing in and cracks of fire in the floor.",
        W, H, "".join(body), defs, soft=False)


def flame():
    defs = linear("fl", "#FFF2A8", "#FF7A1A")
    body = (path("M20 4 C30 22 38 32 36 46 C34 58 26 62 20 62 C14 62 6 58 4 46 C2 32 12 24 20 4 Z", "url(#fl)", "#C24A0A", 2)
            + path("M20 26 C25 36 28 42 27 50 C26 56 23 58 20 58 C17 58 14 56 13 50 C12 42 15 36 20 26 Z", "#FFF6C8", "none", 0))
    svg("field_torch_flame", "A torch's flame.", 40, 64, body, defs)


def glow(name, comment, colour, size):
    defs = radial("g", colour, 0.85, 0)
    svg(name, comment, size, size, f'<circle cx="{size / 2}" cy="{size / 2}" r="{size / 2}" fill="url(#g)"/>', defs, soft=False)


def portal(mode):
    m = MODES[mode]
    defs = (f'<radialGradient id="swirl"><stop offset="0" stop-color="{m["core"]}"/>'
            f'<stop offset="0.6" stop-color="{m["glow"]}"/><stop offset="1" stop-color="{dark(m["glow"])}"/></radialGradient>')
    body = [path("M20 236 L20 100 Q20 16 90 16 Q160 16 160 100 L160 236 Z", m["stone"], dark(m["stone"]), 4),
            path("M42 236 L42 104 Q42 40 90 40 Q138 40 138 104 L138 236 Z", "url(#swirl)", dark(m["glow"]), 3)]
    for i in range(3):
        r = 18 + i * 16
        body.append(f'<path d="M{90 - r} 140 A{r} {r} 0 0 1 {90 + r} 140" fill="none" stroke="{m["core"]}" '
                    f'stroke-width="4" stroke-linecap="round" opacity="0.8" transform="rotate({i * 50} 90 140)"/>')
    for y in (70, 130, 190):
        body.append(shaded_rrect(8, y, 30, 40, 8, shade(m["stone"], 0.1)))
        body.append(shaded_rrect(142, y, 30, 40, 8, shade(m["stone"], 0.1)))
    body.append(shaded_rrect(70, 6, 40, 30, 8, m["trim"]))
    if mode == "hell":
        body.append(path("M30 40 Q10 10 20 -6 Q34 16 50 26 Z", "#2A1A1E", "#0E0A0C", 3))
        body.append(path("M150 40 Q170 10 160 -6 Q146 16 130 26 Z", "#2A1A1E", "#0E0A0C", 3))
    svg(f"ui_{mode}_dungeon_portal", f"The town's portal into the {mode} dungeon at the end of the road.", 180, 240,
        "".join(body), defs)


def gate(mode):
    m = MODES[mode]
    defs = radial("inner", m["glow"], 0.95, 0.3)
    body = [path("M14 276 L14 96 Q14 14 100 14 Q186 14 186 96 L186 276 Z", m["stone"], dark(m["stone"]), 4),
            path("M40 276 L40 104 Q40 44 100 44 Q160 44 160 104 L160 276 Z", "#120E16", "#000000", 3),
            path("M40 276 L40 104 Q40 44 100 44 Q160 44 160 104 L160 276 Z", "url(#inner)", "none", 0)]
    # The portcullis, raised half way.
    for x in range(52, 160, 18):
        body.append(f'<line x1="{x}" y1="56" x2="{x}" y2="150" stroke="{m["trim"]}" stroke-width="6" stroke-linecap="round"/>'
                    f'<path d="M{x - 5} 150 L{x} 164 L{x + 5} 150 Z" fill="{m["trim"]}" stroke="{dark(m["trim"])}" stroke-width="2"/>')
    for y in (80, 120):
        body.append(f'<line x1="46" y1="{y}" x2="154" y2="{y}" stroke="{m["trim"]}" stroke-width="6"/>')
    for y in (60, 120, 180, 230):
        body.append(shaded_rrect(2, y, 32, 44, 8, shade(m["stone"], 0.08)))
        body.append(shaded_rrect(166, y, 32, 44, 8, shade(m["stone"], 0.08)))
    body.append(shaded_rrect(78, 2, 44, 34, 8, m["trim"]))
    if mode == "hell":
        body.append(path("M20 60 Q-4 20 10 0 Q24 30 44 40 Z", "#2A1A1E", "#0E0A0C", 3))
        body.append(path("M180 60 Q204 20 190 0 Q176 30 156 40 Z", "#2A1A1E", "#0E0A0C", 3))
    svg(f"ui_{mode}_dungeon_gate", f"The field's gate of the {mode} dungeon, where heroes come out.", 200, 280,
        "".join(body), defs)


def top_bar():
    defs = linear("bar", "#3A3448", "#221E2C")
    body = (rrect(4, 4, 622, 62, 22, "url(#bar)", BORDER, 4)
            + f'<path d="M26 12 L600 12" stroke="#5A5270" stroke-width="3" stroke-linecap="round"/>')
    svg("field_top_bar", "The bar above the fight, stretched to its width.", 630, 70, body, defs)


def small_plate(name, comment, w, h, fill):
    svg(name, comment, w, h, shaded_rrect(4, 4, w - 8, h - 8, min(18, h / 2 - 4), fill))


def badge_cleared():
    body = (path("M40 6 L50 24 L70 24 L56 38 L62 60 L40 48 L18 60 L24 38 L10 24 L30 24 Z", GOLD, BORDER, 3)
            + circle(40, 34, 13, "#4CAF50", "#1E6B22", 3)
            + path("M33 34 L39 40 L48 28", "none", "#FFFFFF", 4, 'stroke-linecap="round"'))
    svg("field_cleared_badge", "The badge of a cleared difficulty: a gold star with a green tick.", 80, 66, body)


def buff_icon(name, comment, fill, inner):
    body = circle(24, 24, 20, fill) + inner
    svg(name, comment, 48, 48, body)


def buff_icons():
    coin = lambda cx, cy, r: circle(cx, cy, r, GOLD, BORDER, 2) + f'<circle cx="{cx - r * 0.3}" cy="{cy - r * 0.3}" r="{r * 0.3}" fill="#FFF3B0"/>'
    buff_icon("buff_touch_gold", "Buff: double gold per touch (a finger on a coin).", "#6A4FB0",
              coin(22, 20, 9) + path("M26 44 L26 28 Q26 24 30 24 Q34 24 34 28 L34 36 L38 36 Q42 36 42 40 L42 44 Z", "#FFE0C4", "#8A5A3A", 2))
    buff_icon("buff_shop_gold", "Buff: double gold from stores (a coin bag).", "#3D8BE0",
              path("M14 38 Q12 22 20 20 L28 20 Q36 22 34 38 Z", "#B07A45", "#5A3A1E", 2) + coin(30, 30, 8))
    buff_icon("buff_hero_damage", "Buff: double hero damage (a sword).", "#C62828",
              path("M32 8 L38 10 L22 30 L18 26 Z", "#E6EEF5", "#5A6A7A", 2) + path("M12 28 L22 38 M15 35 L11 39", "none", "#8A5A1E", 4))
    buff_icon("buff_hero_barrier", "Buff: hero barriers (a shield).", "#4CAF50",
              path("M24 8 L38 14 Q38 32 24 40 Q10 32 10 14 Z", "#9FD8FF", "#1B5E8A", 2))
    buff_icon("buff_auto_touch", "Buff: automatic touches (a circling arrow).", "#F59E0B",
              '<path d="M14 26 A11 11 0 1 1 24 35" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
              + path("M20 30 L26 36 L20 41 Z", "#FFFFFF", "#FFFFFF", 2))
    buff_icon("buff_safe_store", "Buff: stores that never break (a house with a lock).", "#607D8B",
              path("M12 24 L24 12 L36 24 L36 38 L12 38 Z", "#F6E7C1", BORDER, 2) + rrect(19, 26, 10, 9, 2, GOLD, BORDER, 2))


def boss_plate():
    body = (shaded_rrect(4, 4, 252, 52, 20, DANGER)
            + circle(32, 30, 16, "#F5F1E8", "#5A0A0A", 3)
            + circle(26, 28, 4, "#2B2B2B", "#2B2B2B", 1) + circle(38, 28, 4, "#2B2B2B", "#2B2B2B", 1)
            + path("M26 40 L38 40", "none", "#2B2B2B", 3))
    svg("field_boss_plate", "The boss-fight sign in the top bar: a red plate with a skull; the words are a label.", 260, 60, body)


def items():
    # Duplicator gate: an icy mirror arch.
    svg("deco_dup_gate", "Dungeon item: the duplicator gate, an arch of ice-blue mirror glass.", 120, 160,
        path("M10 156 L10 60 Q10 8 60 8 Q110 8 110 60 L110 156 Z", "#9AA7B8", "#4A5668", 4)
        + path("M26 156 L26 64 Q26 26 60 26 Q94 26 94 64 L94 156 Z", "#BFEFFF", "#2A8AB8", 3)
        + path("M38 70 L52 48 M36 100 L64 52", "none", "#FFFFFF", 4, 'stroke-linecap="round"')
        + path("M60 26 L60 156", "none", "#2A8AB8", 3))
    svg("deco_barrier_gate", "Dungeon item: the barrier gate, an arch crowned with a golden shield.", 120, 160,
        path("M10 156 L10 64 Q10 22 60 22 Q110 22 110 64 L110 156 Z", "#8A7A68", "#4A3E32", 4)
        + path("M26 156 L26 70 Q26 40 60 40 Q94 40 94 70 L94 156 Z", "#FFF3B0", "#C9A227", 3, 'opacity="0.85"')
        + path("M60 2 L84 12 Q84 38 60 52 Q36 38 36 12 Z", GOLD, BORDER, 3)
        + path("M60 12 L60 42", "none", "#FFF8D8", 3))
    svg("deco_turret", "Dungeon item: a turret, a bronze cannon on a stone base, aimed at the monster.", 120, 110,
        shaded_rrect(14, 64, 84, 42, 10, "#8A7A68")
        + path("M40 64 L40 40 Q40 24 56 24 L64 24 Q80 24 80 40 L80 64 Z", "#B07A45", "#5A3A1E", 3)
        + shaded_rrect(62, 28, 54, 22, 10, "#C9A227", 3)
        + circle(112, 39, 7, "#2B2B2B", "#2B2B2B", 2)
        + circle(56, 86, 8, "#5A4A3A", "#2B2B2B", 3))
    svg("deco_gold_bonus", "Dungeon item: the gold bonus, an open chest brimming with coins.", 100, 90,
        shaded_rrect(10, 40, 80, 46, 8, "#B07A45")
        + path("M10 42 Q10 14 50 14 Q90 14 90 42 Z", "#C98A52", "#5A3A1E", 3)
        + "".join(circle(x, y, 9, GOLD, BORDER, 2) for x, y in ((30, 38), (48, 32), (66, 38), (40, 24), (58, 22)))
        + rrect(44, 52, 12, 16, 3, GOLD, BORDER, 2))
    svg("deco_stun", "Dungeon item: the stun totem, a stone post with a lightning bolt.", 90, 120,
        shaded_rrect(20, 30, 50, 84, 10, "#6A6480")
        + path("M50 8 L30 60 L46 60 L36 100 L64 46 L48 46 L58 8 Z", GOLD, BORDER, 3))
    svg("deco_rescue", "Dungeon item: the rescue shrine, a small fountain with a green cross.", 100, 110,
        shaded_rrect(14, 70, 72, 34, 10, "#8A7A68")
        + path("M22 72 Q50 54 78 72 Z", "#7FD8FF", "#1B5E8A", 3)
        + shaded_rrect(38, 14, 24, 56, 6, "#A89880")
        + path("M50 6 L50 34 M38 20 L62 20", "none", "#4CAF50", 8, 'stroke-linecap="round"'))
    svg("deco_great_rescue", "Dungeon item: the great rescue, a tall healing statue with open wings.", 130, 150,
        shaded_rrect(30, 110, 70, 36, 10, "#8A7A68")
        + path("M65 30 Q20 10 6 40 Q30 44 50 70 Z", "#F6F6F6", "#8A8A8A", 3)
        + path("M65 30 Q110 10 124 40 Q100 44 80 70 Z", "#F6F6F6", "#8A8A8A", 3)
        + shaded_rrect(50, 30, 30, 82, 12, "#E8E0D0")
        + circle(65, 22, 14, "#F2E6D0", "#8A7A68", 3)
        + path("M65 56 L65 84 M52 70 L78 70", "none", "#4CAF50", 7, 'stroke-linecap="round"'))
    svg("deco_devil_shrine", "Dungeon item: the devil shrine, a dark altar with a horned skull and red flames.", 120, 140,
        shaded_rrect(16, 86, 88, 50, 10, "#3A2E36")
        + path("M28 40 Q6 20 14 0 Q26 24 44 30 Z", "#2A1A1E", "#0E0A0C", 3)
        + path("M92 40 Q114 20 106 0 Q94 24 76 30 Z", "#2A1A1E", "#0E0A0C", 3)
        + path("M30 50 Q30 22 60 22 Q90 22 90 50 Q90 70 74 74 L74 86 L46 86 L46 74 Q30 70 30 50 Z", "#E8DCCB", "#5A4A3A", 3)
        + circle(48, 50, 8, DANGER, "#5A0A0A", 2) + circle(72, 50, 8, DANGER, "#5A0A0A", 2)
        + path("M52 100 Q60 88 68 100 Q66 112 60 112 Q54 112 52 100 Z", "#FF5A1F", "#8A1E0A", 2))
    svg("deco_soulstone_collector", "Dungeon item: the soul-stone collector, a lantern drawing in violet soul light.", 100, 130,
        shaded_rrect(22, 100, 56, 26, 8, "#5A4A3A")
        + path("M30 100 L30 40 Q30 24 50 24 Q70 24 70 40 L70 100 Z", "#D9C8F5", "#5A3A8A", 3, 'opacity="0.9"')
        + path("M50 40 L62 62 L50 88 L38 62 Z", SOUL, "#4A2A7A", 3)
        + rrect(36, 10, 28, 16, 6, "#7A6C5C", "#3A2E24", 3)
        + path("M6 60 Q20 50 30 60 M94 60 Q80 50 70 60", "none", "#C9A8FF", 3, 'stroke-linecap="round"'))


def drops():
    svg("ui_soul_stone", "A soul stone: a violet crystal.", 44, 44,
        path("M22 4 L36 16 L30 40 L14 40 L8 16 Z", SOUL, "#4A2A7A", 2) + path("M16 16 L22 8 L26 16", "none", "#E6D8FF", 3))
    svg("ui_top_19", "A tower key: a golden key.", 44, 44,
        circle(14, 16, 9, GOLD, BORDER, 3) + circle(14, 16, 3, "#FFF8D8", BORDER, 1)
        + path("M22 20 L38 36 M30 28 L26 32 M35 33 L31 37", "none", BORDER, 5, 'stroke-linecap="round"'))
    svg("field_raid_ticket", "A raid ticket: a red ticket with a dragon's eye.", 56, 40,
        path("M4 8 L52 8 L52 16 Q46 20 52 24 L52 32 L4 32 L4 24 Q10 20 4 16 Z", "#E0533D", "#7F1E12", 2)
        + path("M18 20 Q28 12 38 20 Q28 28 18 20 Z", GOLD, BORDER, 2) + circle(28, 20, 3, "#2B2B2B", "#2B2B2B", 1))
    svg("field_soulstone", "A soul stone lying on the field, with its glow.", 64, 64,
        f'<circle cx="32" cy="36" r="26" fill="url(#g)"/>'
        + path("M32 10 L48 24 L42 52 L22 52 L16 24 Z", SOUL, "#4A2A7A", 3) + path("M24 24 L32 14 L37 24", "none", "#E6D8FF", 3),
        radial("g", SOUL, 0.6, 0))
    svg("field_gem", "A gem dropped on the field.", 48, 48,
        path("M12 16 L24 6 L36 16 L24 42 Z", GEM, "#1B5E8A", 3) + path("M12 16 L36 16", "none", "#1B5E8A", 2)
        + path("M18 14 L24 9", "none", "#E8F8FF", 3))


def panels():
    defs = linear("p", "#2E2A3A", "#1E1B26")
    svg("ui_play_6", "The damage-per-second panel without the captain: a sword on a dark plate.", 300, 56,
        rrect(4, 4, 292, 48, 18, "url(#p)", BORDER, 3)
        + path("M34 12 L40 14 L24 34 L20 30 Z", "#E6EEF5", "#5A6A7A", 2) + path("M14 32 L24 42", "none", "#8A5A1E", 4), defs)
    svg("ui_play_7", "The damage-per-second panel with the captain: a sword and a crown on a taller plate.", 300, 92,
        rrect(4, 4, 292, 84, 18, "url(#p)", GOLD, 3)
        + path("M34 14 L40 16 L24 36 L20 32 Z", "#E6EEF5", "#5A6A7A", 2) + path("M14 34 L24 44", "none", "#8A5A1E", 4)
        + path("M14 76 L14 58 L22 66 L30 54 L38 66 L46 58 L46 76 Z", GOLD, BORDER, 2), defs)


def popup_parts():
    svg("ui_dungeon_item_bg", "A difficulty's plate in the difficulty popup.", 620, 130,
        shaded_rrect(4, 4, 612, 122, 20, PARCHMENT))
    svg("ui_dungeon_selected_bg", "The plate of the difficulty being played.", 620, 130,
        shaded_rrect(4, 4, 612, 122, 20, "#DFF2C8") + rrect(12, 12, 596, 106, 14, "none", "#4CAF50", 4))
    svg("ui_dungeon_disabled", "The cover over a locked difficulty.", 620, 130,
        rrect(4, 4, 612, 122, 20, "#1E1B26", "#1E1B26", 2, 'opacity="0.72"'), soft=False)
    svg("ui_dungeon_lock", "A padlock over a locked difficulty.", 56, 64,
        path("M16 30 L16 20 Q16 6 28 6 Q40 6 40 20 L40 30", "none", "#B0B8C4", 6)
        + shaded_rrect(8, 28, 40, 32, 8, GOLD) + circle(28, 42, 4, "#5A3A1E", "#5A3A1E", 1))
    svg("ui_dungeon_on", "The mark of the difficulty being played: a green tick.", 60, 60,
        circle(30, 30, 24, "#4CAF50") + path("M18 30 L27 39 L42 22", "none", "#FFFFFF", 6, 'stroke-linecap="round"'))
    svg("ui_dungeon_off", "The button that picks a difficulty: an empty blue ring with an arrow.", 60, 60,
        circle(30, 30, 24, "#3D8BE0") + path("M24 18 L38 30 L24 42", "none", "#FFFFFF", 6, 'stroke-linecap="round"'))
    for mode, colour in (("normal", "#7CC36A"), ("hard", "#F59E0B"), ("hell", DANGER)):
        svg(f"ui_dungeon_mode_{mode}", f"The emblem of the {mode} difficulty: a skull on a shield of its colour.", 90, 96,
            path("M45 4 L84 18 Q84 66 45 92 Q6 66 6 18 Z", colour)
            + circle(45, 42, 18, "#F5F1E8", "#5A4A3A", 3)
            + circle(38, 40, 5, "#2B2B2B", "#2B2B2B", 1) + circle(52, 40, 5, "#2B2B2B", "#2B2B2B", 1)
            + rrect(38, 56, 14, 10, 3, "#F5F1E8", "#5A4A3A", 3))
    svg("ui_dungeon_clear_trophy", "The trophy of the cleared dungeon.", 160, 160,
        path("M40 20 L120 20 L116 70 Q110 104 80 108 Q50 104 44 70 Z", GOLD, BORDER, 4)
        + path("M40 32 Q10 32 14 58 Q18 78 46 80", "none", BORDER, 6)
        + path("M120 32 Q150 32 146 58 Q142 78 114 80", "none", BORDER, 6)
        + shaded_rrect(66, 104, 28, 22, 4, "#C9A227") + shaded_rrect(44, 124, 72, 26, 8, "#B07A45")
        + path("M58 34 Q56 66 70 86", "none", "#FFF3B0", 6, 'stroke-linecap="round"'))


def main():
    os.makedirs(OUT, exist_ok=True)
    field_normal()
    field_cleared()
    field_boss()
    flame()
    glow("field_crystal_glow", "The glow of a crystal in the cleared field.", GEM, 96)
    glow("field_ember", "An ember rising in a boss fight.", "#FF6A2A", 28)
    for mode in MODES:
        portal(mode)
        gate(mode)
    top_bar()
    small_plate("field_difficulty_button", "The difficulty button in the top bar.", 150, 60, "#3D8BE0")
    badge_cleared()
    buff_icons()
    boss_plate()
    items()
    drops()
    panels()
    popup_parts()


if __name__ == "__main__":
    main()
