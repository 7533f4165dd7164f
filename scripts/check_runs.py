#!/usr/bin/env python3
"""Checks the client's own runs (scripts/dev.sh runs) against their pinned results.

    scripts/check_runs.py PINNED RUNS_DIR

PINNED (tests/boot/client_runs_pinned.txt) holds a section per run, named as its log: `[main]`
reads RUNS_DIR/main.log and the exit code in RUNS_DIR/main.rc. In a section:
    exit N                 the exit code the run ends with
    step NAME = DETAIL     a step line of that name (`  NAME  frame F  T ms  DETAIL`, as the
                           client prints its roads' steps) whose detail begins with a match of
                           DETAIL, a regular expression
    line TEXT              a line that begins with TEXT (leading spaces aside)
Blank lines and lines starting with `#` are comments. A run passes when its exit code and every
pinned line hold; the script prints a line per run, what failed with the end of its log, and
exits 1 when any run failed.
"""

import os
import re
import sys

# A step line of the client's roads: the step's name, its frame, its milliseconds, its detail.
STEP_LINE = re.compile(r"^  (\S.*?)\s+frame\s+\d+\s+-?[\d.]+ ms(?:  (.*))?$")


def read_pins(path):
    """The runs in file order: name, exit code, and the pins as (line number, kind, key, text)."""
    runs = []
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            section = re.fullmatch(r"\[([A-Za-z0-9_-]+)\]", line)
            if section:
                current = {"name": section.group(1), "exit": 0, "pins": []}
                runs.append(current)
                continue
            if current is None:
                raise ValueError(f"{path}:{number}: a pinned line before any [run]")
            if m := re.fullmatch(r"exit (\d+)", line):
                current["exit"] = int(m.group(1))
            elif m := re.fullmatch(r"step (.+?) = (.+)", line):
                try:
                    pattern = re.compile(m.group(2))
                except re.error as e:
                    raise ValueError(f"{path}:{number}: not a regular expression: {e}") from e
                current["pins"].append((number, "step", m.group(1), pattern))
            elif m := re.fullmatch(r"line (.+)", line):
                current["pins"].append((number, "line", "", m.group(1)))
            else:
                raise ValueError(f"{path}:{number}: neither exit, step nor line: {line}")
    return runs


def holds(pin, lines, steps):
    _, kind, key, text = pin
    if kind == "step":
        return any(name == key and text.match(detail) for name, detail in steps)
    return any(l.lstrip().startswith(text) for l in lines)


def check(run, folder):
    """The faults of one run (empty when it passed) and its log's lines."""
    log_path = os.path.join(folder, run["name"] + ".log")
    rc_path = os.path.join(folder, run["name"] + ".rc")
    if not os.path.exists(log_path) or not os.path.exists(rc_path):
        return [f"no log or exit code in {folder}: the run did not happen"], []
    with open(log_path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    with open(rc_path, encoding="utf-8") as f:
        rc_text = f.read().strip()
    steps = []
    for l in lines:
        if m := STEP_LINE.match(l):
            steps.append((m.group(1), m.group(2) or ""))
    faults = []
    if not rc_text.isdigit() or int(rc_text) != run["exit"]:
        faults.append(f"exit {rc_text or '?'}, pinned {run['exit']}")
    for pin in run["pins"]:
        if not holds(pin, lines, steps):
            number, kind, key, text = pin
            found = [d for n, d in steps if n == key]
            seen = f" (the run printed: {' | '.join(found)})" if found else ""
            what = f"step {key} = {text.pattern}" if kind == "step" else f"line {text}"
            faults.append(f"pinned line {number} does not hold: {what}{seen}")
    return faults, lines


def main(argv):
    if len(argv) != 3:
        print("usage: scripts/check_runs.py PINNED RUNS_DIR", file=sys.stderr)
        return 2
    try:
        runs = read_pins(argv[1])
    except (OSError, ValueError) as e:
        print(f"check_runs: {e}", file=sys.stderr)
        return 2
    failed = 0
    for run in runs:
        faults, lines = check(run, argv[2])
        if not faults:
            print(f"run {run['name']}: passed (exit {run['exit']}, {len(run['pins'])} pinned lines)")
            continue
        failed += 1
        print(f"run {run['name']}: FAILED")
        for fault in faults:
            print(f"  {fault}")
        if lines:
            print(f"  the end of {os.path.join(argv[2], run['name'] + '.log')}:")
            for l in lines[-25:]:
                print(f"    {l}")
    print(f"client runs: {len(runs) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
