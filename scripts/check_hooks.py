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
# A slot held as a plain std::function: an inline or static variable, a function's static, an
# extern declaration; and the same through a name that stands for a std::function type.
PLAIN = re.compile(r"\b(?:inline|static|extern)\s+(?:inline\s+)?std::function\s*<")
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*std::function\s*<")
# engine::Hook<...> Name{"Scope::Name" or engine::HookSlot<...> Name{"Scope::Name"
DECLARED = re.compile(r"engine::Hook(?:Slot)?\s*<(?:[^;{}]|\{[^{}]*\})*?>\s*(?:[\w:]+::)?(\w+)\s*\{\s*\"([^\"]+)\"")


def blank(match):
    return re.sub(r"[^\n]", " ", match.group())


def closing(code, at):
    """The index after the '>' that closes the '<' at `at`."""
    depth = 0
    for i in range(at, len(code)):
        c = code[i]
        if c in "<(":
            depth += 1
        elif c == ")" or (c == ">" and code[i - 1] != "-"):
            depth -= 1
        if depth == 0:
            return i + 1
    return len(code)


def main():
    files = []
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in CODE or not path.is_file():
            continue
        rel = path.relative_to(ROOT).as_posix()
        if rel.startswith("src/engine/"):
            continue
        files.append((path, rel, COMMENT.sub(blank, path.read_text(encoding="utf-8"))))
    aliases = sorted({m.group(1) for _, _, code in files for m in ALIAS.finditer(code)})
    by_alias = re.compile(r"\b(?:inline|static|extern)\s+(?:inline\s+)?(?:[\w:]+::)?(?:"
                          + "|".join(aliases) + r")\s+\w+\s*[;={]") if aliases else None
    faults = []
    for path, rel, code in files:
        for m in PLAIN.finditer(code):
            # A function returning a std::function is no slot: a variable's name is followed by
            # ';', '=' or '{'.
            if not re.match(r"\s*\w+\s*[;={]", code[closing(code, m.end() - 1):]):
                continue
            line = code.count("\n", 0, m.start()) + 1
            faults.append(f"{rel}:{line}: a hook declared as a plain std::function; use engine::Hook")
        for m in by_alias.finditer(code) if by_alias else ():
            line = code.count("\n", 0, m.start()) + 1
            faults.append(f"{rel}:{line}: a hook declared through a std::function alias; use engine::Hook")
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
