#!/usr/bin/env python3
"""Writes the four raid dragons (assets/art/monsters/images/raid_dragon_<kind>.svg): one great dragon facing left,
towards the heroes, in the flat storybook style, each kind in its own colours with its own crest (green leaves,
blue ice, red flame, gold crown and thunder marks)."""

import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "monsters", "images")

KINDS = {
    "green": dict(what="The green raid dragon: a forest wyrm with leaf-shaped crest spikes.",
                  skin="#4E9F3D", shade="#3A7A2C", light="#8BCB6A", line="#1F4A17", belly="#E8E3A2",
                  belly_line="#8F8A45", wing="#6FB552", wing_dark="#3E7D2E", horn="#F6E7C1", eye="#FFEB3B",
                  crest="leaf", crest_col="#A6DB5C"),
    "blue": dict(what="The blue raid dragon: a frost wyrm with ice-crystal crest spikes and a cold glow.",
                 skin="#3D7FD0", shade="#2C5FA0", light="#8FC3F2", line="#173663", belly="#D8EEFA",
                 belly_line="#6F9AB8", wing="#5A9BE0", wing_dark="#2F639F", horn="#E9F6FF", eye="#B3F0FF",
                 crest="ice", crest_col="#BFEFFF"),
    "red": dict(what="The red raid dragon: a fire wyrm with a flame mane and embers at its jaws.",
                skin="#C9372C", shade="#972820", line="#4A110D", light="#EE7A62", belly="#F6C46A",
                belly_line="#A2701E", wing="#D9553F", wing_dark="#8E2A1F", horn="#3E3A4A", eye="#FFD54F",
                crest="flame", crest_col="#FF8A2A"),
    "gold": dict(what="The gold raid dragon: a storm wyrm with a crown of horns and thunder marks on its wings.",
                 skin="#E0A82E", shade="#B5821C", light="#F7D77A", line="#5E420B", belly="#FFF1C2",
                 belly_line="#B39445", wing="#EEC04A", wing_dark="#A8781A", horn="#FFF8E1", eye="#4FC3F7",
                 crest="crown", crest_col="#FFE066"),
}


def crest(kind, c):
    """The spikes along the neck and back, by kind."""
    spots = [(118, 78), (150, 92), (178, 118), (205, 150), (240, 170), (280, 176), (320, 180), (360, 196)]
    parts = []
    for i, (x, y) in enumerate(spots):
        s = 22 if i < 3 else 26
        if c["crest"] == "leaf":
            parts.append(f'<path d="M{x - s / 2},{y} Q{x - s / 2},{y - s * 1.2} {x + s / 3},{y - s * 1.4} '
                         f'Q{x + s / 2},{y - s / 2} {x + s / 2},{y} Z" fill="{c["crest_col"]}" stroke="{c["line"]}" '
                         'stroke-width="3" stroke-linejoin="round"/>')
        elif c["crest"] == "ice":
            parts.append(f'<polygon points="{x - s / 2},{y} {x - s / 4},{y - s * 1.1} {x},{y - s * 1.6} '
                         f'{x + s / 4},{y - s * 1.1} {x + s / 2},{y}" fill="{c["crest_col"]}" stroke="{c["line"]}" '
                         'stroke-width="3" stroke-linejoin="round"/>')
        elif c["crest"] == "flame":
            parts.append(f'<path d="M{x - s / 2},{y} C{x - s},{y - s} {x},{y - s * 0.9} {x - s / 6},{y - s * 1.7} '
                         f'C{x + s * 0.8},{y - s} {x + s / 2},{y - s / 2} {x + s / 2},{y} Z" fill="{c["crest_col"]}" '
                         f'stroke="{c["line"]}" stroke-width="3" stroke-linejoin="round"/>')
        else:
            parts.append(f'<polygon points="{x - s / 2},{y} {x},{y - s * 1.3} {x + s / 2},{y}" fill="{c["crest_col"]}" '
                         f'stroke="{c["line"]}" stroke-width="3" stroke-linejoin="round"/>')
    return "\n  ".join(parts)


def extras(kind, c):
    """What sets each kind apart beyond its colours."""
    if c["crest"] == "ice":
        return ('<path d="M30,140 l-18,-10 M30,140 l-20,6 M30,140 l-8,-18" stroke="#DFF6FF" stroke-width="5" '
                'stroke-linecap="round"/>\n'
                '  <polygon points="330,330 340,300 350,330" fill="#BFEFFF" stroke="#173663" stroke-width="2.5" '
                'stroke-linejoin="round"/>\n'
                '  <polygon points="214,336 222,312 230,336" fill="#BFEFFF" stroke="#173663" stroke-width="2.5" '
                'stroke-linejoin="round"/>')
    if c["crest"] == "flame":
        return ('<path d="M34,136 C18,128 10,142 0,136 C10,150 22,146 30,152 Z" fill="#FFB74D" stroke="#8A3A10" '
                'stroke-width="2.5" stroke-linejoin="round"/>\n'
                '  <circle cx="18" cy="122" r="5" fill="#FFD54F"/><circle cx="8" cy="152" r="4" fill="#FF8A2A"/>')
    if c["crest"] == "crown":
        return ('<path d="M330,70 l-22,40 h20 l-18,42" fill="none" stroke="#4FC3F7" stroke-width="7" '
                'stroke-linecap="round" stroke-linejoin="round"/>\n'
                '  <path d="M392,96 l-14,26 h14 l-12,28" fill="none" stroke="#4FC3F7" stroke-width="6" '
                'stroke-linecap="round" stroke-linejoin="round"/>\n'
                '  <polygon points="92,58 100,30 112,50 124,24 132,52 144,34 146,64" fill="#F2C230" stroke="#6C5715" '
                'stroke-width="3" stroke-linejoin="round"/>\n'
                '  <circle cx="124" cy="50" r="5" fill="#C62828" stroke="#5E1010" stroke-width="2"/>')
    return ('<path d="M300,330 q10,-18 26,-10 q-6,16 -26,10 Z" fill="#A6DB5C" stroke="#1F4A17" stroke-width="2.5"/>\n'
            '  <path d="M206,334 q-12,-16 -26,-6 q8,14 26,6 Z" fill="#A6DB5C" stroke="#1F4A17" stroke-width="2.5"/>')


