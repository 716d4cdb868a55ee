#!/usr/bin/env python3
"""Writes the story figures' other outfits under assets/sprites: Veru in pyjamas, in a
graduation gown and in grown-up clothes, Putri in a gown, grown up (with a handbag, the
papers she teaches with or the plate she serves) and seated at a canteen table, Anto in
campus clothes, and the matching portraits with all four expressions.

Each outfit keeps the head of the figure it dresses, copied from that figure's own picture
(o_untile, o_untile2, o_putri, o_anto, omw_untile2, omw_putri), so a face drawn anew there
reaches every outfit when this script runs again:

    scripts/make_outfits.py
"""
import pathlib
import re

SPRITES = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sprites"
INK = "#3B2A1E"
STYLE = 'stroke-linejoin="round" stroke-linecap="round"'


def shape(tag, fill, sw=3.5, **attrs):
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<{tag} {extra} fill="{fill}" stroke="{INK}" stroke-width="{sw}" {STYLE}/>'


def path(d, fill, sw=3.5):
    return shape("path", fill, sw, d=d)


def line(d, color, width):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" {STYLE}/>'


def flat(d, fill, opacity=None):
    op = f' opacity="{opacity}"' if opacity else ""
    return f'<path d="{d}" fill="{fill}"{op}/>'


def limb(d, color, width):
    """An arm or leg: a dark outline stroke with the colour inside."""
    return line(d, INK, width + 7) + "\n" + line(d, color, width)


def circle(cx, cy, r, fill, sw=3.5):
    return shape("circle", fill, sw, cx=cx, cy=cy, r=r)


def rect(x, y, w, h, rx, fill, sw=3.5, transform=None):
    attrs = dict(x=x, y=y, width=w, height=h, rx=rx)
    if transform:
        attrs["transform"] = transform
    return shape("rect", fill, sw, **attrs)


def group(transform, *parts):
    return f'<g transform="{transform}">\n' + "\n".join(parts) + "\n</g>"


# --- the heads of the existing pictures ------------------------------------------------------

def groups_at(svg, opening):
    """Every group that starts with `opening`, whole (nested groups included), in order."""
    out, start = [], svg.find(opening)
    while start >= 0:
        depth, i = 0, start
        for m in re.finditer(r"<g\b|</g>", svg[start:]):
            depth += 1 if m.group(0) == "<g" else -1
            if depth == 0:
                i = start + m.end()
                break
        out.append(svg[start:i])
        start = svg.find(opening, i)
    return out


def figure_parts(name):
    """(back hair, head) groups of a standing figure, in its 200 x 380 picture's units."""
    svg = (SPRITES / name / "0.svg").read_text()
    heads = groups_at(svg, '<g transform="translate(100,92)">')
    return heads[0], heads[-1]


def portrait_parts(name, frame):
    """(picture up to the clothes, head and what follows it) of one portrait frame: the
    clothes are everything between the neck's shade and the head."""
    svg = (SPRITES / name / f"{frame}.svg").read_text()
    neck_end = svg.index("\n", svg.index('y="110"')) + 1
    head_at = svg.rindex('<g transform="translate(80,78) scale(0.78)">')
    return svg[:neck_end], svg[head_at:]


def write(name, frames):
    folder = SPRITES / name
    folder.mkdir(exist_ok=True)
    for old in folder.glob("*.svg"):
        old.unlink()
    for i, svg in enumerate(frames):
        (folder / f"{i}.svg").write_text(svg)


def figure_svg(body, w=200, h=380, mirrored=False):
    inner = "\n".join(body)
    if mirrored:
        inner = group(f"matrix(-1,0,0,1,{w},0)", inner)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{inner}\n</svg>\n'


# --- skin, shoes and small things the outfits share ------------------------------------------

VERU_SKIN, VERU_SHADE, VERU_CREASE = "#E0AC69", "#C48F4E", "#A9763C"
PUTRI_SKIN, PUTRI_SHADE, PUTRI_CREASE = "#F1C27D", "#D9A760", "#C98F4E"


def neck(skin, shade, x=90, w=20):
    return [rect(x, 128, w, 26, 6, skin), f'<rect x="{x + 2}" y="130" width="{w - 4}" height="9" rx="4" fill="{shade}"/>']


