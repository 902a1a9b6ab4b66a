#!/usr/bin/env python3
"""Writes the world raid's UI pictures into assets/art/ui/images: the four raid buttons and entrance pictures of
the dragons, the three ticket packs of the raid shop, the silhouettes of the 22 unique heroes not owned and the
SS-class silhouette. Run from the repository root; the files are committed, the script keeps them consistent."""
import os

OUT = os.path.join("assets", "art", "ui", "images")

DRAGONS = {  # wire letter: (body, dark outline, belly, what it is)
    "g": ("#4E9A3A", "#1F4A16", "#B5D98A", "green"),
    "b": ("#3D8BE0", "#143F73", "#A8D4F5", "blue"),
    "r": ("#C62828", "#5A0B0B", "#F5A07A", "red"),
    "y": ("#F2C230", "#8A6512", "#FFF1B0", "gold"),
}

SHADOW = """<filter id="shadow" x="-15%" y="-15%" width="130%" height="140%">
      <feGaussianBlur in="SourceAlpha" stdDeviation="4"/>
      <feOffset dx="3" dy="5"/>
      <feComponentTransfer><feFuncA type="linear" slope="0.35"/></feComponentTransfer>
      <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
    </filter>"""


def write(name, comment, width, height, body, defs=""):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(f"<!-- {comment} -->\n")
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">\n  <defs>\n    {SHADOW}\n{defs}  </defs>\n{body}</svg>\n')


def head(x, y, s, body, line, belly):
    """A horned dragon head facing left, about 100 x 100 at scale 1, its top left at (x, y)."""
    return f"""  <g transform="translate({x} {y}) scale({s})" filter="url(#shadow)">
    <path d="M30 8 L22 -14 L44 4 M62 6 L74 -16 L74 10" fill="#F6E7C1" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>
    <path d="M20 40 Q24 6 58 6 Q92 8 96 44 Q98 76 76 92 L40 96 Q30 96 22 84 L4 70 Q-2 62 6 56 Z" fill="{body}" stroke="{line}" stroke-width="3.5" stroke-linejoin="round"/>
    <path d="M6 62 Q26 74 44 70 L40 94 Q30 96 22 84 L4 70 Z" fill="{belly}" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>
    <path d="M34 36 L52 40 L34 46 Z" fill="#F2C230" stroke="{line}" stroke-width="2.5" stroke-linejoin="round"/>
    <circle cx="12" cy="60" r="3" fill="{line}"/>
    <path d="M14 72 L20 66 L26 74 L32 68" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>
    <path d="M40 16 Q52 10 66 14" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.45"/>
    <path d="M78 30 L94 22 L88 40 L100 40 L90 56" fill="{body}" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>
  </g>
"""


def dragons():
    for letter, (body, line, belly, kind) in DRAGONS.items():
        button = f"""  <rect x="4" y="4" width="272" height="112" rx="22" fill="{belly}" stroke="{line}" stroke-width="4"/>
  <rect x="10" y="10" width="260" height="52" rx="18" fill="#FFFFFF" opacity="0.25"/>
  <path d="M150 22 Q200 8 262 30 L262 96 Q200 112 150 100 Z" fill="{body}" opacity="0.35"/>
{head(96, 22, 0.82, body, line, belly)}"""
        write(f"ui_world_btn_{letter}dragon", f"The {kind} dragon's raid button: its horned head on a plate of its colour.",
              280, 120, button)
        wing = f'M250 150 Q300 30 420 40 Q380 80 400 110 Q360 110 370 150 Q330 140 320 190 Z'
        picture = f"""  <ellipse cx="260" cy="330" rx="220" ry="22" fill="#3E3A4A" opacity="0.35"/>
  <path d="{wing}" fill="{body}" stroke="{line}" stroke-width="4" stroke-linejoin="round" opacity="0.9"/>
  <path d="M300 70 L320 150 M350 56 L340 140 M392 60 L360 130" stroke="{line}" stroke-width="3" fill="none"/>
  <path d="M120 320 Q110 200 210 170 Q330 140 380 230 Q420 300 360 326 Z" fill="{body}" stroke="{line}" stroke-width="4" stroke-linejoin="round" filter="url(#shadow)"/>
  <path d="M170 320 Q180 240 250 220 Q300 214 320 260 Q330 300 300 324 Z" fill="{belly}" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M360 300 Q450 300 470 250 Q480 220 500 230" fill="none" stroke="{line}" stroke-width="14" stroke-linecap="round"/>
  <path d="M360 300 Q450 300 470 250 Q480 220 500 230" fill="none" stroke="{body}" stroke-width="9" stroke-linecap="round"/>
  <path d="M150 200 Q130 150 110 120" fill="none" stroke="{line}" stroke-width="40" stroke-linecap="round"/>
  <path d="M150 200 Q130 150 110 120" fill="none" stroke="{body}" stroke-width="33" stroke-linecap="round"/>
{head(30, 40, 1.25, body, line, belly)}"""
        write(f"ui_world_{letter}dragon", f"The {kind} dragon as the raid entrance shows it: sitting, wings up, head left.",
              520, 360, picture)


