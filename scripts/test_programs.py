#!/usr/bin/env python3
"""Prints the test programs that hold tests a GoogleTest filter can select, one a line.

    scripts/test_programs.py 'SeededRandom.*'      ->  core_tests

Reads the tests' sources instead of the built programs, so that `scripts/dev.sh test-one` builds
only what it runs: every TEST, TEST_F and TEST_P under tests/ gives its full name (a TEST_P's
with each of its instantiations' prefixes; in a macro's body, a suite or test name made of the
macro's parameters stands for any name: `TEST_F(CallWalk, A##_##S)` is CallWalk.*), and a
source or header belongs to the program of the deepest folder a zk_test_module() line of
tests/CMakeLists.txt names (tests/fuzz/: fuzz_replay_tests).
The filter's positive patterns are matched as GoogleTest matches them ('*' any text, '?' one
character); its negative patterns are left to the program, so that the list may hold a program
whose tests all end up excluded, never miss one. Exits 1 with nothing printed when no test
matches.

    scripts/test_programs.py --check build-sanitize/tests

checks the reading against the built programs: every test each lists must be found in its own
sources (the test command runs it after the build). Exits 1 naming each test it missed.
"""
import os
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TESTS = ROOT / "tests"
MODULE = re.compile(r"zk_test_module\(\s*(\w+)\s+([\w/]+)")
TEST = re.compile(r"\b(TEST|TEST_F|TEST_P)\s*\(\s*([\w#]+)\s*,\s*([\w#]+)\s*\)")
DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)\(([^)]*)\)((?:[^\n]*\\\n)*[^\n]*)", re.M)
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


def macro_spans(text):
    """(start, end, name, parameters in order) of each function-like macro's definition."""
    spans = []
    for m in DEFINE.finditer(text):
        params = [p.strip() for p in m.group(2).split(",") if p.strip()]
        spans.append((m.start(), m.end(), m.group(1), params))
    return spans


def test_names(text, suite_macros):
    """The full names of a source's tests: Suite.Name, Prefix/Suite.Name/ for a TEST_P, and a
    (suite, None) for a test whose name a macro's parameters make (any name; a suite made of
    them is None too). A macro whose suite is its parameter is noted in suite_macros (its name:
    the parameter's position and the test's name)."""
    prefixes = {}
    for prefix, suite in INSTANTIATE.findall(text):
        prefixes.setdefault(suite, []).append(prefix)
    spans = macro_spans(text)
    names = []
    for m in TEST.finditer(text):
        kind, suite, name = m.groups()
        macro = next((span for span in spans if span[0] <= m.start() < span[1]), None)
        if macro is not None:
            params = macro[3]
            made = lambda part: "#" in part or part in params
            if suite in params and not made(name):
                # Named where the macro is used: ZK_ROWS_TEST_EVERY_TABLE(HeroTablesTest, ...).
                suite_macros[macro[2]] = (params.index(suite), name)
                continue
            suite = None if made(suite) else suite
            name = None if made(name) else name
            if suite is None or name is None:
                names.append((suite, name))
                continue
        if kind == "TEST_P":
            # An instantiation may live in another source of the same program.
            for prefix in prefixes.get(suite, ["*"]):
                names.append(f"{prefix}/{suite}.{name}/")
        else:
            names.append(f"{suite}.{name}")
    return names


def macro_uses(text, suite_macros):
    """The tests that uses of the suite-naming macros define in a source."""
    names = []
    for macro, (index, name) in suite_macros.items():
        for m in re.finditer(r"\b" + macro + r"\s*\(([^()]*)", text):
            args = [a.strip() for a in m.group(1).split(",")]
            if index < len(args) and re.fullmatch(r"\w+", args[index]):
                names.append(f"{args[index]}.{name}")
            else:
                names.append((None, None))
    return names


def matches(patterns, name):
    if isinstance(name, tuple):
        # A macro's test: its suite known or not, its name not.
        suite, _ = name
        if suite is None:
            return True
        for p, text in patterns:
            if "." in text:
                if pattern_regex(text.split(".", 1)[0]).match(suite):
                    return True
            elif "*" in text or text.startswith(suite + "."):
                return True
        return False
    if name.endswith("/"):
        # A parameterized test's names go on with its parameter's name.
        return any(p.match(name + "0") or p.pattern.startswith(re.escape(name)) or
                   p.match(name[:-1]) for p, _ in patterns)
    return any(p.match(name) for p, _ in patterns)


def tests_by_program():
    """Each program's tests as test_names gives them, from the sources of its folders."""
    table = programs()
    sources = []
    for path in sorted(p for p in TESTS.rglob("*") if p.suffix in (".cpp", ".h")):
        rel = path.relative_to(TESTS).as_posix()
        sources.append((program_of(rel, table), path.read_text(encoding="utf-8", errors="replace")))
    suite_macros = {}
    found = [(name, test_names(text, suite_macros)) for name, text in sources]
    tests = {name: [] for _, name in table}
    for (name, names), (_, text) in zip(found, sources):
        if name is not None:
            tests[name] += names + macro_uses(text, suite_macros)
    return tests


def listed_tests(program):
    """The full names a built program lists (--gtest_list_tests)."""
    out = subprocess.run([str(program), "--gtest_list_tests"], capture_output=True, text=True,
                         env={**os.environ, "LC_ALL": "C"}, check=True).stdout
    names, suite = [], None
    for line in out.splitlines():
        if not line.strip() or line.startswith("Running main()"):
            continue
        if line.startswith(" "):
            names.append(suite + line.split()[0])
        else:
            suite = line.split()[0]
    return names


def check(folder):
    """Every test a built program of folder lists is one this script finds in that program's
    sources: the check that the one-test loop builds the right program for any test."""
    problems = total = programs_seen = 0
    for name, tests in sorted(tests_by_program().items()):
        exe = next((p for p in pathlib.Path(folder).rglob(name) if p.is_file()), None)
        if exe is None:
            print(f"test_programs: {name} is not built under {folder}", file=sys.stderr)
            problems += 1
            continue
        listed = listed_tests(exe)
        exact = {n for n in tests if isinstance(n, str)}
        missed = [t for t in listed if t not in exact and
                  not any(matches([(pattern_regex(t), t)], n) for n in tests)]
        for t in missed:
            print(f"test_programs: {name} holds {t}, which its sources do not show", file=sys.stderr)
        problems += len(missed)
        total += len(listed)
        programs_seen += 1
    if not problems:
        print(f"test_programs: the {total} tests of {programs_seen} programs are found in their sources")
    return 1 if problems else 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        return check(sys.argv[2])
    if len(sys.argv) != 2 or not sys.argv[1]:
        sys.exit("usage: scripts/test_programs.py gtest-filter | --check BUILT_TESTS_FOLDER")
    positive = sys.argv[1].split("-", 1)[0]
    patterns = [(pattern_regex(p), p) for p in (positive or "*").split(":") if p]
    selected = {name for name, tests in tests_by_program().items()
                if any(matches(patterns, t) for t in tests)}
    for name in sorted(selected):
        print(name)
    return 0 if selected else 1


if __name__ == "__main__":
    sys.exit(main())