def hand(cx, cy, skin, crease, r=9.5):
    return [circle(cx, cy, r, skin), line(f"M{cx - 3},{cy + 2} Q{cx},{cy + 5} {cx + 3},{cy + 2}", crease, 2)]


def shoes(fill, lace):
    return [
        path("M58,377 L58,366 Q59,356 76,356 Q92,356 100,367 Q103,373 101,377 Z", fill),
        line("M60,373 L100,373", lace, 3),
        path("M100,377 L100,366 Q101,356 118,356 Q134,356 142,367 Q145,373 143,377 Z", fill),
        line("M102,373 L142,373", lace, 3),
    ]


def trousers(fill, crease, top=254, bottom=364):
    return [
        path(f"M64,{top} L138,{top} Q141,{top + 50} 140,{bottom} L104,{bottom} L101,{top + 46} Q100,{top + 42} "
             f"99,{top + 46} L96,{bottom} L62,{bottom} Q59,{top + 50} 64,{top} Z", fill),
        line(f"M79,{top + 46} L77,{bottom - 6}", crease, 2.5),
        line(f"M123,{top + 46} L125,{bottom - 6}", crease, 2.5),
    ]


def mortarboard():
    """A graduation cap with its tassel, in head units (drawn over the head)."""
    return group(
        "translate(100,92)",
        path("M-44,-58 Q-46,-40 -42,-34 Q4,-24 48,-34 Q52,-42 50,-58 Z", "#2B2B33"),
        line("M-40,-40 Q4,-31 46,-40", "#44444E", 2.5),
        path("M-66,-66 L4,-90 L74,-64 L4,-44 Z", "#2B2B33"),
        line("M-52,-66 L4,-84 L62,-64", "#44444E", 2.2),
        line("M4,-66 Q44,-60 62,-54 L64,-30", "#F2C94C", 3.4),
        rect(59, -36, 10, 18, 3, "#F2C94C", 2.4),
        circle(4, -66, 4.5, "#F2C94C", 2.4),
    )


def diploma(x, y):
    return group(
        f"translate({x},{y}) rotate(-24)",
        rect(-26, -7.5, 52, 15, 7, "#FFF7E6", 3),
        line("M-18,-7 L-18,7", "#E8DCC4", 2),
        rect(-4, -9, 8, 18, 2, "#EB5757", 2.4),
    )


# --- Veru -------------------------------------------------------------------------------------

def veru_pyjamas():
    back, head = figure_parts("o_untile")
    blue, stripe, dark = "#A8DDB5", "#7CC393", "#4FA36B"
    body = [back]
    body += [
        path("M62,246 L138,246 Q142,300 142,350 L104,350 L101,292 Q100,288 99,292 L96,350 L58,350 Q58,300 62,246 Z", blue),
        line("M72,262 L70,344 M86,262 L86,344 M114,262 L114,344 M128,262 L130,344", stripe, 3),
        line("M60,342 L96,342 M104,342 L140,342", dark, 3.2),
        # bare feet: his slippers are still on the rug
        path("M62,376 Q58,356 78,352 Q96,352 99,368 Q100,377 92,377 Z", VERU_SKIN),
        line("M70,372 L71,376 M78,371 L79,376 M86,371 L87,376", VERU_CREASE, 1.8),
        path("M101,368 Q104,352 122,352 Q142,356 138,376 L108,377 Q100,377 101,368 Z", VERU_SKIN),
        line("M114,371 L113,376 M122,371 L121,376 M130,372 L129,376", VERU_CREASE, 1.8),
    ]
    body += neck(VERU_SKIN, VERU_SHADE)
    body += [
        path("M66,150 Q100,142 134,150 Q142,154 142,168 L142,256 Q100,264 58,256 L58,168 Q58,154 66,150 Z", blue),
        line("M70,162 L70,252 M84,156 L84,256 M116,156 L116,256 M130,162 L130,252", stripe, 3),
        line("M100,166 L100,256", dark, 2.4),
        circle(100, 182, 2.6, "#FDFDFD", 1.6), circle(100, 206, 2.6, "#FDFDFD", 1.6), circle(100, 230, 2.6, "#FDFDFD", 1.6),
        path("M82,146 L100,164 L80,174 Z", dark, 3),
        path("M118,146 L100,164 L120,174 Z", dark, 3),
        limb("M136,166 Q152,190 146,206 Q138,216 122,210", blue, 17),
        line("M138,200 L152,196", stripe, 3),
    ]
    body += hand(118, 208, VERU_SKIN, VERU_CREASE)
    # the bolster of his bed (bg_kamar), which he still hugs
    body.append(group(
        "translate(102,226) rotate(-60)",
        rect(-80, -18, 160, 36, 18, "#BFE3F5"),
        line(" ".join(f"M{x},-17 V17" for x in range(-56, 57, 28)), "#7FC4E6", 4),
        line("M-70,-10 Q-40,-14 -10,-12", "#FFFFFF", 3),
    ))
    body += [limb("M64,166 Q48,206 60,228 Q76,242 100,236", blue, 17), line("M50,206 L64,212", stripe, 3)]
    body += hand(104, 234, VERU_SKIN, VERU_CREASE)
    body.append(head)
    return figure_svg(body, mirrored=True)


