#!/usr/bin/env python3
"""Fails when a class, struct, union or enum is defined twice in one namespace across src/.

Two definitions of one name in one namespace link into one program as two different classes: the
one-definition rule is broken without a diagnostic, and whatever the two share by name (a
template's static member such as SingletonData<T>'s instance, a type's name string) is taken by
one of them for both.

Each file is read as tokens, without comments, strings and preprocessor lines, and its braces are
followed to know where a definition stands. A definition counts when every scope around it is a
named namespace (`namespace A::B {`, nested ones, `extern "C" {`); one in an anonymous namespace,
in a function body or in another class is local and may repeat. Forward declarations
(`class X;`), `friend class X;`, elaborated types (`struct stat st{};`) and specialisations
(`template <> struct hash<X>`, `struct S<T*>`) are not definitions. An out-of-line definition of a
nested class (`class Outer::Inner {`) counts under its qualified name.

Macros that define classes count at their invocations: a `#define` whose body defines a class,
struct, union or enum named by its parameters (`class Name : ...{`, `struct TableData_##Lower {`,
`enum class Name : Underlying {`), directly or through another such macro, is a generator, and
each invocation of it with plain names defines the names it builds. A generator invoked only
through a list macro (`LIST(GENERATOR)`) is not followed.

Prints each repeat as file:line and the file:line of the first definition, and exits 1.
"""
import bisect
import pathlib
import re
import sys
from collections import defaultdict

ROOT = pathlib.Path(__file__).resolve().parent.parent
CODE = {".h", ".hpp", ".cpp", ".cc"}
CLASS_KEYS = {"class", "struct", "union", "enum"}

