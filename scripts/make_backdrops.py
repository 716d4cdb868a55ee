#!/usr/bin/env python3
"""Writes three episode backdrops under assets/sprites (1024 x 680 layout units):

  bg_sukses_1     the newly-weds' small house by the sea: breakfast on the table, the beach
                  and their scooter beyond the big window
  bg_teras        the porch of Veru's house on a morning, papers for the campus on its table
  bg_teras_malam  the porch of Putri's family's house at night: the calendar and two
                  glasses of tea on its table
  bg_ospek        the campus field of bg_kuliah_2 with the new students lined up in it
  bg_antrean      the campus office of bg_kuliah_1 with the long queue of new students
  bg_wisuda       the graduation courtyard of bg_kuliah_5 with graduates and their families
  bg_kamar_tidur  Veru's room of bg_kamar while he still hugs his bolster: it is not on the bed

    scripts/make_backdrops.py
"""
import pathlib

SPRITES = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sprites"
INK = "#3B2A1E"


def el(tag, fill, sw=3, stroke=INK, **attrs):
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    s = f' stroke="{stroke}" stroke-width="{sw}"' if sw else ""
    return f'<{tag} {extra} fill="{fill}"{s}/>'


def rect(x, y, w, h, fill, rx=0, sw=3, stroke=INK, **more):
    return el("rect", fill, sw, stroke, x=x, y=y, width=w, height=h, rx=rx, **more)


def path(d, fill, sw=3, stroke=INK, **more):
    return el("path", fill, sw, stroke, d=d, **more)


def line(d, color, width, **more):
    return el("path", "none", width, color, d=d, **more)


def circle(cx, cy, r, fill, sw=3, stroke=INK, **more):
    return el("circle", fill, sw, stroke, cx=cx, cy=cy, r=r, **more)


def ellipse(cx, cy, rx, ry, fill, sw=3, stroke=INK, **more):
    return el("ellipse", fill, sw, stroke, cx=cx, cy=cy, rx=rx, ry=ry, **more)


def group(transform, *parts):
    return f'<g transform="{transform}">\n' + "\n".join(parts) + "\n</g>"


def svg(defs, parts):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="680" viewBox="0 0 1024 680">\n'
            f"<defs>{defs}</defs>\n"
            '<g stroke-linejoin="round" stroke-linecap="round">\n' + "\n".join(parts) + "\n</g>\n</svg>\n")


def gradient(name, top, bottom, y1, y2):
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{y1}" x2="0" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def cloud(x, y, s=1.0, fill="#FFFFFF"):
    return group(f"translate({x},{y}) scale({s})",
                 *[circle(cx, cy, r, fill, 0) for cx, cy, r in ((-30, 6, 16), (-10, -6, 22), (14, -2, 19), (32, 8, 13), (2, 10, 18))])


