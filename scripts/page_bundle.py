"""The page's scripts as the site ships them, made with Debian's esbuild: the page's modules
(one graph from boot.js, with the protocol module the program's build writes) as one
minified module, and the runtime's script minified. A browser asks for one file where it
asked for twenty, and reads less of each; the sources stay modules, edited as they are."""
import pathlib
import shutil
import subprocess
import tempfile


def esbuild(args: list) -> str:
    """Runs esbuild and answers what it wrote out; any problem it has stops the build with
    its own words."""
    tool = shutil.which("esbuild")
    if tool is None:
        raise SystemExit("web: esbuild is needed to put the page's scripts together: install esbuild")
    run = subprocess.run([tool, "--log-level=warning", *args], capture_output=True, text=True)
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
        esbuild([str(folder / entry), "--bundle", "--format=esm", "--minify", "--outfile=" + str(target)])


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
    for cut in ("</script", "<!--"):
        if cut in code.lower():
            raise SystemExit(f"web: {source}: holds '{cut}', which the page would not read as script text")
    html.write_text(text.replace(element, "<script>" + code + "</script>", 1), encoding="utf-8")