# One scan over a file: comments, preprocessor lines (with their continuations), strings and
# characters are taken out as a whole; what is left is cut into names, numbers and punctuation.
TOKEN = re.compile(
    r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<directive>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<raw>\bR"(?P<delim>[^(\s"\\]{0,16})\(.*?\)(?P=delim)")
  | (?P<string>"(?:\\.|[^"\\\n])*")
  | (?P<char>'(?:\\.|[^'\\\n])')
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<number>\d[\w.']*)
  | (?P<punct>::|\#\#|->|[{}()\[\];:<>,=\#*&])
  | (?P<other>\S)
    """,
    re.S | re.M | re.X,
)
DEFINE = re.compile(r"\#\s*define\s+(\w+)(\(([^)]*)\))?(.*)", re.S)


def tokenize(text):
    """The file's tokens as (text, offset), and its #define directives as (text, offset)."""
    tokens, directives = [], []
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind in ("comment", "other"):
            continue
        if kind == "directive":
            directives.append((m.group(), m.start()))
        elif kind in ("raw", "string", "char"):
            tokens.append(('""', m.start()))
        else:
            tokens.append((m.group(), m.start()))
    return tokens, directives


def balanced(tokens, i, open_, close):
    """The index after the group that opens at tokens[i] (tokens[i] is `open_`)."""
    depth = 0
    while i < len(tokens):
        t = tokens[i][0]
        if t == open_:
            depth += 1
        elif t == close:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def split_args(tokens, i):
    """The arguments of the call whose `(` is tokens[i], as token lists, and the index after it."""
    end = balanced(tokens, i, "(", ")")
    args, current, depth = [], [], 0
    for t, _ in tokens[i + 1:end - 1]:
        if t in "([{":
            depth += 1
        elif t in ")]}":
            depth -= 1
        if t == "," and depth == 0:
            args.append(current)
            current = []
        else:
            current.append(t)
    args.append(current)
    return args, end


def skip_attributes(tokens, i):
    """The index after any `[[...]]` and `alignas(...)` at tokens[i]."""
    while i < len(tokens):
        if tokens[i][0] == "[" and i + 1 < len(tokens) and tokens[i + 1][0] == "[":
            i = balanced(tokens, i, "[", "]")
        elif tokens[i][0] == "alignas" and i + 1 < len(tokens) and tokens[i + 1][0] == "(":
            i = balanced(tokens, i + 1, "(", ")")
        else:
            return i
    return i


def class_head(tokens):
    """(keyword, name, index of the keyword) when the tokens before a `{` open a class, struct,
    union or enum definition with a name; else None. A specialisation gives None."""
    i = 0
    while i + 1 < len(tokens) and tokens[i][0] == "template" and tokens[i + 1][0] == "<":
        depth, i = 0, i + 1
        while i < len(tokens):
            t = tokens[i][0]
            if t == "(":
                i = balanced(tokens, i, "(", ")")
                continue
            depth += (t == "<") - (t == ">")
            i += 1
            if depth == 0:
                break
    if i < len(tokens) and tokens[i][0] == "typedef":
        i += 1
    # The first class keyword outside parentheses and brackets: what is before it may be a macro
    # invocation without a semicolon.
    depth = 0
    while i < len(tokens):
        t = tokens[i][0]
        if t in "([":
            depth += 1
        elif t in ")]":
            depth -= 1
        elif depth == 0 and t in CLASS_KEYS:
            break
        i += 1
    else:
        return None
    start, keyword = i, tokens[i][0]
    i += 1
    if keyword == "enum" and i < len(tokens) and tokens[i][0] in ("class", "struct"):
        i += 1
    i = skip_attributes(tokens, i)
    name = []
    if i < len(tokens) and tokens[i][0] == "::":
        i += 1
    while i < len(tokens) and re.fullmatch(r"[A-Za-z_]\w*", tokens[i][0]) and tokens[i][0] != "final":
        name.append(tokens[i][0])
        i += 1
        if i < len(tokens) and tokens[i][0] == "::":
            i += 1
        else:
            break
    if not name:
        return None  # an anonymous class or enum
    if i < len(tokens) and tokens[i][0] == "final":
        i += 1
    if i == len(tokens) or tokens[i][0] == ":":
        return keyword, "::".join(name), start
    return None  # `<` of a specialisation, or a name after the type: an elaborated type


# ---- Generator macros ---------------------------------------------------------------------------

def name_pieces(tokens, params):
    """The pieces of a name written `A ## B ## ...` in a macro body: ("param", index) or
    ("text", text); None when a piece is neither a name nor a number."""
    pieces = []
    for k, t in enumerate(tokens):
        if k % 2 == 1:
            if t != "##":
                return None
            continue
        if t in params:
            pieces.append(("param", params.index(t)))
        elif re.fullmatch(r"\w+", t):
            pieces.append(("text", t))
        else:
            return None
    return pieces or None


def substitute(pieces, args, params):
    """A generator's name pieces with the arguments of a call inside another macro's body, as
    that macro's pieces; None when an argument is not a plain name."""
    out = []
    for kind, value in pieces:
        if kind == "text":
            out.append((kind, value))
            continue
        if value >= len(args):
            return None
        inner = name_pieces(args[value], params)
        if inner is None:
            return None
        out.extend(inner)
    return out


def read_generators(files):
    """The macros that define classes: name -> list of (keyword, name pieces)."""
    macros = {}
    for path, directives in files:
        for text, _ in directives:
            m = DEFINE.match(text.replace("\\\n", " ").strip())
            if not m or m.group(2) is None:
                continue
            params = [p.strip() for p in m.group(3).split(",") if p.strip()]
            body, _ = tokenize(m.group(4))
            macros[m.group(1)] = (params, body)

    generators = {}
    for name, (params, body) in macros.items():
        found = []
        for i, (t, _) in enumerate(body):
            if t not in CLASS_KEYS or (i > 0 and body[i - 1][0] in ("enum", "friend")):
                continue
            j = i + 1
            if t == "enum" and j < len(body) and body[j][0] in ("class", "struct"):
                j += 1
            k = j
            while k < len(body) and (body[k][0] == "##" or re.fullmatch(r"\w+", body[k][0])) \
                    and body[k][0] != "final":
                k += 1
            rest = k + (k < len(body) and body[k][0] == "final")
            if rest < len(body) and body[rest][0] in ("{", ":"):
                pieces = name_pieces([x for x, _ in body[j:k]], params)
                if pieces and any(kind == "param" for kind, _ in pieces):
                    found.append((t, pieces))
        if found:
            generators[name] = found

    # A macro that invokes a generator with its own parameters is one too.
    changed = True
    while changed:
        changed = False
        for name, (params, body) in macros.items():
            found = list(generators.get(name, []))
            for i, (t, _) in enumerate(body):
                if t in generators and t != name and i + 1 < len(body) and body[i + 1][0] == "(":
                    args, _ = split_args(body, i + 1)
                    for keyword, pieces in generators[t]:
                        mine = substitute(pieces, args, params)
                        if mine and (keyword, mine) not in found:
                            found.append((keyword, mine))
            if len(found) != len(generators.get(name, [])):
                generators[name] = found
                changed = True
    return generators


# ---- Definitions --------------------------------------------------------------------------------

def definitions(tokens, generators):
    """The definitions at namespace scope: (namespace, name, keyword, offset in the file)."""
    out = []
    scopes = []  # ("ns", name), ("open", None) for extern "C", or ("local", None)
    pending = []

    def at_namespace_scope():
        return all(kind != "local" for kind, _ in scopes)

    def namespace():
        return "::".join(name for kind, name in scopes if kind == "ns")

    i = 0
    while i < len(tokens):
        t = tokens[i][0]
        if t in generators and i + 1 < len(tokens) and tokens[i + 1][0] == "(" and at_namespace_scope():
            args, end = split_args(tokens, i + 1)
            for keyword, pieces in generators[t]:
                parts = []
                for kind, value in pieces:
                    if kind == "text":
                        parts.append(value)
                    elif value < len(args) and len(args[value]) == 1 and re.fullmatch(r"\w+", args[value][0]):
                        parts.append(args[value][0])
                    else:
                        break
                else:
                    out.append((namespace(), "".join(parts), keyword, tokens[i][1]))
            pending = []
            i = end
            continue
        if t == "{":
            names = [x for x, _ in pending]
            if names[:1] == ["inline"]:
                names = names[1:]
            if names[:1] == ["namespace"]:
                parts = [n for n in names[1:] if n not in ("::", "inline")]
                if parts:
                    scopes.append(("ns", "::".join(parts)))
                else:
                    scopes.append(("local", None))  # anonymous: its classes are the file's own
            elif names[:2] == ["extern", '""']:
                scopes.append(("open", None))
            else:
                head = class_head(pending)
                if head and at_namespace_scope():
                    keyword, name, start = head
                    out.append((namespace(), name, keyword, pending[start][1]))
                scopes.append(("local", None))
            pending = []
        elif t == "}":
            if scopes:
                scopes.pop()
            pending = []
        elif t == ";":
            pending = []
        else:
            pending.append(tokens[i])
        i += 1
    return out


def main():
    files = []
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix in CODE and path.is_file():
            text = path.read_text(encoding="utf-8", errors="replace")
            tokens, directives = tokenize(text)
            files.append((path, text, tokens, directives))
    generators = read_generators([(p, d) for p, _, _, d in files])

    seen = defaultdict(list)  # (namespace, name) -> [(where, keyword)]
    for path, text, tokens, _ in files:
        lines = [m.start() for m in re.finditer("\n", text)]
        rel = path.relative_to(ROOT).as_posix()
        for ns, name, keyword, offset in definitions(tokens, generators):
            line = bisect.bisect_left(lines, offset) + 1
            seen[(ns, name)].append((f"{rel}:{line}", keyword))

    problems = 0
    for (ns, name), places in sorted(seen.items()):
        qualified = f"{ns}::{name}" if ns else name
        for where, keyword in places[1:]:
            print(f"{where}: {keyword} {qualified} is defined again (first at {places[0][0]})")
            problems += 1
    if problems:
        print(f"check_definitions: {problems} name(s) defined twice in one namespace")
        return 1
    print(f"check_definitions: {len(seen)} classes, structs, unions and enums in {len(files)} files, "
          f"each defined once")
    return 0


if __name__ == "__main__":
    sys.exit(main())