def tickets():
    for count in (1, 2, 3):
        parts = []
        for i in range(count):
            dx, dy, turn = [(0, 0, -8), (-12, 14, 6), (14, 24, -2)][i] if count > 1 else (0, 8, -8)
            parts.append(f"""  <g transform="translate({22 + dx} {24 + dy}) rotate({turn} 30 20)" filter="url(#shadow)">
    <path d="M0 6 Q0 0 6 0 L58 0 Q64 0 64 6 L64 14 Q56 20 64 26 L64 34 Q64 40 58 40 L6 40 Q0 40 0 34 L0 26 Q8 20 0 14 Z" fill="#E0533D" stroke="#7F1010" stroke-width="2.5" stroke-linejoin="round"/>
    <path d="M44 4 L44 36" stroke="#F6E7C1" stroke-width="2" stroke-dasharray="4 3"/>
    <path d="M12 12 Q22 6 32 12 Q28 20 22 28 Q16 20 12 12 Z" fill="#F2C230" stroke="#7F1010" stroke-width="2" stroke-linejoin="round"/>
    <path d="M6 6 L36 6" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" opacity="0.45"/>
  </g>
""")
        write(f"ui_store_raid_ticket_{count}", f"A raid-ticket pack of the raid shop: {count} red ticket(s) with a gold dragon mark.",
              110, 100, "".join(parts))


# Each unique class's silhouette: what sticks out of its outline (headgear, weapon) tells it apart.
CLASS_PROPS = [
    "sword", "hat", "dagger", "bow", "lance", "witchhat", "staff_orb", "hood", "staff_star", "helmet", "fist",
    "skull_staff", "mitre", "hammer", "elf_sword", "elf_bow", "halo", "horns", "bag", "gun", "mask", "flask",
]


