#!/usr/bin/env python3
"""Fails when a hook of src/ is declared outside the hook form, or under a name not its own.

A hook is a slot that a lower layer reads and a higher one installs. The hook form
(`engine::Hook<Sig>`, `engine::HookSlot<T>`, src/engine/core/hook.h) records it in the registry
that the census lists, so a slot declared as a plain `inline std::function` variable (at namespace
scope or as a static member) would be a hook the census cannot see. The name a hook of a header
is given, "Scope::Name", ends in the variable's own name, so that the census's lines lead to the
code; a source's private slot behind a setter is named for what its setter installs.

Prints each fault as file:line and exits 1.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CODE = {".h", ".hpp", ".cpp", ".cc"}

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
PLAIN = re.compile(r"\binline\s+std::function\s*<")
# engine::Hook<...> Name{"Scope::Name" or engine::HookSlot<...> Name{"Scope::Name"
DECLARED = re.compile(r"engine::Hook(?:Slot)?\s*<(?:[^;{}]|\{[^{}]*\})*?>\s*(?:[\w:]+::)?(\w+)\s*\{\s*\"([^\"]+)\"")


def blank(match):
    return re.sub(r"[^\n]", " ", match.group())


def main():
    faults = []
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in CODE or not path.is_file():
            continue
        rel = path.relative_to(ROOT).as_posix()
        if rel.startswith("src/engine/"):
            continue
        code = COMMENT.sub(blank, path.read_text(encoding="utf-8"))
        for m in PLAIN.finditer(code):
            line = code.count("\n", 0, m.start()) + 1
            faults.append(f"{rel}:{line}: a hook declared as a plain std::function; use engine::Hook")
        for m in DECLARED.finditer(code) if path.suffix in {".h", ".hpp"} else ():
            variable, name = m.group(1), m.group(2)
            if name != variable and not name.endswith("::" + variable):
                line = code.count("\n", 0, m.start()) + 1
                faults.append(f"{rel}:{line}: the hook {variable} is registered as \"{name}\"")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
