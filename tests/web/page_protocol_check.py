#!/usr/bin/env python3
"""The table of what the program and the page share (scripts/page_protocol.py): the real
table writes both sides with the same numbers, and a table that is not as it should be is
refused with one line naming the file, the key and what is wrong. Run by
scripts/web_test.sh; prints each case and exits 1 on any failure.

    python3 tests/web/page_protocol_check.py"""
import pathlib
import re
import subprocess
import sys
import tempfile

repo = pathlib.Path(__file__).resolve().parents[2]
writer = repo / "scripts" / "page_protocol.py"
GOOD = "[layout]\nwidth = 1024\nheight = 680\n[event]\npress = 0\nrelease = 1\n[storage]\nfine = 0\n"
# Tables the writer must refuse, and a word its one line must carry.
BAD = [
    ("a table missing", "[layout]\nwidth = 1\nheight = 1\n[event]\npress = 0\n", "storage: missing"),
    ("a table of its own", GOOD + "[colour]\nred = 1\n", "colour: not a table"),
    ("a key outside the tables", "width = 3\n" + GOOD, "width: not a table"),
    ("two names for one number", GOOD.replace("release = 1", "release = 0"), "event.release: 0 is event.press"),
    ("a number in quotes", GOOD.replace("height = 680", 'height = "680"'), "layout.height"),
    ("a negative number", GOOD.replace("fine = 0", "fine = -1"), "storage.fine"),
    ("a name in capitals", GOOD.replace("press = 0", "Press = 0"), "event.Press: not a name"),
    ("a third size", GOOD.replace("height = 680", "height = 680\ndepth = 2"), "layout: holds depth"),
    ("broken TOML", "[layout\n", "protocol.toml"),
]

failures = 0


def check(ok: bool, what: str) -> None:
    global failures
    print(("ok   " if ok else "FAIL ") + what)
    failures += not ok


def write(table: pathlib.Path, out: pathlib.Path) -> subprocess.CompletedProcess:
    return subprocess.run([sys.executable, str(writer), "--table", str(table), "--cpp-out", str(out),
                           "--js-out", str(out / "page_protocol.js")], capture_output=True, text=True)


with tempfile.TemporaryDirectory() as folder:
    out = pathlib.Path(folder)
    run = write(repo / "platform" / "web" / "page_protocol.toml", out)
    cpp = (out / "engine" / "layout_size.hpp").read_text() + (out / "platform" / "web" / "page_protocol.hpp").read_text()
    js = (out / "page_protocol.js").read_text()
    # Every name and number of each side, as the other side spells it.
    cpp_pairs = {(m[0].upper(), m[1]) for m in re.findall(r"^  (\w+) = (\d+),$", cpp, re.M)}
    cpp_pairs |= {("LAYOUT_" + m[0].upper(), m[1]) for m in re.findall(r"layout_(\w+) = (\d+);", cpp)}
    js_pairs = {(re.sub(r"^(EVENT|STORAGE)_", "", m[0]), m[1]) for m in re.findall(r"export const (\w+) = (\d+);", js)}
    check(run.returncode == 0 and cpp_pairs == js_pairs and ("LAYOUT_WIDTH", "1024") in js_pairs,
          f"the table's {len(js_pairs)} constants are the same on both sides")
    for what, text, word in BAD:
        table = out / "page_protocol.toml"
        table.write_text(text)
        run = write(table, out / "bad")
        line = run.stderr.strip()
        check(run.returncode == 1 and word in line and "\n" not in line and not (out / "bad").exists(), f"{what}: {line}")

sys.exit(1 if failures else 0)
