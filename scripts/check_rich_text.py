#!/usr/bin/env python3
"""Finds a rich label fed with a player's or a guild's name that was not escaped.

Every LocalizeString label formats its text as rich text, so a name typed by another player
(a nickname, a guild's name, a borrower's name, a private channel's name) must pass through
RichText::Escape before it reaches SetCustomText, SetLocaleKey or SetParam. The check reads each
such call whole (its argument list may span lines) and reports one that names such a field
without an Escape in the same call. A label made plain (rich_text set false in the three lines
before the call) shows any text as typed and needs no escape.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CALL = re.compile(r"\b(SetCustomText|SetLocaleKey|SetParam)\s*\(")
PLAIN = re.compile(r"rich_text\s*=\s*false")
NAME = re.compile(
    r"\b(nickname|guildname|reservedname|channelname)\b|\b(GetGuildName|GuildName|NickName)\s*\("
)


def call_text(source: str, open_at: int) -> str:
    """The argument list of the call whose "(" is at open_at, through its matching ")"."""
    depth = 0
    i = open_at
    in_string = False
    while i < len(source):
        c = source[i]
        if in_string:
            if c == "\\":
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return source[open_at : i + 1]
        i += 1
    return source[open_at:]


def strip_strings(text: str) -> str:
    return re.sub(r'"(\\.|[^"\\])*"', '""', text)


def main() -> int:
    problems = []
    for path in sorted((ROOT / "src").rglob("*.cpp")):
        source = path.read_text(encoding="utf-8")
        for match in CALL.finditer(source):
            args = strip_strings(call_text(source, match.end() - 1))
            line = source.count("\n", 0, match.start()) + 1
            before = "\n".join(source.split("\n")[max(0, line - 4) : line])
            if NAME.search(args) and "Escape(" not in args and PLAIN.search(before) is None:
                problems.append(f"{path.relative_to(ROOT)}:{line}: {match.group(1)}{args}")
    for p in problems:
        print(p)
    if problems:
        print(f"check_rich_text: {len(problems)} rich label(s) fed an unescaped name")
        return 1
    print("check_rich_text: every name reaching a rich label is escaped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