GOWN, GOWN_FOLD = "#2B2B33", "#4A4A56"


def gown_front(inset):
    """The gown's body with its gold stole and its right sleeve; `inset` narrows it for Putri."""
    def d(text):
        return re.sub(r"(-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)",
                      lambda m: f"{float(m[1]) + (inset if float(m[1]) < 100 else -inset if float(m[1]) > 100 else 0):g},{m[2]}",
                      text)
    return [
        path(d("M68,148 Q100,140 132,148 L150,170 Q160,258 162,344 Q100,356 38,344 Q40,258 50,170 Z"), GOWN),
        line(d("M100,166 L100,348 M74,230 L64,340 M126,230 L136,340"), GOWN_FOLD, 2.6),
        path("M88,146 L100,160 L112,146 Z", "#FDFDFD", 2.6),
        path("M82,148 Q92,152 96,160 L94,266 L80,268 L78,156 Z", "#F2C94C", 3),
        path("M118,148 Q108,152 104,160 L106,266 L120,268 L122,156 Z", "#F2C94C", 3),
        line("M80,262 L94,260 M106,260 L120,262", "#D9A93A", 2.2),
        path(d("M134,152 Q158,170 164,236 L130,242 Q128,200 124,172 Z"), GOWN),
        line(d("M132,236 L160,232"), GOWN_FOLD, 2.4),
    ]


def veru_gown():
    back, head = figure_parts("o_untile2")
    body = [back]
    body += trousers("#3A3F4B", "#2B2F39", top=300)
    body += shoes("#2B2B30", "#55565C")
    body += neck(VERU_SKIN, VERU_SHADE)
    body += gown_front(0)
    body.append(diploma(150, 246))
    body += hand(148, 250, VERU_SKIN, VERU_CREASE)
    body += [path("M66,152 Q42,170 36,236 L70,242 Q72,200 76,172 Z", GOWN), line("M40,232 L68,236", GOWN_FOLD, 2.4)]
    body += hand(52, 250, VERU_SKIN, VERU_CREASE)
    body += [head, mortarboard()]
    return figure_svg(body, mirrored=True)


def batik_motif(cx, cy, petal="#EBC98F", core="#5E3417"):
    petals = [f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="{rx}" ry="{ry}" fill="{petal}"/>'
              for dx, dy, rx, ry in ((0, -6, 3.4, 5), (0, 6, 3.4, 5), (-6, 0, 5, 3.4), (6, 0, 5, 3.4))]
    return "\n".join(petals + [f'<circle cx="{cx}" cy="{cy}" r="2" fill="{core}"/>'])


def veru_grown_up():
    back, head = figure_parts("o_untile2")
    batik, deep = "#9C5B2E", "#7A4420"
    body = [back]
    body += trousers("#464B57", "#353944")
    body += shoes("#6B3E26", "#8A5634")
    body += neck(VERU_SKIN, VERU_SHADE)
    body += [
        path("M66,150 Q100,142 134,150 Q142,154 142,168 L144,264 Q100,272 56,264 L58,168 Q58,154 66,150 Z", batik),
        flat("M124,156 Q136,160 138,176 L139,260 Q130,264 122,264 Z", deep, ".55"),
    ]
    body += [batik_motif(x, y) for y in (186, 214, 242) for x in (74, 126)]
    body += [batik_motif(x, y) for y in (200, 228) for x in (88, 112)]
    body += [
        line("M100,162 L100,266", "#5E3417", 2.6),
        circle(100, 190, 2.2, "#EBC98F", 1.4), circle(100, 218, 2.2, "#EBC98F", 1.4), circle(100, 246, 2.2, "#EBC98F", 1.4),
        path("M84,146 L100,160 L84,172 Z", batik, 3.2),
        path("M116,146 L100,160 L116,172 Z", batik, 3.2),
        line("M86,150 L97,160 M114,150 L103,160", "#EBC98F", 2),
    ]
    for side in (1, -1):
        sx = lambda x: 100 + side * (x - 100)
        body += [limb(f"M{sx(62)},170 Q{sx(52)},206 {sx(50)},244", VERU_SKIN, 17)]
        body += hand(sx(50), 252, VERU_SKIN, VERU_CREASE)
        body += [path(f"M{sx(66)},150 Q{sx(50)},156 {sx(46)},198 L{sx(70)},202 Z", batik)]
        body += [batik_motif(sx(58), 180)]
    body.append(head)
    return figure_svg(body, mirrored=True)