def prop(kind):
    c = "#2E2B27"
    shapes = {
        "sword": f'<path d="M222 60 L236 64 L210 190 L200 188 Z M190 180 L226 190" stroke="{c}" stroke-width="10" fill="{c}"/>',
        "hat": f'<path d="M92 96 L150 20 L208 96 Z M80 98 L220 98" stroke="{c}" stroke-width="12" fill="{c}"/>',
        "dagger": f'<path d="M216 150 L246 96 L254 102 L228 158 Z M206 146 L236 162" stroke="{c}" stroke-width="8" fill="{c}"/>',
        "bow": f'<path d="M230 50 Q280 150 230 250" stroke="{c}" stroke-width="12" fill="none"/><path d="M230 50 L230 250" stroke="{c}" stroke-width="3"/>',
        "lance": f'<path d="M226 250 L240 20 L252 60 Z" stroke="{c}" stroke-width="10" fill="{c}"/>',
        "witchhat": f'<path d="M84 92 Q140 70 176 10 Q170 60 216 92 Z M70 94 L230 94" stroke="{c}" stroke-width="12" fill="{c}"/>',
        "staff_orb": f'<path d="M236 260 L236 70" stroke="{c}" stroke-width="10"/><circle cx="236" cy="56" r="22" fill="{c}"/>',
        "hood": f'<path d="M88 140 Q90 50 150 50 Q210 50 212 140 Q190 90 150 88 Q110 90 88 140 Z" fill="{c}" stroke="{c}" stroke-width="10"/>',
        "staff_star": f'<path d="M236 260 L236 80" stroke="{c}" stroke-width="10"/><path d="M236 34 L246 58 L272 60 L252 76 L258 102 L236 88 L214 102 L220 76 L200 60 L226 58 Z" fill="{c}"/>',
        "helmet": f'<path d="M96 120 Q96 60 150 58 Q204 60 204 120 Z M150 58 L150 22" stroke="{c}" stroke-width="12" fill="{c}"/>',
        "fist": f'<circle cx="234" cy="176" r="28" fill="{c}"/><circle cx="66" cy="176" r="28" fill="{c}"/>',
        "skull_staff": f'<path d="M236 260 L236 80" stroke="{c}" stroke-width="10"/><circle cx="236" cy="62" r="20" fill="{c}"/><path d="M222 78 L250 78 L246 92 L226 92 Z" fill="{c}"/>',
        "mitre": f'<path d="M110 90 L120 30 L150 10 L180 30 L190 90 Z" fill="{c}" stroke="{c}" stroke-width="8"/>',
        "hammer": f'<path d="M236 260 L236 90" stroke="{c}" stroke-width="12"/><rect x="206" y="60" width="60" height="36" rx="6" fill="{c}"/>',
        "elf_sword": f'<path d="M100 120 L60 80 L104 104 M200 120 L240 80 L196 104" stroke="{c}" stroke-width="10" fill="none"/><path d="M250 70 Q262 140 216 200" stroke="{c}" stroke-width="10" fill="none"/>',
        "elf_bow": f'<path d="M100 120 L60 80 L104 104 M200 120 L240 80 L196 104" stroke="{c}" stroke-width="10" fill="none"/><path d="M236 60 Q282 150 236 240" stroke="{c}" stroke-width="10" fill="none"/>',
        "halo": f'<ellipse cx="150" cy="58" rx="46" ry="12" fill="none" stroke="{c}" stroke-width="10"/><path d="M70 200 Q20 150 40 110 Q70 150 96 170 Z M230 200 Q280 150 260 110 Q230 150 204 170 Z" fill="{c}"/>',
        "horns": f'<path d="M110 90 Q86 50 100 20 Q112 60 130 80 Z M190 90 Q214 50 200 20 Q188 60 170 80 Z" fill="{c}" stroke="{c}" stroke-width="6"/>',
        "bag": f'<path d="M204 190 Q206 150 236 150 Q266 150 268 190 L268 236 L204 236 Z" fill="{c}"/><path d="M220 150 Q236 126 252 150" stroke="{c}" stroke-width="8" fill="none"/>',
        "gun": f'<path d="M200 170 L270 150 L274 164 L232 178 L236 200 L220 204 L214 182 Z" fill="{c}" stroke="{c}" stroke-width="6"/>',
        "mask": f'<path d="M86 110 Q150 20 214 110 L200 90 L186 110 L172 84 L150 112 L128 84 L114 110 L100 90 Z" fill="{c}" stroke="{c}" stroke-width="8"/>',
        "flask": f'<path d="M226 130 L246 130 L246 150 Q272 172 260 204 Q236 222 212 204 Q200 172 226 150 Z" fill="{c}"/>',
    }
    return shapes[kind]


