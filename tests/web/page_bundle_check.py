#!/usr/bin/env python3
"""The page's scripts as the build ships them (scripts/page_bundle.py), on small files: a
bundle holds the modules of its graph and the build's generated module, and runs as they
did; the inlined script takes its element's place; and what would break the page stops
the build with one line naming the file and why.
Run by scripts/web_test.sh; prints each case and exits 1 on any failure.

    python3 tests/web/page_bundle_check.py"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import page_bundle  # noqa: E402

failures = 0


def check(ok: bool, what: str) -> None:
    global failures
    print(("ok   " if ok else "FAIL ") + what)
    failures += not ok


def refusal(run) -> str:
    """The one line a build step stops with, or "" when it does not stop."""
    try:
        run()
    except SystemExit as e:
        return str(e)
    return ""


def write(folder: pathlib.Path, files: dict) -> pathlib.Path:
    folder.mkdir(parents=True, exist_ok=True)
    for name, text in files.items():
        (folder / name).write_text(text, encoding="utf-8")
    return folder


node = shutil.which("node") or shutil.which("nodejs")
with tempfile.TemporaryDirectory() as work:
    work = pathlib.Path(work)
    # A graph of two sources and a generated module; a source outside the graph stays out.
    page = write(work / "page", {
        "boot.js": 'import { twice } from "./maths.js";\nimport { BASE } from "./made.js";\n'
                   'globalThis.answer = twice(BASE);\n',
        "maths.js": "export function twice(longName) { return longName * 2; }\n",
        "elsewhere.js": 'globalThis.answer = "not in the graph";\n',
    })
    made = write(work / "generated", {"made.js": "export const BASE = 21;\n"}) / "made.js"
    bundle = work / "site" / "page.js"
    bundle.parent.mkdir()
    page_bundle.bundle_page(page, "boot.js", [made], bundle)
    code = bundle.read_text(encoding="utf-8")
    ran = subprocess.run([node, "--input-type=module", "-e", code + "\nconsole.log(globalThis.answer);"],
                         capture_output=True, text=True)
    check(ran.stdout.strip() == "42" and "import" not in code and "not in the graph" not in code and "longName" not in code,
          f"the bundle holds its graph and the generated module, minified, and runs as they did ({ran.stdout.strip() or ran.stderr.strip()})")

    # A classic script whose top-level names other scripts use keeps them when minified.
    runtime = write(work / "runtime", {"rt.js": "var Shared = {};\nfunction helper(longArgument) { return longArgument + 1; }\n"})
    page_bundle.minify_script(runtime / "rt.js", work / "site" / "rt.js")
    small = (work / "site" / "rt.js").read_text(encoding="utf-8")
    ran = subprocess.run([node, "-e", small + "\nconsole.log(typeof Shared, helper(1));"], capture_output=True, text=True)
    check(ran.stdout.strip() == "object 2" and "longArgument" not in small,
          f"a minified classic script keeps its top-level names ({ran.stdout.strip() or ran.stderr.strip()})")

    html = write(work / "inline", {"index.html": '<body>\n<script src="first.js"></script>\n</body>\n',
                                   "first.js": '"use strict";\nwindow.first = 1;  // a comment\n'})
    page_bundle.inline_script(html / "index.html", html / "first.js")
    text = (html / "index.html").read_text(encoding="utf-8")
    check('src="first.js"' not in text and "<script>" in text and "window.first=1" in text and "comment" not in text,
          "the inlined script stands minified in its element's place: " + text.replace("\n", " "))
    # A script that names its element's end in a string is written so it does not end it.
    write(html, {"index.html": '<script src="end.js"></script>', "end.js": 'document.write("</script>");\n'})
    page_bundle.inline_script(html / "index.html", html / "end.js")
    text = (html / "index.html").read_text(encoding="utf-8")
    check(text.count("</script") == 1 and text.endswith("</script>"), "a script holding '</script' in a string keeps its element whole: " + text)

    # What must stop the build: the case, how to bring it about, a word the line must carry.
    clash = write(work / "clash", {"boot.js": 'import "./made.js";\n', "made.js": "export const BASE = 1;\n"})
    cases = [
        ("a source named as the generated module", lambda: page_bundle.bundle_page(clash, "boot.js", [made], work / "c.js"), "made.js"),
        ("an import of a module that is not there",
         lambda: page_bundle.bundle_page(write(work / "lost", {"boot.js": 'import "./gone.js";\n'}), "boot.js", [], work / "l.js"), "lost/boot.js"),
        ("a script that would open an HTML comment",
         lambda: page_bundle.inline_script(write(work / "open", {"index.html": '<script src="s.js"></script>',
                                                                 "s.js": 'const mark = "<!--";\n'}) / "index.html", work / "open" / "s.js"), "<!--"),
        ("a page without the script's element",
         lambda: page_bundle.inline_script(write(work / "none", {"index.html": "<body></body>", "s.js": "1;\n"}) / "index.html",
                                           work / "none" / "s.js"), "s.js"),
    ]
    for what, run, word in cases:
        line = refusal(run)
        check(line.startswith("web: ") and word in line and "\n" not in line, f"{what} stops the build: {line!r}")

sys.exit(1 if failures else 0)