# --- Putri -----------------------------------------------------------------------------------

def putri_legs(sock="#FDFDFD", shoe="#2B2B30", top=312):
    parts = [limb(f"M86,{top} L85,360", PUTRI_SKIN, 15), limb(f"M114,{top} L116,360", PUTRI_SKIN, 15)]
    if sock:
        parts += [rect(76, 340, 18, 24, 5, sock, 3), rect(107, 340, 18, 24, 5, sock, 3)]
    parts += [
        path("M70,377 L70,368 Q71,360 85,360 Q98,360 104,368 Q107,373 105,377 Z", shoe),
        path("M102,377 L102,368 Q103,360 117,360 Q130,360 136,368 Q139,373 137,377 Z", shoe),
    ]
    return parts


def putri_gown():
    back, head = figure_parts("o_putri")
    body = [back] + putri_legs(sock=None)
    body += neck(PUTRI_SKIN, PUTRI_SHADE, x=91, w=18)
    body += gown_front(2)
    body += hand(146, 248, PUTRI_SKIN, PUTRI_CREASE, 8.5)
    body.append(diploma(80, 220))
    body += [path("M68,152 Q44,168 40,222 Q60,232 82,222 Q80,196 78,172 Z", GOWN), line("M44,218 Q62,226 80,218", GOWN_FOLD, 2.4)]
    body += hand(86, 222, PUTRI_SKIN, PUTRI_CREASE, 8.5)
    body += [head, mortarboard()]
    return figure_svg(body)


def handbag():
    return group("translate(82,224) rotate(-6) scale(1.3)",
                 line("M-12,-10 Q-12,-26 0,-26 Q12,-26 12,-10", "#7A4A3A", 3.2),
                 rect(-20, -12, 40, 30, 7, "#C0704F"), line("M-14,-2 L14,-2", "#9E553A", 2.4),
                 circle(0, -2, 3, "#F2C94C", 2))


def papers():
    return group("translate(88,212) rotate(-10)",
                 rect(-20, -26, 46, 56, 3, "#FDFDFD", 3), rect(-24, -28, 46, 56, 3, "#FDFDFD", 3),
                 line("M-16,-14 L14,-14 M-16,-4 L14,-4 M-16,6 L8,6 M-16,16 L12,16", "#B9C2CC", 2.4),
                 line("M4,-22 L10,-16 L18,-26", "#EB5757", 2.6),
                 rect(-27, -30, 10, 60, 3, "#27AE60", 3))


def nasi_goreng_plate():
    return group("translate(86,214) scale(1.3)",
                 shape("ellipse", "#FDFDFD", 3.2, cx=0, cy=6, rx=34, ry=11),
                 path("M-22,4 Q-20,-16 0,-18 Q20,-16 22,4 Q0,10 -22,4 Z", "#D98E3E", 3),
                 circle(-8, -8, 1.8, "#A85F22", 0), circle(6, -4, 1.8, "#A85F22", 0), circle(-2, 0, 1.8, "#EB5757", 0),
                 shape("ellipse", "#FDFDFD", 2.4, cx=4, cy=-12, rx=10, ry=5),
                 circle(6, -12, 3.6, "#F2C94C", 2),
                 shape("ellipse", "#8CCB6A", 2, cx=-22, cy=8, rx=5, ry=3))