def silhouettes():
    for index, kind in enumerate(CLASS_PROPS):
        body = f"""  <circle cx="150" cy="150" r="138" fill="#9A948C" stroke="#4A4640" stroke-width="5"/>
  <circle cx="150" cy="150" r="126" fill="none" stroke="#C9B27A" stroke-width="6" opacity="0.8"/>
  <g clip-path="url(#disc)">
    <path d="M62 300 C62 226 96 192 150 192 C204 192 238 226 238 300 Z" fill="#2E2B27"/>
    <circle cx="150" cy="128" r="52" fill="#2E2B27"/>
    {prop(kind)}
  </g>
  <path d="M136 116 C136 100 164 100 164 116 C164 128 150 128 150 142" stroke="#F6E7C1" stroke-width="9" fill="none" stroke-linecap="round"/>
  <circle cx="150" cy="156" r="5.5" fill="#F6E7C1"/>
"""
        write(f"ui_unique_unknown_{index}", f"A unique hero not owned, class {index}: its dark outline ({kind.replace('_', ' ')}) "
              "on a grey medallion with gold unique trim.", 300, 300, body,
              '    <clipPath id="disc"><circle cx="150" cy="150" r="136"/></clipPath>\n')
    ss = """  <circle cx="150" cy="150" r="138" fill="#6E6A80" stroke="#2E2A40" stroke-width="5"/>
  <circle cx="150" cy="150" r="126" fill="none" stroke="#B89BE8" stroke-width="6" opacity="0.8"/>
  <g clip-path="url(#disc)">
    <path d="M52 300 C52 220 92 186 150 186 C208 186 248 220 248 300 Z" fill="#221F30"/>
    <circle cx="150" cy="124" r="54" fill="#221F30"/>
    <path d="M96 96 L110 40 L130 80 L150 30 L170 80 L190 40 L204 96 Z" fill="#221F30"/>
  </g>
  <path d="M136 112 C136 96 164 96 164 112 C164 124 150 124 150 138" stroke="#E9DDFB" stroke-width="9" fill="none" stroke-linecap="round"/>
  <circle cx="150" cy="152" r="5.5" fill="#E9DDFB"/>
"""
    write("ui_ss_unknown_hero", "An SS-class hero not owned: a crowned dark outline on a violet medallion.", 300, 300, ss,
          '    <clipPath id="disc"><circle cx="150" cy="150" r="136"/></clipPath>\n')


def backgrounds():
    """The entrance's and the arena's backdrops: a dusk sky over dark peaks, the arena with its stone floor."""
    sky = """    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2E2A4A"/><stop offset="0.6" stop-color="#6B4E7A"/><stop offset="1" stop-color="#C9825A"/>
    </linearGradient>
    <linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#6B5B4B"/><stop offset="1" stop-color="#3E3A4A"/>
    </linearGradient>
"""
    peaks = """  <rect width="1440" height="760" fill="url(#sky)"/>
  <path d="M0 470 L140 300 L260 400 L420 220 L560 380 L700 260 L860 410 L1000 240 L1160 390 L1300 280 L1440 420 L1440 760 L0 760 Z" fill="#3E3A4A" stroke="#2B2B2B" stroke-width="3" stroke-linejoin="round"/>
  <path d="M420 220 L470 280 L440 270 L420 300 L400 262 Z M1000 240 L1040 290 L1010 282 L990 304 L972 272 Z" fill="#9A948C" opacity="0.6"/>
  <path d="M0 560 L200 470 L380 530 L600 450 L820 540 L1040 470 L1260 540 L1440 490 L1440 760 L0 760 Z" fill="#2E2A3A"/>
"""
    write("ui_world_bg", "The raid entrance's backdrop: a dusk sky over the dark peaks where the dragons live.", 1440, 760,
          peaks, sky)
    arena = peaks + """  <path d="M0 520 L1440 520 L1440 760 L0 760 Z" fill="url(#floor)"/>
  <path d="M0 520 L1440 520" stroke="#2B2B2B" stroke-width="4"/>
  <path d="M120 600 L360 600 M520 660 L820 660 M980 590 L1240 590 M200 720 L460 720 M1040 710 L1340 710" stroke="#8A7A66" stroke-width="6" stroke-linecap="round" opacity="0.5"/>
"""
    write("ui_world_arena", "The raid arena's backdrop: the peaks at dusk over a flat stone floor where heroes meet the dragon.",
          1440, 760, arena, sky)


if __name__ == "__main__":
    backgrounds()
    dragons()
    tickets()
    silhouettes()
