"""The page's picture sheets, built with the web build: every SVG file under assets/sprites
stacked with others into one SVG document, since the browser sets up a whole document for
each SVG image it reads, which costs more than reading the drawing. A scene's pictures are
read together, so the pictures go together by the scenes whose layouts name their sprites
(and the start scene's first frames in one sheet of their own). Each file becomes an <svg>
element of its own size in its sheet, one below the other, its ids made its own. A file that
cannot stand in a sheet stops the build with one line saying why."""
import hashlib
import pathlib
import re
import tomllib
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)
WHOLE = re.compile(r"[1-9][0-9]*\Z")
# A reference inside an attribute value: url(#id), with or without quotes.
URL_REF = re.compile(r"""url\(\s*(['"]?)#([^'")\s]+)\1\s*\)""")
HREFS = ("href", f"{{{XLINK}}}href")


class SheetError(Exception):
    """A picture that cannot stand in a sheet; the message names the file and why."""


def read_picture(path: pathlib.Path, prefix: str):
    """The file's root <svg> element with its ids and the references to them renamed by
    `prefix`, and its size in pixels."""
    try:
        root = ET.fromstring(path.read_bytes())
    except (OSError, ET.ParseError) as e:
        raise SheetError(f"{path}: not an SVG file a sheet can hold ({e})") from None
    if root.tag != f"{{{SVG}}}svg":
        raise SheetError(f"{path}: the root element is {root.tag}, not an SVG <svg>")
    width, height = root.get("width", ""), root.get("height", "")
    # Whole sizes only: a bitmap is cut from the sheet at whole pixels of its own size.
    if not WHOLE.match(width) or not WHOLE.match(height):
        raise SheetError(f"{path}: width {width!r} and height {height!r} must be whole numbers of pixels")
    ids = {el.get("id") for el in root.iter() if el.get("id") is not None}
    for el in root.iter():
        if el.tag == f"{{{SVG}}}style":
            raise SheetError(f"{path}: a <style> element would reach every picture of its sheet")
        for name, value in el.attrib.items():
            if name == "id":
                el.set(name, prefix + value)
            elif name in HREFS and value.startswith("#"):
                el.set(name, "#" + prefix + own(path, ids, value[1:]))
            elif name in HREFS:
                raise SheetError(f"{path}: {el.tag.split('}')[-1]} {name}={value!r}: a sheet holds only "
                                 "links to the file's own ids")
            elif "url(" in value:
                renamed = URL_REF.sub(lambda m: f"url(#{prefix}{own(path, ids, m.group(2))})", value)
                if "url(" in URL_REF.sub("", value):
                    raise SheetError(f"{path}: {name}={value!r}: refers to another file")
                el.set(name, renamed)
    return root, int(width), int(height)


def own(path: pathlib.Path, ids: set, ref: str) -> str:
    if ref not in ids:
        raise SheetError(f"{path}: refers to #{ref}, which it does not define")
    return ref


def build_sheet(files: list) -> tuple:
    """The files (paths) as one SVG document's bytes, and each one's [x, y, w, h] in it."""
    sheet = ET.Element(f"{{{SVG}}}svg")
    places, top, width = [], 0, 0
    for i, path in enumerate(files):
        root, w, h = read_picture(path, f"p{i}-")
        for name in ("x", "y", "width", "height"):
            root.attrib.pop(name, None)
        root.attrib.update({"x": "0", "y": str(top), "width": str(w), "height": str(h)})
        sheet.append(root)
        places.append([0, top, w, h])
        top += h
        width = max(width, w)
    sheet.set("width", str(width))
    sheet.set("height", str(top))
    return ET.tostring(sheet, encoding="utf-8", xml_declaration=False), places


def stand_in(path: pathlib.Path) -> bytes:
    """What the game's file system holds for a picture drawn from a sheet: its root element
    alone, where the program reads the picture's size."""
    root = ET.fromstring(path.read_bytes())
    return ET.tostring(ET.Element(root.tag, root.attrib), encoding="utf-8", xml_declaration=False)


def scene_sprites(scenes: pathlib.Path) -> dict:
    """Every scene's sprite names: its layout's object types and the sprites it sets."""
    named = {}
    for layout in sorted(scenes.glob("*.toml")):
        try:
            instances = tomllib.loads(layout.read_text(encoding="utf-8")).get("instance", [])
        except (OSError, UnicodeDecodeError, tomllib.TOMLDecodeError) as e:
            raise SheetError(f"{layout}: {e}") from None
        names = set()
        for instance in instances:
            names.add(instance.get("type"))
            names.add(instance.get("sprite"))
            names.update(instance.get("sprite_at", {}))
        named[layout.stem] = {n for n in names if isinstance(n, str)}
    return named


def group(pictures: list, start: list, named: dict) -> list:
    """The pictures (game paths, /assets/sprites/<sprite>/<n>.svg) in sheets: the start
    scene's first ones together, then every set of pictures that the same scenes name; a
    sprite no layout names is a sheet of its own."""
    groups = {"start": list(start)}
    for picture in pictures:
        if picture in start:
            continue
        sprite = picture.split("/")[3]
        scenes = tuple(sorted(s for s, names in named.items() if sprite in names))
        groups.setdefault(scenes or ("sprite", sprite), []).append(picture)
    return [g for g in groups.values() if g]


def build_sheets(root: pathlib.Path, start: list) -> tuple:
    """Every picture's sheet: [(sheet bytes)], and per picture path [sheet, x, y, w, h, hash]
    (hash: of the file's bytes, which names a bitmap kept from its drawing)."""
    sprites = root / "assets" / "sprites"
    pictures = sorted("/assets/sprites/" + p.relative_to(sprites).as_posix() for p in sprites.glob("*/*.svg"))
    sheets, places = [], {}
    for members in group(pictures, start, scene_sprites(root / "assets" / "scenes")):
        files = [root / m.lstrip("/") for m in members]
        data, spots = build_sheet(files)
        for member, file, spot in zip(members, files, spots):
            places[member] = [len(sheets), *spot, hashlib.sha256(file.read_bytes()).hexdigest()[:12]]
        sheets.append(data)
    return sheets, places
