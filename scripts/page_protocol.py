#!/usr/bin/env python3
"""Writes the constants the program and the page share (platform/web/page_protocol.toml) out
for both sides: engine/layout_size.hpp and platform/web/page_protocol.hpp under --cpp-out,
and the page's module page_protocol.js at --js-out. A table that is not as it should be
stops the build with one line naming the file, the key and what is wrong.

    scripts/page_protocol.py --table platform/web/page_protocol.toml --cpp-out DIR --js-out FILE"""
import argparse
import pathlib
import re
import sys
import tomllib

# The tables and what each must hold: the layout its two sizes, the others any names.
TABLES = {"layout": ("width", "height"), "event": None, "storage": None}
NAME = re.compile(r"[a-z][a-z0-9]*(_[a-z0-9]+)*\Z")
# Each file's second line: where it comes from.
MADE_FROM = "Written by scripts/page_protocol.py from platform/web/page_protocol.toml; edit the table."


class TableError(Exception):
    pass


def read_table(path: pathlib.Path) -> dict:
    """The table, checked: every table there, every value a whole number of its own."""
    try:
        table = tomllib.loads(path.read_text(encoding="utf-8"))
    except (OSError, UnicodeDecodeError, tomllib.TOMLDecodeError) as e:
        raise TableError(f"{path}: {e}") from None
    for name in table:
        if name not in TABLES:
            raise TableError(f"{path}: {name}: not a table of the protocol ({', '.join(TABLES)})")
    for name, keys in TABLES.items():
        entries = table.get(name)
        if not isinstance(entries, dict) or not entries:
            raise TableError(f"{path}: {name}: missing (a table of names and numbers)")
        if keys and set(entries) != set(keys):
            raise TableError(f"{path}: {name}: holds {', '.join(sorted(entries))}; it must hold {', '.join(keys)}")
        seen = {}
        for key, value in entries.items():
            if not NAME.match(key):
                raise TableError(f"{path}: {name}.{key}: not a name (lower-case words joined by _)")
            if type(value) is not int or not 0 <= value < 2**31:
                raise TableError(f"{path}: {name}.{key}: {value!r} is not a whole number from 0")
            if not keys and value in seen:
                raise TableError(f"{path}: {name}.{key}: {value} is {name}.{seen[value]} already")
            seen[value] = key
    return table


def layout_header(table: dict) -> str:
    layout = table["layout"]
    return (f"// The game's layout size in units.\n// {MADE_FROM}\n#pragma once\n\nnamespace taveru {{\n\n"
            f"inline constexpr int layout_width = {layout['width']};\n"
            f"inline constexpr int layout_height = {layout['height']};\n\n}}  // namespace taveru\n")


def protocol_header(table: dict) -> str:
    def enum(type_name: str, entries: dict) -> str:
        rows = "".join(f"  {key} = {value},\n" for key, value in entries.items())
        return f"enum class {type_name} : int {{\n{rows}}};\n"
    return (f"// What the page hands the program and answers it.\n// {MADE_FROM}\n#pragma once\n\n"
            "namespace taveru::web {\n\n"
            "// The kind of an input event from the page (kind, x, y, id).\n" + enum("PageEvent", table["event"]) + "\n"
            "// What the page's local storage answered.\n" + enum("StorageStatus", table["storage"]) + "\n"
            "}  // namespace taveru::web\n")


def protocol_module(table: dict) -> str:
    """Named exports, so that a name the page imports and the table lacks fails as the page
    loads, never as an undefined number handed to the program."""
    lines = ["// What the page hands the program and answers it.", f"// {MADE_FROM}",
             f"export const LAYOUT_WIDTH = {table['layout']['width']};",
             f"export const LAYOUT_HEIGHT = {table['layout']['height']};"]
    for name in ("event", "storage"):
        lines += [f"export const {name.upper()}_{key.upper()} = {value};" for key, value in table[name].items()]
    return "\n".join(lines) + "\n"


def write_if_changed(path: pathlib.Path, text: str) -> None:
    """Leaves a file that says the same alone, so what includes it is not built again."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.is_file() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--table", required=True)
    ap.add_argument("--cpp-out", required=True, help="the folder the two headers go under")
    ap.add_argument("--js-out", required=True, help="the page's module")
    a = ap.parse_args()
    try:
        table = read_table(pathlib.Path(a.table))
    except TableError as e:
        print(f"page protocol: {e}", file=sys.stderr)
        return 1
    cpp = pathlib.Path(a.cpp_out)
    write_if_changed(cpp / "engine" / "layout_size.hpp", layout_header(table))
    write_if_changed(cpp / "platform" / "web" / "page_protocol.hpp", protocol_header(table))
    write_if_changed(pathlib.Path(a.js_out), protocol_module(table))
    return 0


if __name__ == "__main__":
    sys.exit(main())
