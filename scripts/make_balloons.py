#!/usr/bin/env python3
"""Writes the speech-balloon sprites o_bicara_L1, o_bicara_R1 (the exchanges) and
o_bicara_L2, o_bicara_R2 (the side remarks) under assets/sprites.

Every balloon sprite has the same ten frames, so a scene layout picks, by `frame`, on which
side of the top the name-tag pill sits and where the tail leaves the body, and the tail can
point at whoever speaks wherever the figures stand. The body keeps its place around the
sprite's origin in every frame (speakers anchor their lines to the balloon's position):

  frame  tag    tail
  0      left   bottom-left corner, down and to the left
  1      right  bottom-right corner, down and to the right
  2      left   bottom-right corner
  3      right  bottom-left corner
  4      left   left side, out to the left
  5      right  left side
  6      left   right side, out to the right
  7      right  right side
  8      left   top, near the right corner, up
  9      right  top, near the left corner, up
  10     left   bottom, a third from the right, straight down
  11     right  bottom, a third from the left, straight down

The exchange balloons (L1, R1) also have frames 12 to 23: the same twelve, compact, for
scenes where the two balloons of an exchange stand close: the body starts at the middle of
the name-tag pill, which sits on its top edge like a tab, and ends 20 units higher.

usage: scripts/make_balloons.py   (run from anywhere; rewrites the four sprite folders)
"""
from pathlib import Path

FRAMES = [("left", "BL"), ("right", "BR"), ("left", "BR"), ("right", "BL"), ("left", "SL"),
          ("right", "SL"), ("left", "SR"), ("right", "SR"), ("left", "TR"), ("right", "TL"), ("left", "DR"), ("right", "DL")]

# body size, corner radius, tail length, pill size, pill inset from the body's top corner,
# canvas margins (x, top, bottom) and whether the body carries a shine.
BIG = dict(w=300, h=146, r=26, compact=(27, 20), tail=24, pill=(130, 30), pill_at=(3, 12), margin=(70, 50, 64), shine=True)
SMALL = dict(w=258, h=88, r=20, tail=20, pill=(80, 26), pill_at=(0, 4), margin=(56, 48, 62), shine=False)

OUTLINE = 'stroke="#FFF7E6" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def tail_points(kind, w, h, t):
    """The tail as (A, tip, B) in body units, in the order the outline passes them."""
    return {
        "BL": ((80, h), (6, h + t), (38, h)),
        "BR": ((w - 38, h), (w - 6, h + t), (w - 80, h)),
        "SL": ((0, 0.74 * h), (-2.2 * t, 0.62 * h), (0, 0.40 * h)),
        "SR": ((w, 0.40 * h), (w + 2.2 * t, 0.62 * h), (w, 0.74 * h)),
        "DL": ((0.3 * w + 18, h), (0.3 * w - 6, h + 1.5 * t), (0.3 * w - 18, h)),
        "DR": ((0.7 * w + 18, h), (0.7 * w + 6, h + 1.5 * t), (0.7 * w - 18, h)),
        "TL": ((44, 0), (22, -1.8 * t), (84, 0)),
        "TR": ((w - 84, 0), (w - 22, -1.8 * t), (w - 44, 0)),
    }[kind]


def bend(p, q, towards, amount=0.18):
    """A control point between p and q, pulled a little towards `towards`: a soft tail."""
    mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
    return (mx + (towards[0] - mx) * amount, my + (towards[1] - my) * amount)


def fmt(p):
    return f"{p[0]:g},{p[1]:g}"


def outline(w, h, r, tail, t):
    a, tip, b = tail_points(tail, w, h, t)
    cut = f"L{fmt(a)} Q{fmt(bend(a, tip, b))} {fmt(tip)} Q{fmt(bend(tip, b, a))} {fmt(b)}"
    top = cut if tail in ("TL", "TR") else ""
    right = cut if tail == "SR" else ""
    bottom = cut if tail in ("BL", "BR", "DL", "DR") else ""
    left = cut if tail == "SL" else ""
    return (f"M{r},0 {top} H{w - r} A{r},{r} 0 0 1 {w},{r} {right} V{h - r} A{r},{r} 0 0 1 {w - r},{h} {bottom} "
            f"H{r} A{r},{r} 0 0 1 0,{h - r} {left} V{r} A{r},{r} 0 0 1 {r},0 Z")


def svg(style, tag, tail, compact=False):
    w, h, r, t = style["w"], style["h"], style["r"], style["tail"]
    mx, mt, mb = style["margin"]
    cw, ch = w + 2 * mx, h + mt + mb
    # A compact body is cut at the top and the bottom; everything else keeps its place.
    cut_top, cut_bottom = style["compact"] if compact else (0, 0)
    path = outline(w, h - cut_top - cut_bottom, r, tail, t)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{cw}" height="{ch}" viewBox="0 0 {cw} {ch}">',
           f'<g transform="translate({mx},{mt + cut_top})">',
           f'<path d="{path}" fill="#10151F" opacity=".28" transform="translate(0,3)"/>',
           f'<path d="{path}" fill="#2E3A4F" fill-opacity=".92" {OUTLINE}/>']
    out.append(f'<g transform="translate(0,{-cut_top})">')
    if style["shine"] and not compact and not (tag == "left" and tail == "TR") and not (tag == "right" and tail == "TL"):
        if tag == "left":
            out.append(f'<path d="M{w - 48},10 Q{w - 20},10 {w - 12},30" fill="none" stroke="#FFF7E6" '
                       'stroke-opacity=".45" stroke-width="3" stroke-linecap="round"/>')
            out.append(f'<circle cx="{w - 10}" cy="40" r="1.8" fill="#FFF7E6" opacity=".45"/>')
        else:
            out.append('<path d="M48,10 Q20,10 12,30" fill="none" stroke="#FFF7E6" stroke-opacity=".45" '
                       'stroke-width="3" stroke-linecap="round"/>')
            out.append('<circle cx="10" cy="40" r="1.8" fill="#FFF7E6" opacity=".45"/>')
    pw, ph = style["pill"]
    px = style["pill_at"][0] if tag == "left" else w - style["pill_at"][0] - pw
    py = style["pill_at"][1]
    out += [f'<rect x="{px}" y="{py + 3}" width="{pw}" height="{ph}" rx="{ph / 2:g}" fill="#10151F" opacity=".35"/>',
            f'<rect x="{px}" y="{py}" width="{pw}" height="{ph}" rx="{ph / 2:g}" fill="#F2994A" stroke="#3B2A1E" '
            'stroke-width="3" stroke-linejoin="round"/>',
            f'<path d="M{px + 14},{py + 5.5} H{px + pw - 14}" stroke="#F7BD85" stroke-width="3" '
            'stroke-linecap="round" opacity=".9"/>',
            '</g>', '</g>', '</svg>']
    return "\n".join(out) + "\n"


def main():
    sprites = Path(__file__).resolve().parent.parent / "assets" / "sprites"
    for name, style in (("o_bicara_L1", BIG), ("o_bicara_R1", BIG), ("o_bicara_L2", SMALL), ("o_bicara_R2", SMALL)):
        folder = sprites / name
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.glob("*.svg"):
            old.unlink()
        frames = [(tag, tail, False) for tag, tail in FRAMES]
        if "compact" in style:
            frames += [(tag, tail, True) for tag, tail in FRAMES]
        for i, (tag, tail, compact) in enumerate(frames):
            (folder / f"{i}.svg").write_text(svg(style, tag, tail, compact))


if __name__ == "__main__":
    main()