def putri_grown_up(held):
    back, head = figure_parts("o_putri")
    blouse, side, skirt = "#E98A8A", "#D06E72", "#3F4A7A"
    body = [back] + putri_legs(sock=None, shoe="#7A4A3A", top=330)
    body += [
        path("M66,236 L134,236 Q146,290 150,352 Q100,362 50,352 Q54,290 66,236 Z", skirt),
        line("M86,246 L78,350 M114,246 L122,350", "#323B66", 2.4),
    ]
    body += [limb("M132,166 Q144,204 146,240", blouse, 15)]
    body += hand(146, 246, PUTRI_SKIN, PUTRI_CREASE, 8.5)
    body += neck(PUTRI_SKIN, PUTRI_SHADE, x=91, w=18)
    body += [
        path("M70,152 Q100,144 130,152 Q138,156 138,170 L136,246 Q100,252 64,246 L62,170 Q62,156 70,152 Z", blouse),
        flat("M122,158 Q132,162 132,178 L131,242 Q124,244 118,244 Z", side, ".6"),
        path("M86,147 Q100,162 114,147 Q100,170 86,147 Z", "#FDFDFD", 2.6),
        line("M100,168 L100,244", side, 2.2),
        *[f'<circle cx="{x}" cy="{y}" r="2.2" fill="#FCE1E1"/>' for x, y in ((76, 186), (122, 196), (84, 226), (118, 230), (74, 212))],
        rect(64, 236, 72, 10, 4, "#C9A227", 3),
        path("M130,152 Q146,154 148,184 Q140,190 130,186 Z", blouse),
    ]
    body.append(held)
    body += [path("M70,152 Q54,154 52,184 Q60,190 70,186 Z", blouse),
             limb("M62,184 Q54,210 62,228 Q76,234 92,226", blouse, 15)]
    body += hand(96, 224, PUTRI_SKIN, PUTRI_CREASE, 8.5)
    body.append(head)
    return figure_svg(body)


def putri_seated():
    """Putri at a canteen table with her book and a glass of iced tea; the table hides her
    legs. 250 x 330 units, her head at the top as in a standing figure's picture; the
    table stands as high as the canteen's own, her feet on her stool's rest."""
    back, head = figure_parts("o_putri")
    dx, dy = 20, 56
    move = f"translate({dx},{dy})"
    wood, edge = "#D08A4E", "#B06E36"
    body = [
        # the stool's legs and her shoes on its foot rest, under the table
        rect(84, 296, 10, 90, 3, "#EB5757", 3), rect(150, 296, 10, 90, 3, "#EB5757", 3),
        rect(84, 326, 76, 8, 3, "#C94444", 2.6),
        path("M92,328 L92,320 Q93,312 106,312 Q118,312 124,320 Q126,324 124,328 Z", "#2B2B30"),
        path("M124,328 L124,320 Q125,312 138,312 Q150,312 156,320 Q158,324 156,328 Z", "#2B2B30"),
        group(move, back),
        group(move, *neck(PUTRI_SKIN, PUTRI_SHADE, x=91, w=18),
              path("M70,152 Q100,144 130,152 Q138,156 138,170 L136,214 L64,214 L62,170 Q62,156 70,152 Z", "#FDFDFD"),
              flat("M122,158 Q132,162 132,178 L131,212 L118,212 Z", "#E1E5EA"),
              path("M86,148 Q100,156 100,160 Q98,174 84,170 Q76,164 80,152 Z", "#FDFDFD", 3),
              path("M114,148 Q100,156 100,160 Q102,174 116,170 Q124,164 120,152 Z", "#FDFDFD", 3),
              path("M96,160 L100,156 L104,160 L100,166 Z", "#F2C94C", 2.2),
              path("M130,152 Q146,154 148,184 Q140,190 130,186 Z", "#FDFDFD"),
              path("M70,152 Q54,154 52,184 Q60,190 70,186 Z", "#FDFDFD"),
              limb("M62,184 Q56,204 72,214 L92,214", PUTRI_SKIN, 15),
              limb("M138,184 Q144,204 128,214 L112,214", PUTRI_SKIN, 15)),
        # the table top and its front, then what lies on it
        rect(0, 266, 250, 18, 6, wood), rect(12, 282, 226, 14, 4, edge, 3),
        rect(18, 294, 14, 92, 3, edge, 3), rect(218, 294, 14, 92, 3, edge, 3),
        group("translate(120,262)",
              path("M-40,0 L-36,-14 Q-18,-18 0,-12 Q18,-18 36,-14 L40,0 Q20,-4 0,2 Q-20,-4 -40,0 Z", "#FFF7E6", 3),
              line("M0,-12 L0,2", "#E8DCC4", 2),
              line("M-30,-8 L-8,-6 M-30,-3 L-10,-1 M8,-6 L30,-8 M10,-1 L30,-3", "#B9C2CC", 1.8)),
        *hand(90, 256, PUTRI_SKIN, PUTRI_CREASE, 8.5),
        *hand(150, 256, PUTRI_SKIN, PUTRI_CREASE, 8.5),
        group("translate(212,230)",
              line("M6,-42 L-2,-4", "#EB5757", 3.4),
              path("M-14,-30 L14,-30 L11,34 L-11,34 Z", "#E9F6FB", 3),
              path("M-12,-16 L12,-16 L10,32 L-10,32 Z", "#C97B2E", 0),
              rect(-8, -12, 9, 9, 2, "#F2FBFF", 1.6), rect(1, -4, 8, 8, 2, "#F2FBFF", 1.6),
              path("M-14,-30 L14,-30 L11,34 L-11,34 Z", "none", 3)),
        group(move, head),
    ]
    return figure_svg([group(f"translate(0,{-dy})", *body)], w=250, h=330)


