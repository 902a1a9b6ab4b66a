#!/usr/bin/env python3
"""Draws every town decoration at its shown size beside its English name, one sheet per plane, so an artist can
check at a glance that each picture shows what the shop calls it. Needs librsvg and pycairo through GObject
introspection (Debian: python3-gi-cairo, gir1.2-rsvg-2.0). Run from the repository root:
    /usr/bin/python3 tools/townart/contact_sheet.py [out-folder]
"""
import sys

import cairo
import gi

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # noqa: E402

TOWN = "assets/art/town/images"
SHEET_WIDTH = 1480
GAP = 12
LABEL = 28


def english_names():
    names = {}
    for line in open("assets/tables/Scripts.tsv", encoding="utf-8"):
        cells = line.rstrip("\n").split("\t")
        if len(cells) > 3 and not line.startswith("#"):
            names[cells[1]] = cells[3]
    return names


def rows(plane):
    lines = [l.rstrip("\n").split("\t") for l in open(f"assets/tables/Decoration_{plane}.tsv") if not l.startswith("#")]
    header = [c.split(":")[0] for c in lines[0]]
    return [dict(zip(header, l)) for l in lines[1:]]


def sheet(plane, names, folder):
    pictures = []
    for row in rows(plane):
        handle = Rsvg.Handle.new_from_file(f"{TOWN}/{row['SkinName']}.svg")
        ok, w, h = handle.get_intrinsic_size_in_pixels()
        label = f"{row['Index']} {names.get(row['Name'], row['Name'])}" + (" (gems)" if row["SellType"] != "0" else "")
        pictures.append((handle, int(w), int(h), label))
    # lay out in rows, left to right
    placed, x, y, row_h = [], GAP, GAP, 0
    for handle, w, h, label in pictures:
        cell_w = max(w, 170)
        if x + cell_w > SHEET_WIDTH - GAP:
            x, y, row_h = GAP, y + row_h + LABEL + GAP, 0
        placed.append((handle, x, y, w, h, label))
        x += cell_w + GAP
        row_h = max(row_h, h)
    height = y + row_h + LABEL + GAP
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, SHEET_WIDTH, height)
    cr = cairo.Context(surface)
    cr.set_source_rgb(0.75, 0.89, 0.98)
    cr.paint()
    cr.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(12)
    for handle, x, y, w, h, label in placed:
        cr.set_source_rgb(0.49, 0.76, 0.42)
        cr.rectangle(x, y + h - 4, w, 4)
        cr.fill()
        viewport = Rsvg.Rectangle()
        viewport.x, viewport.y, viewport.width, viewport.height = x, y, w, h
        handle.render_document(cr, viewport)
        cr.set_source_rgb(0.1, 0.1, 0.1)
        cr.move_to(x, y + h + 18)
        cr.show_text(label)
    out = f"{folder}/deco_sheet_{plane}.png"
    surface.write_to_png(out)
    print(out)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/tmp"
    names = english_names()
    for plane in ("front", "back", "sky"):
        sheet(plane, names, folder)


if __name__ == "__main__":
    main()
