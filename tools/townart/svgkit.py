"""The small SVG kit the town's picture generators share: colours, the file writer and the flat storybook shapes
(rounded, outlined in a darker shade of their own colour, lit from the top left)."""
import colorsys

TOWN = "assets/art/town/images"
UI = "assets/art/ui/images"
OUTLINE = "#2B2B2B"


def shade(colour, f):
    """The colour lightened (f > 0) or darkened (f < 0) by a fraction."""
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = max(0, min(1, l + f * (1 - l) if f > 0 else l * (1 + f)))
    r, g, b = colorsys.hls_to_rgb(h, l, s)
    return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))


def dark(c):
    return shade(c, -0.45)


def svg(path, comment, w, h, body, defs=""):
    shadow = ('<filter id="soft" x="-20%" y="-20%" width="140%" height="140%">'
              '<feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/><feOffset dx="2" dy="3"/>'
              '<feComponentTransfer><feFuncA type="linear" slope="0.35"/></feComponentTransfer>'
              '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
    text = (f"<!-- {comment} Shown at {w} x {h}. -->\n"
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"<defs>{shadow}{defs}</defs>\n{body}\n</svg>\n")
    with open(path, "w") as out:
        out.write(text)


def rect(x, y, w, h, fill, r=6, line=None, sw=3, extra=""):
    line = line or dark(fill)
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r}" fill="{fill}" '
            f'stroke="{line}" stroke-width="{sw}" {extra}/>')


def lit_rect(x, y, w, h, fill, r=6, sw=3):
    """A box with its highlight on the upper left and its shade on the lower right."""
    return (rect(x, y, w, h, fill, r, sw=sw)
            + f'<rect x="{x + sw:.1f}" y="{y + sw:.1f}" width="{w * 0.45:.1f}" height="{max(2, h * 0.18):.1f}" '
              f'rx="{r / 2}" fill="{shade(fill, 0.35)}" opacity="0.8"/>'
            + f'<rect x="{x + w * 0.55:.1f}" y="{y + h * 0.72:.1f}" width="{w * 0.45 - sw:.1f}" '
              f'height="{h * 0.28 - sw:.1f}" rx="{r / 2}" fill="{shade(fill, -0.18)}" opacity="0.9"/>')


def poly(points, fill, line=None, sw=3):
    line = line or dark(fill)
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{line}" stroke-width="{sw}" stroke-linejoin="round"/>'


def circle(cx, cy, r, fill, line=None, sw=3):
    line = line or dark(fill)
    return (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" stroke="{line}" stroke-width="{sw}"/>'
            f'<circle cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.35:.1f}" r="{r * 0.3:.1f}" fill="{shade(fill, 0.4)}" '
            f'opacity="0.7"/>')


def ellipse(cx, cy, rx, ry, fill, line=None, sw=3, opacity=1):
    line = line or dark(fill)
    return (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" stroke="{line}" '
            f'stroke-width="{sw}" opacity="{opacity}"/>')


def path(d, fill, line=None, sw=3, extra=""):
    line = line or (dark(fill) if fill != "none" else OUTLINE)
    return f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="{sw}" stroke-linejoin="round" {extra}/>'


def group(body, soft=True):
    return f'<g filter="url(#soft)">{body}</g>' if soft else f"<g>{body}</g>"


def window(x, y, w, h, frame):
    return (rect(x, y, w, h, "#9ED8F5", 4, frame, 3)
            + f'<line x1="{x + w / 2:.1f}" y1="{y}" x2="{x + w / 2:.1f}" y2="{y + h}" stroke="{frame}" stroke-width="3"/>'
            + f'<line x1="{x}" y1="{y + h / 2:.1f}" x2="{x + w}" y2="{y + h / 2:.1f}" stroke="{frame}" stroke-width="3"/>'
            + f'<rect x="{x + 4}" y="{y + 4}" width="{w / 2 - 7:.1f}" height="{h / 2 - 7:.1f}" fill="#E8F7FF" opacity="0.8"/>')