# --- Anto ------------------------------------------------------------------------------------

# Anto's school uniform, colour by colour, as a flannel shirt over a white T-shirt, and jeans.
ANTO_CAMPUS = (("#FDFDFD", "#E0603F"), ("#E1E5EA", "#B84A31"), ("#8A8F98", "#3E5C8A"), ("#C9CED6", "#B84A31"),
               ("#B7BDC6", "#F0A48C"), ("#6B7B8C", "#F6F0E4"), ("#8C9AA8", "#E0D8C8"), ("#F2C94C", "#E0603F"))


def recolour(text, pairs):
    for old, new in pairs:
        text = text.replace(old, new)
    return text


def anto_campus():
    """Anto's own picture with his school uniform turned into campus clothes."""
    svg = (SPRITES / "o_anto" / "0.svg").read_text()
    head_at = svg.index('<ellipse cx="141" cy="90"')
    body, head = recolour(svg[:head_at], ANTO_CAMPUS), svg[head_at:]
    # the checks of the flannel
    checks = "\n".join(line(f"M{x},150 L{x + 2},268", "#B84A31", 2.4) for x in (72, 86, 116, 130)) + "\n" + \
        "\n".join(line(f"M58,{y} L146,{y}", "#B84A31", 2.4) for y in (200, 236))
    body = body.replace('<path d="M99,170 L99,272"', checks + '\n<path d="M99,170 L99,272"')
    return body + head


# --- portraits -------------------------------------------------------------------------------

BUST = "M29.4,134 Q34,124 50,121 L70,118 Q83,126 96,118 L112,121 Q128,124 130.6,134 A74,74 0 0 1 29.4,134 Z"
BUST_SHADE = "M56.0,150 L114,150 Q116,132 114,122 Q128,124 130.6,134 A74,74 0 0 1 56.0,150 Z"


def bust(fill, shade, *details):
    return [path(BUST, fill), flat(BUST_SHADE, shade, ".55"), *details]


def portrait_cap():
    return group("translate(80,78) scale(0.78)", *mortarboard().split("\n")[1:-1])


def portrait(base, clothes, cap=False, background=None):
    frames = []
    for f in range(4):
        top, head = portrait_parts(base, f)
        if background:
            top = re.sub(r'(<circle cx="80" cy="80" r="74" fill=")[^"]+', r"\g<1>" + background, top, count=1)
        ring_at = head.rindex('<circle cx="80" cy="80" r="74" fill="none"')
        extra = portrait_cap() + "\n" if cap else ""
        frames.append(top + "\n".join(clothes) + "\n" + head[:ring_at] + extra + head[ring_at:])
    return frames


