"""The page's scripts as the site ships them, made with Debian's esbuild: the page's modules
(one graph from boot.js, with the protocol module the program's build writes) as one
minified module, and the runtime's script minified. A browser asks for one file where it
asked for twenty, and reads less of each; the sources stay modules, edited as they are."""
import pathlib
import shutil
import subprocess
import tempfile


def esbuild(args: list, cwd: pathlib.Path | None = None) -> str:
    """Runs esbuild (in `cwd`) and answers what it wrote out; any problem it has stops the
    build with its own words."""
    tool = shutil.which("esbuild")
    if tool is None:
        raise SystemExit("web: esbuild is needed to put the page's scripts together: install esbuild")
    run = subprocess.run([tool, "--log-level=warning", *args], capture_output=True, text=True, cwd=cwd)
    if run.stderr.strip():
        print(run.stderr.strip())
    if run.returncode != 0:
        raise SystemExit(f"web: esbuild failed ({run.returncode}) on {' '.join(args)}")
    return run.stdout


def bundle_page(page: pathlib.Path, entry: str, generated: list, target: pathlib.Path) -> None:
    """`entry` of the page folder and every module it imports, with the build's `generated`
    modules beside them as if they were sources, as one minified module at `target`."""
    with tempfile.TemporaryDirectory(prefix="taveru-page-") as staging:
        folder = pathlib.Path(staging)
        for source in page.glob("*.js"):
            shutil.copy(source, folder / source.name)
        for module in generated:
            if (folder / module.name).exists():
                raise SystemExit(f"web: {page / module.name}: the name of a module the build writes; rename it")
            shutil.copy(module, folder / module.name)
        # Run from the copies' folder, so what esbuild says names the page's files alone.
        try:
            esbuild([entry, "--bundle", "--format=esm", "--minify", "--outfile=" + str(target.resolve())], cwd=folder)
        except SystemExit:
            raise SystemExit(f"web: esbuild could not put {page / entry} and its imports together (its words above)")


def minify_script(source: pathlib.Path, target: pathlib.Path) -> None:
    """A classic script minified: its top-level names stay, as other scripts use them."""
    esbuild([str(source), "--minify", "--outfile=" + str(target)])


def inline_script(html: pathlib.Path, source: pathlib.Path) -> None:
    """The page's element that loads the classic script `source` holds it instead, minified:
    one request less before the page can run, for a script the page runs first anyway."""
    element = f'<script src="{source.name}"></script>'
    text = html.read_text(encoding="utf-8")
    if text.count(element) != 1:
        raise SystemExit(f"web: {html.name} must load {source.name} once, as {element}")
    code = esbuild([str(source), "--minify"]).strip()
    # esbuild writes "</script" in a string as "<\/script"; an HTML comment's start it leaves.
    if "<!--" in code:
        raise SystemExit(f"web: {source}: holds '<!--', which the page would not read as script text")
    html.write_text(text.replace(element, "<script>" + code + "</script>", 1), encoding="utf-8")
