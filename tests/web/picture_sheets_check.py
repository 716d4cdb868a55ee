#!/usr/bin/env python3
"""The build's picture sheets (scripts/picture_sheets.py) on small files: pictures stacked in
one document keep their own ids and references apart and their places right, and a file
that cannot stand in a sheet stops the build with one line naming the file and why.
Run by scripts/web_test.sh; prints each case and exits 1 on any failure.

    python3 tests/web/picture_sheets_check.py"""
import pathlib
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import picture_sheets  # noqa: E402

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
# Two files whose ids clash, referred to every way the art does.
GOOD = [
    HEAD.format(w=10, h=20) + '<defs><linearGradient id="g"/></defs><rect id="r" fill="url(#g)"/>'
    '<use href="#r"/></svg>',
    HEAD.format(w=30, h=5) + "<defs><linearGradient id=\"g\"/></defs><rect fill=\"url('#g')\"/>"
    '<use xlink:href="#g"/><circle style="fill: url(#g)"/></svg>',
]
# Files that cannot stand in a sheet, and a word the one line must carry.
BAD = [
    ("a style element", HEAD.format(w=4, h=4) + "<style>rect{fill:red}</style></svg>", "<style>"),
    ("a size in other units", '<svg xmlns="http://www.w3.org/2000/svg" width="4mm" height="4"/>', "whole numbers"),
    ("no size", '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>', "whole numbers"),
    ("a reference to another file", HEAD.format(w=4, h=4) + '<rect fill="url(other.svg#g)"/></svg>', "another file"),
    ("a link to another file", HEAD.format(w=4, h=4) + '<use href="other.svg#g"/></svg>', "links"),
    ("a reference to an id it lacks", HEAD.format(w=4, h=4) + '<rect fill="url(#nowhere)"/></svg>', "#nowhere"),
    ("a root that is not SVG", '<html xmlns="http://www.w3.org/1999/xhtml"/>', "root element"),
    ("broken XML", HEAD.format(w=4, h=4) + "<rect></svg>", "not an SVG file"),
]

failures = 0


def check(ok: bool, what: str) -> None:
    global failures
    print(("ok   " if ok else "FAIL ") + what)
    failures += not ok


with tempfile.TemporaryDirectory() as folder:
    def file(name: str, text: str) -> pathlib.Path:
        path = pathlib.Path(folder) / name
        path.write_text(text, encoding="utf-8")
        return path

    data, places = picture_sheets.build_sheet([file(f"good{i}.svg", text) for i, text in enumerate(GOOD)])
    sheet = ET.fromstring(data)
    nested = [(el.get("x"), el.get("y"), el.get("width"), el.get("height")) for el in sheet]
    for n, part in enumerate(sheet):
        ids = {el.get("id") for el in part.iter() if el.get("id")}
        refs = [v.split("#")[1].rstrip("')") for el in part.iter() for v in el.attrib.values() if "#" in v]
        check(ids and all(i.startswith(f"p{n}-") for i in ids) and refs and all(r in ids for r in refs),
              f"picture {n}'s ids are its own and each of its references stays in it: ids {sorted(ids)}, references {refs}")
    check(places == [[0, 0, 10, 20], [0, 20, 30, 5]] and nested == [("0", "0", "10", "20"), ("0", "20", "30", "5")]
          and (sheet.get("width"), sheet.get("height")) == ("30", "25"),
          f"the pictures stand one below the other at their own sizes: {places}")

    for what, text, word in BAD:
        path = file("bad.svg", text)
        try:
            picture_sheets.build_sheet([path])
            check(False, f"{what}: built a sheet")
        except picture_sheets.SheetError as e:
            line = str(e)
            check(line.startswith(str(path)) and word in line and "\n" not in line, f"{what}: {line}")

sys.exit(1 if failures else 0)
