#!/usr/bin/env python3
"""Puts the browser build together in build/web: the program and its data package (the
pictures in it stacked in sheets, picture_sheets.py), the page, the fonts cut down to the
characters the game's texts use, the sounds, an icon drawn from the title art, the manifest
and the build info: every file's size and SHA-256, which the page and the service worker
check each download against. Files that shrink well are stored gzipped; the page unpacks
them itself, so any static server will do."""
import argparse
import gzip
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tomllib
import xml.etree.ElementTree as ET

import page_bundle
import picture_sheets

# Files the browser reads itself (HTML, scripts, manifest) stay as they are.
# The page's classic scripts that run before its module, which the build writes into
# index.html: the load error (first, so it hears of any other that fails) and the
# unpacker, which starts the big downloads from the page's head.
INLINE_SCRIPTS = ("load_error.js", "unpacker.js")
# The page's workers, classic scripts that import build_check.js (as the service worker
# does): the one that downloads, checks and unpacks the gzipped build files off the page's
# thread. They stay files of their own; the page has the check in its module.
WORKER_SCRIPTS = ("unpack_worker.js", "build_check.js")
# The constants the page shares with the program, as the program's build wrote them out.
PROTOCOL_MODULE = "page_protocol.js"
# The page's modules, from boot.js, as the one module the site ships (page_bundle.py).
PAGE_ENTRY = "boot.js"
PAGE_BUNDLE = "page.js"
PLAIN = {"index.html", "build_info.js", "manifest.webmanifest", "icon.svg", PAGE_BUNDLE, *WORKER_SCRIPTS}
# The line of sw.js that this script fills in with the build's version and every file it
# keeps, with its size and SHA-256: the worker's own bytes change with every build, which
# is what makes a browser install the new one.
SW_BUILD_LINE = "const BUILD = null;"
# A gzipped copy replaces the file only when it saves at least this much.
MIN_SAVING = 0.10


def used_characters(root: pathlib.Path) -> str:
    """Every character of the texts, layouts and settings, plus printable ASCII and the ellipsis."""
    chars = set(chr(c) for c in range(0x20, 0x7F)) | {"\u2026"}
    for folder in (root / "content", root / "assets" / "scenes"):
        for f in folder.rglob("*.toml"):
            chars |= set(f.read_text(encoding="utf-8"))
    chars |= set((root / "assets" / "settings.ini").read_text(encoding="utf-8"))
    return "".join(sorted(c for c in chars if c >= " "))


def subset_fonts(root: pathlib.Path, out: pathlib.Path) -> list:
    fonts_toml = root / "assets" / "fonts" / "fonts.toml"
    try:
        table = tomllib.loads(fonts_toml.read_text(encoding="utf-8"))
    except (OSError, UnicodeDecodeError, tomllib.TOMLDecodeError) as e:
        raise SystemExit(f"web: {fonts_toml}: {e}")
    files = sorted({font["file"] for font in table.values() if isinstance(font, dict) and isinstance(font.get("file"), str)})
    text = used_characters(root)
    (out / "fonts").mkdir(parents=True, exist_ok=True)
    for name in files:
        subprocess.run(["pyftsubset", str(root / "assets" / "fonts" / name), "--text=" + text,
                        "--layout-features=*", "--drop-tables+=Silf,Silt,Sill,Glat,Gloc,Feat",
                        "--output-file=" + str(out / "fonts" / name)], check=True)
    return files


def icon_svg(root: pathlib.Path) -> str:
    """A square icon: the menu background with the title art across its middle."""
    sprites = root / "assets" / "sprites"
    background, _, _ = picture_sheets.read_picture(sprites / "bg_menu" / "0.svg", "bg-")
    title, _, _ = picture_sheets.read_picture(sprites / "o_judul" / "0.svg", "title-")
    bx, by, bw, bh = (float(v) for v in background.get("viewBox").split())
    side = min(bw, bh)
    background.attrib.update({"x": "0", "y": "0", "width": "512", "height": "512",
                              "viewBox": f"{bx + (bw - side) / 2} {by + (bh - side) / 2} {side} {side}"})
    title.attrib.update({"x": "16", "y": "176", "width": "480", "height": "160"})
    icon = ET.Element(f"{{{picture_sheets.SVG}}}svg", {"viewBox": "0 0 512 512"})
    icon.extend([background, title])
    return ET.tostring(icon, encoding="unicode") + "\n"


