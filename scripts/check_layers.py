#!/usr/bin/env python3
"""Fails when a file includes a header of a higher layer.

The layers are the folders listed, lowest first, in the "Layers" block of docs/ARCHITECTURE.md.
A file under src/<folder>/ or tests/<folder>/ belongs to the deepest listed folder that holds it;
it may include headers of its own layer and of the layers listed before it. Every folder under
src/ that holds code must be listed. Prints each offending include as file:line and exits 1.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
CODE = {".h", ".hpp", ".cpp", ".cc"}


def layers():
    text = (ROOT / "docs" / "ARCHITECTURE.md").read_text(encoding="utf-8")
    block = re.search(r"<!-- layers -->\s*```\n(.*?)```", text, re.S)
    if not block:
        sys.exit("check_layers: docs/ARCHITECTURE.md has no layers block")
    order = []
    for line in block.group(1).splitlines():
        if line.startswith("src/"):  # continuation lines of a description are indented
            folder = line.split()[0]
            order.append(folder.removeprefix("src/").strip("/"))
    return order


def layer_of(rel, order):
    """The rank of the deepest listed folder holding rel (a path below src/), or None."""
    best = None
    for rank, folder in enumerate(order):
        if rel == folder or rel.startswith(folder + "/"):
            if best is None or len(folder) > len(order[best]):
                best = rank
    return best


def main():
    order = layers()
    problems = []
    for top in ("src", "tests"):
        for path in sorted((ROOT / top).rglob("*")):
            if path.suffix not in CODE or not path.is_file():
                continue
            rel = path.relative_to(ROOT / top).as_posix()
            own = layer_of(rel, order)
            if own is None:
                if top == "src":
                    problems.append(f"{top}/{rel}: its folder is not a layer of docs/ARCHITECTURE.md")
                continue  # shared test support
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                m = INCLUDE.match(line)
                if not m or not (ROOT / "src" / m.group(1)).is_file():
                    continue
                target = layer_of(m.group(1), order)
                if target is not None and target > own:
                    problems.append(f"{top}/{rel}:{number}: includes {m.group(1)} of the higher layer "
                                    f"{order[target]}/ (from {order[own]}/)")
    for p in problems:
        print(p)
    if problems:
        print(f"check_layers: {len(problems)} include(s) against the layer order")
        return 1
    print(f"check_layers: {len(order)} layers, no include against the order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