def dragon(kind, c):
    L = c["line"]
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="460" height="400" viewBox="0 0 460 400">
  <!-- {c["what"]} -->
  <ellipse cx="250" cy="386" rx="170" ry="12" fill="#000000" opacity="0.2"/>
  <path d="M300,60 L430,10 L412,70 L452,92 L400,120 L420,160 L340,190 Z" fill="{c["wing_dark"]}" stroke="{L}"
        stroke-width="4" stroke-linejoin="round"/>
  <path d="M360,290 C420,300 440,250 420,220 C446,232 452,280 430,310 C400,348 330,336 300,318 Z"
        fill="{c["skin"]}" stroke="{L}" stroke-width="4" stroke-linejoin="round"/>
  <polygon points="420,222 446,196 440,232" fill="{c["horn"]}" stroke="{L}" stroke-width="3" stroke-linejoin="round"/>
  <rect x="318" y="296" width="42" height="80" rx="14" fill="{c["shade"]}" stroke="{L}" stroke-width="4"/>
  <path d="M314,372 h50 l-6,10 h-40 Z" fill="{c["horn"]}" stroke="{L}" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="280" cy="262" rx="120" ry="86" fill="{c["skin"]}" stroke="{L}" stroke-width="4"/>
  <ellipse cx="306" cy="290" rx="78" ry="46" fill="{c["shade"]}" opacity="0.55"/>
  <ellipse cx="238" cy="214" rx="40" ry="20" fill="{c["light"]}" opacity="0.7"/>
  <path d="M150,96 C186,140 196,190 220,236 L176,280 C148,228 118,172 98,122 Z" fill="{c["skin"]}" stroke="{L}"
        stroke-width="4" stroke-linejoin="round"/>
  <path d="M118,130 C140,176 158,222 190,268 L230,300 C250,330 300,336 330,318 C290,310 250,290 226,250
        C204,210 178,160 152,112 Z" fill="{c["belly"]}" stroke="{c["belly_line"]}" stroke-width="3"
        stroke-linejoin="round"/>
  <path d="M140,150 l22,-8 M154,180 l24,-8 M170,210 l24,-6 M190,240 l26,-4 M214,268 l26,0 M246,292 l24,4"
        stroke="{c["belly_line"]}" stroke-width="3" stroke-linecap="round"/>
  {crest(kind, c)}
  <rect x="196" y="300" width="44" height="78" rx="14" fill="{c["skin"]}" stroke="{L}" stroke-width="4"/>
  <path d="M186,372 h56 l-6,10 h-46 Z" fill="{c["horn"]}" stroke="{L}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M188,372 l-8,10 M204,374 l-6,10" stroke="{L}" stroke-width="3" stroke-linecap="round"/>
  <path d="M250,196 L236,40 L300,78 L340,30 L350,100 L410,84 L376,150 L300,200 Z" fill="{c["wing"]}" stroke="{L}"
        stroke-width="4" stroke-linejoin="round"/>
  <path d="M252,196 L300,78 M262,198 L340,30 M276,200 L410,84" stroke="{c["wing_dark"]}" stroke-width="5"
        stroke-linecap="round"/>
  <path d="M40,108 C52,70 104,52 140,66 C168,78 176,110 164,132 C150,156 96,160 60,150 C36,144 28,124 40,108 Z"
        fill="{c["skin"]}" stroke="{L}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M36,124 C60,136 110,140 150,134 C140,152 96,160 60,150 C44,146 36,136 36,124 Z" fill="{c["shade"]}"
        opacity="0.6"/>
  <path d="M40,130 l6,10 l6,-9 l6,10 l6,-9 l6,9 l6,-9" fill="none" stroke="#FFF8E1" stroke-width="3"
        stroke-linejoin="round"/>
  <ellipse cx="78" cy="84" rx="18" ry="8" fill="{c["light"]}" opacity="0.75"/>
  <polygon points="128,70 150,22 152,76" fill="{c["horn"]}" stroke="{L}" stroke-width="3" stroke-linejoin="round"/>
  <polygon points="108,66 112,26 128,70" fill="{c["horn"]}" stroke="{L}" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="104" cy="96" rx="13" ry="10" fill="{c["eye"]}" stroke="#2B2B2B" stroke-width="3"/>
  <ellipse cx="100" cy="96" rx="4" ry="8" fill="#2B2B2B"/>
  <path d="M88,82 L122,88" stroke="{L}" stroke-width="5" stroke-linecap="round"/>
  <ellipse cx="48" cy="106" rx="5" ry="3.5" fill="{L}"/>
  {extras(kind, c)}
</svg>
'''


def main():
    for kind, colours in KINDS.items():
        with open(os.path.join(OUT, f"raid_dragon_{kind}.svg"), "w", encoding="utf-8") as out:
            out.write(dragon(kind, colours))


if __name__ == "__main__":
    main()