# What the game reads at start, as (folder or file in the repo, where the game looks for it).
PACKED = [("assets/sprites", "/assets/sprites"), ("assets/scenes", "/assets/scenes"),
          ("assets/settings.ini", "/assets/settings.ini"), ("assets/fonts/fonts.toml", "/assets/fonts/fonts.toml"),
          ("content/episodes", "/content/episodes"), ("content/bonus", "/content/bonus")]
PACKED_KINDS = {".svg", ".toml", ".ini"}


# Where the pack holds the picture sheets, and the index of every picture's place in them.
SHEETS = "/sheets"
SHEET_INDEX = SHEETS + "/index.json"


def write_pack(root: pathlib.Path, pack: pathlib.Path, start: list) -> tuple:
    """The files the game reads at start, one after another, and the page's picture sheets;
    answers [path, start, length] per file, and the sheets' paths. A picture's own file stands in the pack as its
    root element alone (the program reads its size there), its drawing in its sheet."""
    sheets, places = picture_sheets.build_sheets(root, start)
    index, blob = [], bytearray()
    def add(where: str, data: bytes) -> None:
        index.append([where, len(blob), len(data)])
        blob.extend(data)
    for source, target in PACKED:
        src = root / source
        files = [src] if src.is_file() else sorted(p for p in src.rglob("*") if p.is_file() and p.suffix in PACKED_KINDS)
        for f in files:
            where = target if src.is_file() else target + "/" + f.relative_to(src).as_posix()
            add(where, picture_sheets.stand_in(f) if where in places else f.read_bytes())
    sheet_paths = [f"{SHEETS}/{n}.svg" for n in range(len(sheets))]
    for where, sheet in zip(sheet_paths, sheets):
        add(where, sheet)
    add(SHEET_INDEX, json.dumps(places, separators=(",", ":")).encode())
    pack.write_bytes(bytes(blob))
    return index, sheet_paths


def start_pictures(root: pathlib.Path, program: pathlib.Path) -> list:
    """The picture files the start scene shows as it opens, as the game itself lists them
    (taveru_start_pictures, built beside the page's program, run under Node.js): what the
    first frame shows, so the page can read those pictures while the program compiles."""
    node = shutil.which("node") or shutil.which("nodejs")
    if node is None:
        raise SystemExit("web: Node.js is needed to list the start scene's pictures: install nodejs")
    tool = program / "taveru_start_pictures.js"
    run = subprocess.run([node, str(tool), str(root.resolve())], capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"web: {tool} failed ({run.returncode}): {run.stderr.strip()}")
    return run.stdout.splitlines()


def store(out: pathlib.Path, name: str, plain: set) -> dict:
    """Replaces the file by a gzipped copy where that saves enough; answers what was stored."""
    f = out / name
    data = f.read_bytes()
    packed = gzip.compress(data, 9, mtime=0)
    gz = name not in plain and len(packed) <= len(data) * (1 - MIN_SAVING)
    if gz:
        (out / (name + ".gz")).write_bytes(packed)
        f.unlink()
    kept = packed if gz else data
    return {"gz": gz, "bytes": len(data), "stored": len(kept), "sha256": hashlib.sha256(kept).hexdigest()}


def add_preloads(page: pathlib.Path, module: str) -> None:
    """Asks for the page's module from the page's head, ahead of the classic scripts the body
    runs first. The files the game starts with are asked for by the unpacker's worker, which
    fetches them itself, from the page's head too."""
    html = page.read_text(encoding="utf-8")
    if html.count(f'<script type="module" src="{module}"></script>') != 1:
        raise SystemExit(f"web: {page.name} must run the page's module {module} once")
    links = f'<link rel="modulepreload" href="{module}">\n'
    page.write_text(html.replace("</head>", links + "</head>", 1), encoding="utf-8")