def veru_portraits():
    school = bust("#FDFDFD", "#E1E5EA",
                  path("M70,118 L84,130 L72,138 Z", "#FDFDFD", 2.8), path("M98,118 L84,130 L96,138 Z", "#FDFDFD", 2.8),
                  path("M81,132 L87,132 L89,152 L79,152 Z", "#6B7B8C", 2.6))
    pyjamas = bust("#A8DDB5", "#7CC393",
                   line("M46,126 L46,150 M60,122 L60,152 M108,122 L108,152 M122,126 L122,150", "#7CC393", 2.6),
                   path("M68,118 L84,132 L66,142 Z", "#4FA36B", 2.8), path("M100,118 L84,132 L102,142 Z", "#4FA36B", 2.8),
                   circle(84, 146, 2.4, "#FDFDFD", 1.4))
    gown = bust("#2B2B33", "#4A4A56",
                path("M74,118 L84,130 L94,118 Z", "#FDFDFD", 2.4),
                path("M66,120 Q76,126 80,132 L78,152 L64,152 L62,124 Z", "#F2C94C", 2.6),
                path("M102,120 Q92,126 88,132 L90,152 L104,152 L106,124 Z", "#F2C94C", 2.6))
    grown = bust("#9C5B2E", "#7A4420",
                 path("M70,118 L84,130 L70,140 Z", "#9C5B2E", 2.8), path("M98,118 L84,130 L98,140 Z", "#9C5B2E", 2.8),
                 line("M84,132 L84,152", "#5E3417", 2.4),
                 batik_motif(52, 136), batik_motif(116, 136), batik_motif(68, 148), batik_motif(100, 148))
    write("omw_untile_sma", portrait("omw_untile2", school))
    write("omw_untile_piyama", portrait("omw_untile2", pyjamas, background="#DDF3E3"))
    write("omw_untile_toga", portrait("omw_untile2", gown, cap=True))
    write("omw_untile_dewasa", portrait("omw_untile2", grown, background="#F6E3C8"))


def putri_portraits():
    gown = bust("#2B2B33", "#4A4A56",
                path("M74,118 L84,130 L94,118 Z", "#FDFDFD", 2.4),
                path("M66,120 Q76,126 80,132 L78,152 L64,152 L62,124 Z", "#F2C94C", 2.6),
                path("M102,120 Q92,126 88,132 L90,152 L104,152 L106,124 Z", "#F2C94C", 2.6))
    grown = bust("#E98A8A", "#D06E72",
                 path("M72,118 Q84,134 96,118 Q84,142 72,118 Z", "#FDFDFD", 2.4),
                 *[f'<circle cx="{x}" cy="{y}" r="2" fill="#FCE1E1"/>' for x, y in ((50, 134), (64, 146), (108, 144), (120, 134))])
    write("omw_putri_toga", portrait("omw_putri", gown, cap=True))
    write("omw_putri_dewasa", portrait("omw_putri", grown, background="#FBE0DC"))


def anto_with_camera():
    """Anto in campus clothes with the camera he takes the graduation photos with."""
    svg = anto_campus()
    camera = group("translate(100,204)",
                   line("M-14,-62 L-20,-12 M14,-62 L20,-12", "#2B2B33", 3),
                   rect(-28, -18, 56, 38, 7, "#3B3B42"), rect(-18, -26, 18, 10, 3, "#3B3B42", 3),
                   circle(4, 2, 13, "#C9CDD3", 3), circle(4, 2, 7, "#2D4A6B", 2.4),
                   circle(7, -1, 2.4, "#FFFFFF", 0), rect(14, -14, 9, 6, 2, "#F2C94C", 2))
    return svg.replace("</svg>", camera + "\n</svg>")


def anto_portraits():
    frames = []
    for f in range(4):
        svg = (SPRITES / "omw_anto" / f"{f}.svg").read_text()
        head_at = svg.index("<ellipse")
        frames.append(recolour(svg[:head_at], ANTO_CAMPUS) + svg[head_at:])
    write("omw_anto_kuliah", frames)


def main():
    write("o_untile_piyama", [veru_pyjamas()])
    write("o_untile_toga", [veru_gown()])
    write("o_untile_dewasa", [veru_grown_up()])
    write("o_putri_toga", [putri_gown()])
    write("o_putri_dewasa", [putri_grown_up(handbag())])
    write("o_putri_guru", [putri_grown_up(papers())])
    write("o_putri_istri", [putri_grown_up(nasi_goreng_plate())])
    write("o_putri_duduk", [putri_seated()])
    write("o_anto_kuliah", [anto_campus()])
    write("o_anto_kamera", [anto_with_camera()])
    veru_portraits()
    putri_portraits()
    anto_portraits()


if __name__ == "__main__":
    main()