def planks(y0, y1, color, seam, step=44):
    out = [rect(0, y0, 1024, y1 - y0, color, sw=0)]
    for i, y in enumerate(range(y0 + step // 2, y1, step // 2)):
        out.append(line(f"M0,{y} L1024,{y}", seam, 2))
        off = 0 if i % 2 else 90
        out += [line(f"M{x},{y - step // 2} L{x},{y}", seam, 2) for x in range(off, 1024, 180)]
    return out


def plate_of_nasi_goreng(x, y):
    return group(f"translate({x},{y})",
                 ellipse(0, 0, 44, 13, "#FDFDFD"),
                 path("M-28,-2 Q-24,-24 0,-26 Q24,-24 28,-2 Q0,6 -28,-2 Z", "#D98E3E", 2.6),
                 circle(-10, -12, 2, "#A85F22", 0), circle(8, -8, 2, "#A85F22", 0), circle(-2, -4, 2, "#EB5757", 0),
                 ellipse(6, -18, 12, 6, "#FDFDFD", 2.2), circle(8, -18, 4.5, "#F2C94C", 2),
                 ellipse(-30, 4, 6, 3.5, "#8CCB6A", 2))


def glass_of_tea(x, y):
    return group(f"translate({x},{y})",
                 path("M-11,-30 L11,-30 L9,0 L-9,0 Z", "#EAF6FB", 2.6),
                 path("M-9,-20 L9,-20 L8,-2 L-8,-2 Z", "#C97B2E", 0),
                 path("M-11,-30 L11,-30 L9,0 L-9,0 Z", "none", 2.6))


def scooter(x, y, s=1.0):
    return group(f"translate({x},{y}) scale({s})",
                 ellipse(0, 52, 70, 8, "#000000", 0, opacity=".12"),
                 circle(-44, 36, 17, "#3B3B42"), circle(-44, 36, 6, "#C9CDD3", 2),
                 circle(46, 36, 17, "#3B3B42"), circle(46, 36, 6, "#C9CDD3", 2),
                 path("M-20,28 Q-30,-4 -10,-8 L40,-8 Q66,-6 66,22 L64,30 L20,30 Q10,10 -6,22 L-12,30 Z", "#27AE9F"),
                 path("M-58,26 Q-62,-16 -50,-48 L-40,-48 Q-46,-10 -34,24 Z", "#27AE9F"),
                 line("M-50,-48 L-58,-64 M-64,-64 L-48,-64", INK, 4),
                 ellipse(-57, -40, 7, 5, "#FFF3C4", 2.4),
                 path("M0,-8 Q14,-28 44,-22 Q56,-18 52,-8 Z", "#3B3B42", 2.6),
                 path("M14,-26 Q20,-46 38,-42 Q50,-38 46,-24 Z", "#F2C94C", 2.6))


def leaf(x, y, angle, length, width, fill):
    """A leaf from (x, y) outwards at `angle` degrees (0 to the right, clockwise)."""
    return group(f"translate({x},{y}) rotate({angle})",
                 path(f"M0,0 Q{length * 0.5},{-width} {length},0 Q{length * 0.5},{width} 0,0 Z", fill, 2.6),
                 line(f"M4,0 L{length - 6},0", "#3F7A4E", 1.6))


def palm(x, y, h=150, s=1.0):
    trunk = path(f"M-7,0 Q-2,{-h / 2} 8,{-h} L20,{-h} Q10,{-h / 2} 9,0 Z", "#B07A4A", 2.6)
    leaves = [leaf(14, -h, a, 70, 13, "#5FB06E") for a in (200, 165, 235, 340, 15, 300)]
    return group(f"translate({x},{y}) scale({s})", trunk, *leaves,
                 circle(8, -h + 6, 6, "#8A5A2B", 2), circle(20, -h + 8, 6, "#8A5A2B", 2))


def sea_view(x0, y0, x1, y1):
    """Sky, sea and beach, drawn to fill the window's opening."""
    horizon, shore = y0 + (y1 - y0) * 0.46, y0 + (y1 - y0) * 0.66
    return [
        rect(x0, y0, x1 - x0, y1 - y0, "url(#gwin)", sw=0),
        circle(x1 - 90, y0 + 70, 44, "#FFF3C4", 0, opacity=".55"), circle(x1 - 90, y0 + 70, 28, "#F2C94C", 2.6, "#E8B43A"),
        cloud(x0 + 110, y0 + 60, 0.9), cloud(x0 + 330, y0 + 96, 0.6),
        path(f"M{x0 + 20},{horizon} Q{x0 + 80},{horizon - 30} {x0 + 150},{horizon - 26} Q{x0 + 190},{horizon - 10} "
             f"{x0 + 230},{horizon} Z", "#7FBF8E", 2.4, "#5E9E70"),
        rect(x0, horizon, x1 - x0, shore - horizon, "#2D9CDB", sw=0),
        rect(x0, horizon + (shore - horizon) * 0.45, x1 - x0, (shore - horizon) * 0.55, "#56B8E6", sw=0),
        *[line(f"M{x},{horizon + 14 + (i % 3) * 12} q6,-5 12,0 q6,5 12,0", "#FFFFFF", 2.4)
          for i, x in enumerate(range(int(x0) + 30, int(x1) - 30, 70))],
        group(f"translate({x0 + 300},{horizon - 4})",
              path("M-22,0 L22,0 L16,9 L-16,9 Z", "#FDFDFD", 2.4), path("M0,-2 L0,-36 L20,-4 Z", "#F2994A", 2.4)),
        path(f"M{x0},{shore} Q{(x0 + x1) / 2},{shore - 8} {x1},{shore} L{x1},{y1} L{x0},{y1} Z", "#F6DFA8", 0),
        line(f"M{x0},{shore} Q{(x0 + x1) / 2},{shore - 8} {x1},{shore}", "#FDFDFD", 5),
        palm(x1 - 60, y1 - 6, 150, 0.9),
        scooter(x1 - 170, y1 - 58, 0.8),
    ]


def house_by_the_sea():
    wall, shade = "#FBE7C6", "#F3D7AE"
    wx0, wy0, wx1, wy1 = 250, 60, 780, 446
    parts = [
        rect(0, 0, 1024, 680, wall, sw=0),
        rect(0, 420, 1024, 150, shade, sw=0), line("M0,420 L1024,420", "#D9B27E", 6),
        *sea_view(wx0, wy0, wx1, wy1),
        # the window's frame and panes
        rect(wx0 - 14, wy0 - 14, wx1 - wx0 + 28, wy1 - wy0 + 28, "none", sw=14, stroke="#B8794A"),
        rect(wx0 - 20, wy0 - 20, wx1 - wx0 + 40, wy1 - wy0 + 40, "none", sw=3),
        rect(wx0 - 7, wy0 - 7, wx1 - wx0 + 14, wy1 - wy0 + 14, "none", sw=3),
        line(f"M{(wx0 * 2 + wx1) / 3},{wy0} L{(wx0 * 2 + wx1) / 3},{wy1} M{(wx0 + wx1 * 2) / 3},{wy0} "
             f"L{(wx0 + wx1 * 2) / 3},{wy1}", "#B8794A", 10),
        rect(wx0 - 30, wy1 + 14, wx1 - wx0 + 60, 16, "#C98A52", rx=4),
        line(f"M{wx0 + 40},{wy0 + 40} L{wx0 + 80},{wy0 + 4}", "#FFFFFF", 4, opacity=".6"),
        # curtains tied back on both sides
        path(f"M{wx0 - 40},{wy0 - 30} L{wx0 + 10},{wy0 - 30} Q{wx0 - 6},{wy0 + 160} {wx0 + 20},{wy1 + 20} "
             f"L{wx0 - 50},{wy1 + 20} Q{wx0 - 46},{wy0 + 160} {wx0 - 40},{wy0 - 30} Z", "#5FCDBF"),
        path(f"M{wx1 + 40},{wy0 - 30} L{wx1 - 10},{wy0 - 30} Q{wx1 + 6},{wy0 + 160} {wx1 - 20},{wy1 + 20} "
             f"L{wx1 + 50},{wy1 + 20} Q{wx1 + 46},{wy0 + 160} {wx1 + 40},{wy0 - 30} Z", "#5FCDBF"),
        rect(wx0 - 56, wy0 - 40, wx1 - wx0 + 112, 14, "#B8794A", rx=7),
        # a photo of the wedding beside the window
        rect(850, 226, 96, 78, "#FDFDFD", rx=4), rect(858, 234, 80, 62, "#F8E1E7", sw=2),
        circle(884, 258, 9, "#E0AC69", 2), path("M872,296 Q874,272 884,270 Q896,272 898,296 Z", "#2B2B33", 2),
        circle(912, 258, 9, "#F1C27D", 2), path("M900,296 Q902,272 912,270 Q924,272 926,296 Z", "#FDFDFD", 2),
        path("M880,246 Q884,238 890,246 M906,246 Q912,236 918,246", "none", 2),
        line("M898,222 L870,226 M898,222 L926,226", INK, 2), circle(898, 220, 3, "#C98A52", 2),
        # a wall clock over the cabinet
        circle(150, 300, 30, "#FDFDFD"), line("M150,300 L150,282 M150,300 L164,306", INK, 3),
        circle(150, 300, 3, INK, 0),
        *planks(560, 680, "#D9A066", "#B7824D"),
        line("M0,560 L1024,560", "#8A5A2B", 5),
        # the cabinet with the picnic basket ready for the beach
        rect(30, 462, 200, 100, "#C98A52", rx=6), line("M130,470 L130,556", INK, 3),
        circle(118, 512, 4, "#F2C94C", 2), circle(142, 512, 4, "#F2C94C", 2),
        group("translate(174,440)", path("M-34,0 L34,0 L28,24 L-28,24 Z", "#D9A45B"),
              line("M-24,0 Q0,-30 24,0", "#8A5A2B", 4), line("M-30,8 L30,8 M-29,16 L29,16", "#B7824D", 2)),
        # the breakfast table
        rect(330, 520, 12, 110, "#8A5A2B", sw=3), rect(682, 520, 12, 110, "#8A5A2B", sw=3),
        path("M312,486 L712,486 L700,528 L324,528 Z", "#FDFDFD"),
        line("M316,500 L708,500", "#EB5757", 3), line("M320,514 L704,514", "#EB5757", 3),
        rect(300, 476, 424, 14, "#B8794A", rx=5),
        plate_of_nasi_goreng(420, 466), plate_of_nasi_goreng(604, 466),
        glass_of_tea(482, 472), glass_of_tea(540, 472),
        group("translate(512,446)", path("M-8,-28 L8,-28 L12,26 L-12,26 Z", "#7FCFE6", 2.6),
              line("M0,-28 L-6,-52 M0,-28 L8,-48", "#27AE60", 3), circle(-6, -54, 6, "#EB5757", 2), circle(8, -50, 5, "#F2C94C", 2)),
    ]
    return svg(gradient("gwin", "#74C6EC", "#DDF3FA", wy0, wy1), parts)


def porch(night):
    sky = gradient("gsky", "#1F2A4D", "#3A4A7A", 0, 300) if night else gradient("gsky", "#74C6EC", "#DDF3FA", 0, 300)
    wall, wall_shade = ("#8FA3B8", "#7A8EA6") if night else ("#CDE8D2", "#B5D9BC")
    trim = "#E9E2D0" if night else "#FDFDFD"
    tile, grout = ("#9E6A50", "#7E5440") if night else ("#D98A5E", "#B96F48")
    parts = [
        rect(0, 0, 1024, 680, "url(#gsky)", sw=0),
        # the garden beyond the pillars
        path("M0,470 Q120,430 260,450 L260,560 L0,560 Z", "#4E7A5A" if night else "#7FBF8E", 0),
        path("M764,450 Q900,420 1024,460 L1024,560 L764,560 Z", "#4E7A5A" if night else "#7FBF8E", 0),
        # the house's front wall
        rect(70, 70, 884, 490, wall, sw=0),
        rect(70, 70, 884, 40, wall_shade, sw=0),
        line("M70,420 L954,420", wall_shade, 8),
        # window, door, window
        *window(130, 190, 220, 190, night),
        *door(442, 170, night),
        *window(674, 190, 220, 190, night),
        # the roof's edge and the porch's pillars
        rect(0, 0, 1024, 70, "#B8794A", sw=0),
        *[line(f"M{x},0 L{x},70", "#9C6438", 3) for x in range(40, 1024, 80)],
        rect(0, 60, 1024, 18, "#8A5A2B"),
        rect(30, 78, 34, 486, trim), rect(22, 548, 50, 20, trim), rect(22, 78, 50, 16, trim),
        rect(960, 78, 34, 486, trim), rect(952, 548, 50, 20, trim), rect(952, 78, 50, 16, trim),
    ]
    # the porch floor
    parts += [rect(0, 560, 1024, 120, tile, sw=0), line("M0,560 L1024,560", "#6B4A34", 5)]
    for y in range(590, 680, 30):
        parts.append(line(f"M0,{y} L1024,{y}", grout, 2))
    for row, y in enumerate(range(560, 680, 30)):
        parts += [line(f"M{x + (row % 2) * 32},{y} L{x + (row % 2) * 32},{y + 30}", grout, 2) for x in range(0, 1024, 64)]
    parts += plants(night)
    parts += porch_table(night)
    if night:
        # the lamp beside the door
        parts += [circle(404, 214, 46, "#FFF3C4", 0, opacity=".3"), rect(396, 236, 16, 10, "#3B3B42", rx=2, sw=2.4),
                  path("M392,236 L416,236 L412,200 L396,200 Z", "#FFE9A0", 2.6), rect(394, 192, 20, 8, "#3B3B42", rx=2, sw=2.4)]
    return svg(sky, parts)


def window(x, y, w, h, night):
    glass = "#2B3A66" if night else "#BFE6F5"
    out = [rect(x - 12, y - 12, w + 24, h + 24, "#FDFDFD" if not night else "#D9D2C0", rx=4),
           rect(x, y, w, h, glass, sw=3),
           line(f"M{x + w / 2},{y} L{x + w / 2},{y + h} M{x},{y + h / 2} L{x + w},{y + h / 2}", "#FDFDFD" if not night else "#D9D2C0", 8)]
    if night:
        # light from the rooms behind
        out += [rect(x + 6, y + 6, w / 2 - 10, h / 2 - 10, "#F5D98A", sw=0, opacity=".85"),
                rect(x + w / 2 + 4, y + h / 2 + 4, w / 2 - 10, h / 2 - 10, "#F5D98A", sw=0, opacity=".85")]
    else:
        out += [line(f"M{x + 20},{y + 40} L{x + 50},{y + 12}", "#FFFFFF", 4, opacity=".7")]
    out += [path(f"M{x - 16},{y - 18} L{x + 40},{y - 18} Q{x + 20},{y + 80} {x + 34},{y + h - 20} L{x - 16},{y + h - 20} Z",
                 "#F2A65A" if not night else "#C9854A"),
            path(f"M{x + w + 16},{y - 18} L{x + w - 40},{y - 18} Q{x + w - 20},{y + 80} {x + w - 34},{y + h - 20} "
                 f"L{x + w + 16},{y + h - 20} Z", "#F2A65A" if not night else "#C9854A"),
            rect(x - 24, y + h + 12, w + 48, 14, "#C98A52", rx=4)]
    return out


def door(x, y, night):
    wood, panel = ("#7A4A2E", "#6A3E26") if night else ("#A8683E", "#94582F")
    return [rect(x - 14, y - 14, 168, 404, "#FDFDFD" if not night else "#D9D2C0", rx=4),
            rect(x, y, 140, 390, wood),
            rect(x + 18, y + 24, 104, 120, panel, rx=6), rect(x + 18, y + 170, 104, 190, panel, rx=6),
            circle(x + 120, y + 220, 7, "#F2C94C", 2.4),
            rect(x + 40, y - 50, 60, 24, "#FDFDFD", rx=4), line(f"M{x + 52},{y - 38} L{x + 88},{y - 38}", "#27AE9F", 4)]


def plants(night):
    green = "#3F7A4E" if night else "#5FB06E"
    out = []
    for x in (110, 900):
        out += [leaf(x, 548, a, 62, 15, green) for a in (200, 235, 270, 305, 340)]
        out += [path(f"M{x - 34},546 L{x + 34},546 L{x + 26},600 L{x - 26},600 Z", "#D9774A"),
                line(f"M{x - 30},560 L{x + 30},560", "#B85F38", 3)]
    return out


def rattan_chair(x, night):
    cane = "#B07A3A" if night else "#D9A45B"
    return [path(f"M{x - 44},470 Q{x - 48},420 {x},416 Q{x + 48},420 {x + 44},470 L{x + 40},540 L{x - 40},540 Z", cane),
            *[line(f"M{x + dx},{432 + abs(dx) // 6} L{x + dx},{534}", "#A0703A", 2) for dx in range(-30, 31, 12)],
            rect(x - 48, 530, 96, 16, cane, rx=6),
            rect(x - 42, 544, 10, 54, "#8A5A2B", sw=2.6), rect(x + 32, 544, 10, 54, "#8A5A2B", sw=2.6)]


def porch_table(night):
    out = rattan_chair(402, night) + rattan_chair(622, night)
    out += [rect(452, 520, 120, 12, "#8A5A2B", rx=4), rect(464, 530, 10, 74, "#8A5A2B", sw=2.6),
            rect(550, 530, 10, 74, "#8A5A2B", sw=2.6)]
    if night:
        out += [group("translate(494,500)", rect(-22, -30, 44, 30, "#FDFDFD", rx=2, sw=2.6),
                      rect(-22, -30, 44, 8, "#EB5757", sw=2.6), circle(6, -12, 4, "none", 1.8, "#EB5757"),
                      *[circle(cx, cy, 1.4, "#C9CDD3", 0) for cx in (-14, -6, 2, 14) for cy in (-16, -8)]),
                glass_of_tea(536, 520), glass_of_tea(558, 520)]
    else:
        out += [group("translate(512,516) rotate(-4)", rect(-40, -12, 60, 12, "#2D9CDB", rx=2, sw=2.6),
                      rect(-30, -20, 56, 10, "#F2C94C", rx=2, sw=2.6),
                      rect(-22, -28, 50, 9, "#FDFDFD", rx=2, sw=2.4)),
                group("translate(548,512)", rect(-6, -8, 14, 18, "#FDFDFD", sw=2), circle(1, -2, 3, "#C48F4E", 0))]
    return out


def student_from_behind(x, y, s, kind):
    """A new student seen from behind, facing the stage: white shirt, dark trousers or skirt;
    a girl's ponytail or headscarf, or Anto's spikes."""
    skin, hair = "#D9A066", "#2B1B12"
    parts = []
    if kind == "gown":
        parts += [rect(-11, -24, 9, 24, "#2B2B33", sw=2.4), rect(2, -24, 9, 24, "#2B2B33", sw=2.4),
                  path("M-20,-86 L20,-86 L26,-20 L-26,-20 Z", "#2B2B33", 2.8),
                  line("M-14,-84 L-12,-50 M14,-84 L12,-50", "#F2C94C", 4),
                  ellipse(-15, -98, 4, 6, skin, 2.2), ellipse(15, -98, 4, 6, skin, 2.2), circle(0, -102, 16, hair, 2.8),
                  path("M-24,-116 L0,-124 L24,-116 L0,-108 Z", "#2B2B33", 2.4), line("M0,-116 L16,-110 L16,-98", "#F2C94C", 2.4)]
        return group(f"translate({x},{y}) scale({s})", *parts)
    if kind in ("mother", "father"):
        cloth = "#C0704F" if kind == "mother" else "#9C5B2E"
        parts += [rect(-13, -44, 12, 44, "#464B57", sw=2.6), rect(1, -44, 12, 44, "#464B57", sw=2.6)]
        if kind == "mother":
            parts += [path("M-20,-60 L20,-60 L24,-4 L-24,-4 Z", "#3F4A7A", 2.6)]
        parts += [rect(-28, -92, 11, 38, cloth, rx=5, sw=2.6), rect(17, -92, 11, 38, cloth, rx=5, sw=2.6),
                  rect(-21, -96, 42, 52, cloth, rx=10, sw=2.8),
                  *[circle(cx, cy, 2.4, "#EBC98F", 0) for cx in (-10, 8) for cy in (-82, -66)]]
        if kind == "mother":
            parts += [path("M-18,-108 Q-19,-130 0,-132 Q19,-130 18,-108 L23,-86 Q0,-80 -23,-86 Z", "#E9A3B5", 2.8)]
        else:
            parts += [ellipse(-16, -110, 4, 6, skin, 2.2), ellipse(16, -110, 4, 6, skin, 2.2),
                      circle(0, -114, 17, "#3B3B42", 2.8), path("M-12,-126 L12,-126 L14,-118 L-14,-118 Z", "#2B2B33", 2.2)]
        return group(f"translate({x},{y}) scale({s})", *parts)
    if kind in ("girl", "scarf"):
        parts += [rect(-9, -30, 7, 30, skin, sw=2.4), rect(2, -30, 7, 30, skin, sw=2.4),
                  path("M-17,-52 L17,-52 L20,-22 L-20,-22 Z", "#2B2B33", 2.6)]
    else:
        parts += [rect(-13, -40, 12, 40, "#2B2B33", sw=2.6), rect(1, -40, 12, 40, "#2B2B33", sw=2.6)]
    parts += [rect(-26, -80, 10, 34, "#FDFDFD", rx=5, sw=2.6), rect(16, -80, 10, 34, "#FDFDFD", rx=5, sw=2.6),
              rect(-19, -84, 38, 48, "#FDFDFD", rx=10, sw=2.8)]
    if kind == "scarf":
        parts += [path("M-17,-96 Q-18,-116 0,-118 Q18,-116 17,-96 L22,-74 Q0,-68 -22,-74 Z", "#7FB8E6", 2.8)]
    else:
        parts += [ellipse(-15, -98, 4, 6, skin, 2.2), ellipse(15, -98, 4, 6, skin, 2.2), circle(0, -102, 16, hair, 2.8)]
    if kind == "girl":
        parts += [path("M-4,-96 Q0,-78 6,-70 Q10,-80 4,-96 Z", hair, 2.4), circle(0, -96, 3.5, "#EB5757", 1.8)]
    if kind == "anto":
        parts += [path("M-18,-104 L-24,-118 L-10,-114 L-8,-128 L2,-116 L8,-130 L12,-114 L24,-120 L18,-104 Z", hair, 2.4)]
    return group(f"translate({x},{y}) scale({s})", *parts)


def ospek_field():
    """bg_kuliah_2 with two rows of new students lined up before its stage."""
    field = (SPRITES / "bg_kuliah_2" / "0.svg").read_text()
    kinds = ["boy", "girl", "boy", "scarf", "boy", "girl", "boy", "scarf"]
    rows = [student_from_behind(318 + i * 62, 566, 0.78, kinds[(i + 3) % 8]) for i in range(8)]
    rows += [student_from_behind(300 + i * 66, 612, 0.9, "anto" if i == 5 else kinds[i]) for i in range(8)]
    return field.replace("</svg>", "\n".join(rows) + "\n</svg>")


def office_queue():
    """bg_kuliah_1 with new students queueing between its rope posts."""
    office = (SPRITES / "bg_kuliah_1" / "0.svg").read_text()
    kinds = ["boy", "scarf", "boy", "girl", "boy", "boy", "girl"]
    queue = [student_from_behind(372 + i * 48, 604 - (i % 2) * 4, 0.74, kind) for i, kind in enumerate(kinds)]
    return office.replace("</svg>", "\n".join(queue) + "\n</svg>")


def graduation_courtyard():
    """bg_kuliah_5 with graduates and their families gathered before the hall."""
    court = (SPRITES / "bg_kuliah_5" / "0.svg").read_text()
    crowd = [("father", 300), ("gown", 340), ("mother", 378), ("gown", 448), ("mother", 640), ("gown", 680),
             ("father", 720), ("gown", 760)]
    people = [student_from_behind(x, 560 + (i % 2) * 6, 0.62, kind) for i, (kind, x) in enumerate(crowd)]
    return court.replace("</svg>", "\n".join(people) + "\n</svg>")


def bedroom_without_bolster():
    room = (SPRITES / "bg_kamar" / "0.svg").read_text()
    start = room.index('<g transform="rotate(-16 770 486)">')
    end = room.index("</g>", start) + len("</g>\n")
    ties = room.index('<path d="M712,512', end)
    assert ties == end, "the bolster's ties follow the bolster in bg_kamar"
    end = room.index("\n", ties) + 1
    return room[:start] + room[end:]


def main():
    for name, text in (("bg_sukses_1", house_by_the_sea()), ("bg_teras", porch(False)), ("bg_teras_malam", porch(True)),
                       ("bg_ospek", ospek_field()), ("bg_kamar_tidur", bedroom_without_bolster()),
                       ("bg_antrean", office_queue()), ("bg_wisuda", graduation_courtyard())):
        folder = SPRITES / name
        folder.mkdir(exist_ok=True)
        (folder / "0.svg").write_text(text)


if __name__ == "__main__":
    main()