def write_service_worker(source: pathlib.Path, target: pathlib.Path, info: dict, build_info: bytes) -> None:
    """The service worker with this build's version and every file it keeps written into it,
    by address, with the size and SHA-256 of the bytes as stored. It imports no build info,
    so its own bytes are all it knows of the build: no other build's info can slip in."""
    text = source.read_text(encoding="utf-8")
    if text.count(SW_BUILD_LINE) != 1:
        raise SystemExit(f"web: {source} must hold the line '{SW_BUILD_LINE}' once")
    stored = {(n + ".gz" if e["gz"] else n): e for n, e in info["files"].items()}
    kept = {"./": stored["index.html"], "build_info.js": {"stored": len(build_info), "sha256": hashlib.sha256(build_info).hexdigest()}}
    kept.update({n: stored[n] for n in info["cached"] if n != "build_info.js"})
    stamp = {"version": info["version"], "files": {n: {"stored": e["stored"], "sha256": e["sha256"]} for n, e in kept.items()}}
    target.write_text(text.replace(SW_BUILD_LINE, "const BUILD = " + json.dumps(stamp) + ";"), encoding="utf-8")


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--program", required=True, help="the program's build folder (taveru.js, .wasm, generated/)")
    ap.add_argument("--out", required=True)
    ap.add_argument("--label", default="", help="a name for this build (a release, a deploy); part of its "
                    "version, so the same files deployed under a new label reach installed pages as a new build")
    a = ap.parse_args()
    root, program, out = pathlib.Path(a.root), pathlib.Path(a.program), pathlib.Path(a.out)
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)

    page = root / "platform" / "web" / "page"
    page_bundle.minify_script(program / "taveru.js", out / "taveru.js")
    shutil.copy(program / "taveru.wasm", out / "taveru.wasm")
    page_bundle.bundle_page(page, PAGE_ENTRY, [program / "generated" / PROTOCOL_MODULE], out / PAGE_BUNDLE)
    first_pictures = start_pictures(root, program)
    try:
        pack, sheets = write_pack(root, out / "assets.pack", first_pictures)
        icon = icon_svg(root)
    except picture_sheets.SheetError as e:
        raise SystemExit(f"web: {e}")
    for name in ["index.html", *WORKER_SCRIPTS]:
        shutil.copy(page / name, out / name)
    for script in INLINE_SCRIPTS:
        page_bundle.inline_script(out / "index.html", page / script)
    fonts = subset_fonts(root, out)
    (out / "sounds").mkdir()
    sounds = []
    for wav in sorted((root / "assets" / "sounds").glob("*.wav")):
        shutil.copy(wav, out / "sounds" / wav.name)
        sounds.append(wav.stem)
    (out / "icon.svg").write_text(icon, encoding="utf-8")
    manifest = {
        "name": "TAVERU", "short_name": "TAVERU", "lang": "id",
        "description": "Cerita sekolah bercabang dengan lima permainan bonus",
        "start_url": "./", "scope": "./", "display": "fullscreen", "orientation": "landscape",
        "background_color": "#000000", "theme_color": "#000000",
        "icons": [{"src": "icon.svg", "sizes": "any", "type": "image/svg+xml", "purpose": "any"}],
    }
    (out / "manifest.webmanifest").write_text(json.dumps(manifest, indent=1) + "\n", encoding="utf-8")

    files = {name: store(out, name, PLAIN) for name in sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file())
             if name != "index.html"}
    add_preloads(out / "index.html", PAGE_BUNDLE)
    files["index.html"] = store(out, "index.html", PLAIN)
    cached = sorted(n + ".gz" if files[n]["gz"] else n for n in files) + ["build_info.js"]
    info = {"label": a.label, "files": files, "fonts": fonts, "sounds": sounds, "cached": cached,
            "pack": pack, "startPictures": first_pictures, "sheets": sheets, "sheetIndex": SHEET_INDEX}
    # Every file's SHA-256 is in the info, so its digest names this build's whole content.
    info = {"version": hashlib.sha256(json.dumps(info, sort_keys=True).encode()).hexdigest()[:12], **info}
    build_info = ("self.TAVERU_BUILD = " + json.dumps(info, indent=1) + ";\n").encode()
    (out / "build_info.js").write_bytes(build_info)
    write_service_worker(page / "sw.js", out / "sw.js", info, build_info)
    total = sum(v["stored"] for v in files.values())
    print(f"web: {len(files)} files, {total / 1024:.0f} KiB as stored, in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
