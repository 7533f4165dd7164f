#!/usr/bin/env python3
"""Prints the test programs that hold tests a GoogleTest filter can select, one a line.

    scripts/test_programs.py 'SeededRandom.*'      ->  core_tests

Reads the tests' sources instead of the built programs, so that `scripts/dev.sh test-one` builds
only what it runs: every TEST, TEST_F and TEST_P under tests/ gives its full name (a TEST_P's
with each of its instantiations' prefixes), and a source belongs to the program of the deepest
folder a zk_test_module() line of tests/CMakeLists.txt names (tests/fuzz/: fuzz_replay_tests).
The filter's positive patterns are matched as GoogleTest matches them ('*' any text, '?' one
character); its negative patterns are left to the program, so that the list may hold a program
whose tests all end up excluded, never miss one. Exits 1 with nothing printed when no test
matches.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TESTS = ROOT / "tests"
MODULE = re.compile(r"zk_test_module\(\s*(\w+)\s+([\w/]+)")
TEST = re.compile(r"\b(TEST|TEST_F|TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")
INSTANTIATE = re.compile(r"\bINSTANTIATE_TEST_SUITE_P\s*\(\s*(\w+)\s*,\s*(\w+)")


def programs():
    """(folder below tests/, program) pairs, deepest folders first."""
    text = (TESTS / "CMakeLists.txt").read_text(encoding="utf-8")
    found = [(folder.strip("/"), name) for name, folder in MODULE.findall(text)]
    found.append(("fuzz", "fuzz_replay_tests"))
    return sorted(found, key=lambda pair: -pair[0].count("/"))


def program_of(rel, table):
    for folder, name in table:
        if rel.startswith(folder + "/"):
            return name
    return None


def pattern_regex(pattern):
    """GoogleTest's wildcard pattern as a regular expression over a whole name."""
    out = []
    for c in pattern:
        out.append(".*" if c == "*" else "." if c == "?" else re.escape(c))
    return re.compile("".join(out) + r"\Z", re.S)


def test_names(text):
    """The full names of a source's tests: Suite.Name, or Prefix/Suite.Name/ for a TEST_P."""
    prefixes = {}
    for prefix, suite in INSTANTIATE.findall(text):
        prefixes.setdefault(suite, []).append(prefix)
    names = []
    for kind, suite, name in TEST.findall(text):
        if kind == "TEST_P":
            # An instantiation may live in another source of the same program.
            for prefix in prefixes.get(suite, ["*"]):
                names.append(f"{prefix}/{suite}.{name}/")
        else:
            names.append(f"{suite}.{name}")
    return names


def matches(patterns, name):
    if name.endswith("/"):
        # A parameterized test's names go on with its parameter's name.
        return any(p.match(name + "0") or p.pattern.startswith(re.escape(name)) or
                   p.match(name[:-1]) for p in patterns)
    return any(p.match(name) for p in patterns)


def main():
    if len(sys.argv) != 2 or not sys.argv[1]:
        sys.exit("usage: scripts/test_programs.py gtest-filter")
    positive = sys.argv[1].split("-", 1)[0]
    patterns = [pattern_regex(p) for p in (positive or "*").split(":") if p]
    table = programs()
    selected = set()
    for path in sorted(TESTS.rglob("*.cpp")):
        rel = path.relative_to(TESTS).as_posix()
        name = program_of(rel, table)
        if name is None or name in selected:
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        if any(matches(patterns, t) for t in test_names(text)):
            selected.add(name)
    for name in sorted(selected):
        print(name)
    return 0 if selected else 1


if __name__ == "__main__":
    sys.exit(main())
