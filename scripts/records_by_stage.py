#!/usr/bin/env python3
"""Derives, from the sources, which component records each stage of a
design run writes and reads, and prints it as the table of the section
"Component records by stage" of docs/architecture.md.

A layout header is a header of src/ that names the words of a stored
record: a `*_record.h` or `*_words.h` header, or one that holds its
layout's offsetof static_asserts, that defines a namespace of word names
(`inline constexpr int NAME = ...`), or a namespace of word names in
another header whose comment above it names it the words of a record. A
source file uses a record when it names one of those words
(`xfl::THICKNESS`, or the bare name after `using namespace xfl`). It writes
the record when it assigns to a word it names (`W(xfl::THICKNESS) = t`,
`+=`, `++`) or passes the name to a put, set or store routine; any other
use of the name reads it. The stage of a file is that of its folder
(STAGES below, in the order a run takes them); a folder of src/ missing
from STAGES is an error, so a new room must be placed in the run.

With --check DOC the table between the markers of DOC must be the one
derived here (a test holds docs/architecture.md to it), and the table of
the section "The rooms" of DOC must have one row for each folder of src/
that holds sources and none for a folder that is not there; with --write
DOC the records table is replaced there. Without either the table is
printed.
"""
import argparse
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
BEGIN = "<!-- records-by-stage: begin (scripts/records_by_stage.py --write) -->"
END = "<!-- records-by-stage: end -->"

# Each folder of src/ in the stage of the run its files serve, in run order.
STAGES = [
    ("export", ["entry"]),
    ("set-up", ["run", "input", "util", "data"]),
    ("calculation", ["material", "parts/shells", "parts/flanges", "parts/bundle",
                     "parts/tubesheets", "parts/expansion", "parts/nozzles", "parts/assembly"]),
    ("report", ["reports/pressure", "reports/flanges", "reports/tubesheets", "reports/nozzles",
                "reports/supports", "reports/loads", "reports/summaries", "reports/page",
                "reports", "output", "output/render"]),
    ("results", ["host"]),
]

WORD_RE = re.compile(r"inline\s+constexpr\s+(?:int|int64_t|long)\s+([A-Z][A-Z0-9_]*)\s*=")
NS_OPEN_RE = re.compile(r"^namespace\s+([\w:]+)\s*\{", re.M)
USING_RE = re.compile(r"using\s+namespace\s+(?:hx::)?(\w+)\s*;")
EXPLAIN = False
WRITER_RE = re.compile(r"(?:^|_)(?:put|set|store|write)\w*$", re.I)


def strip(text):
    """The text with comments and string literals blanked (lines kept)."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def block_end(text, brace):
    depth = 0
    for j in range(brace, len(text)):
        if text[j] == "{":
            depth += 1
        elif text[j] == "}":
            depth -= 1
            if depth == 0:
                return j
    return len(text)


def comment_above(raw, at):
    """The comment lines right above the line holding index `at`."""
    lines = raw[:at].split("\n")[:-1]
    got = []
    for line in reversed(lines):
        s = line.strip()
        if s.startswith("//"):
            got.append(s)
        elif s == "" and not got:
            continue
        else:
            break
    return " ".join(reversed(got))


def layouts(files, raws):
    """{namespace: (header, set of word names, set of layout structs)} of
    the layout headers; a layout struct is one whose members the header
    holds to their words by offsetof."""
    found = {}
    for path, text in files.items():
        if not path.endswith(".h"):
            continue
        name = os.path.basename(path)
        whole = name.endswith(("_record.h", "_words.h")) or "offsetof" in text
        for m in NS_OPEN_RE.finditer(text):
            ns = m.group(1).split("::")[-1]
            if ns == "hx":
                continue
            end = block_end(text, m.end() - 1)
            words = set(WORD_RE.findall(text[m.end():end]))
            if not words:
                continue
            about = comment_above(raws[path], m.start()).lower()
            if whole or ("words" in about and "record" in about):
                found.setdefault(ns, (path, set(), set()))[1].update(words)
                found[ns][2].update(re.findall(r"offsetof\s*\(\s*(\w+)\s*,", text[m.end():end]))
    return found


def stage_of(path):
    folder = os.path.dirname(path)
    for stage, folders in STAGES:
        if folder in folders:
            return stage, folder
    return None, folder


def access_kind(text, end):
    """'write' when the word named just before `end` is assigned to (or
    passed to a put/set/store routine), else 'read'."""
    depth, j, n = 0, end, len(text)
    while j < n:
        c = text[j]
        if c in "([":
            depth += 1
        elif c in ")]":
            if depth == 0:
                break
            depth -= 1
        elif c in ";{}" or (c == "," and depth == 0):
            return "read" if c != "," else call_kind(text, end)
        j += 1
    if j >= n:
        return "read"
    # j is the bracket closing the call or index that holds the name; a
    # word reached through a nested call (out(entry_word(n, NAME)) = v) is
    # assigned after the brackets that close around it.
    k = j + 1
    while True:
        while k < n and text[k] in " \t\n":
            k += 1
        if k < n and text[k] in ")]":
            k += 1
            continue
        break
    rest = text[k:k + 3]
    if re.match(r"(?:[-+*/|&^]?=(?!=)|\+\+|--)", rest):
        return "write"
    return call_kind(text, end)


def call_kind(text, end):
    """'write' when the innermost call around `end` is a put/set/store
    routine."""
    depth, j = 0, end - 1
    while j >= 0:
        c = text[j]
        if c in ")]":
            depth += 1
        elif c in "([":
            if depth == 0:
                m = re.search(r"([A-Za-z_]\w*)\s*$", text[:j])
                return "write" if c == "(" and m and WRITER_RE.search(m.group(1)) else "read"
            depth -= 1
        elif c in ";{}":
            return "read"
        j -= 1
    return "read"


def source_folders(root):
    src = os.path.join(root, "src")
    found = set()
    for d, _, names in os.walk(src):
        if any(f.endswith((".cpp", ".h")) for f in names) and d != src:
            found.add(os.path.relpath(d, src).replace(os.sep, "/"))
    return found


def room_rows(text):
    """The src/ folders named in the first column of the rooms table."""
    a = text.find("## The rooms")
    b = text.find("\n## ", a + 1)
    rows = []
    for line in text[a:b if b > 0 else len(text)].split("\n"):
        m = re.match(r"\|\s*`src/([\w/]+?)/?`\s*\|", line)
        if m:
            rows.append(m.group(1))
    return rows


def rooms_problems(root, text):
    rows = room_rows(text)
    have = source_folders(root)
    problems = ["the rooms table names src/%s/ %d times" % (f, rows.count(f))
                for f in sorted(set(rows)) if rows.count(f) > 1]
    problems += ["the rooms table has no row for src/%s/" % f for f in sorted(have - set(rows))]
    problems += ["the rooms table names src/%s/, which holds no sources" % f
                 for f in sorted(set(rows) - have)]
    return problems


def derive(root):
    src = os.path.join(root, "src")
    files, raws = {}, {}
    for d, _, names in os.walk(src):
        for f in sorted(names):
            if f.endswith((".cpp", ".h")):
                p = os.path.join(d, f)
                with open(p, encoding="utf-8", errors="replace") as fh:
                    raw = fh.read()
                rel = os.path.relpath(p, src).replace(os.sep, "/")
                raws[rel], files[rel] = raw, strip(raw)
    lay = layouts(files, raws)
    folders = sorted({os.path.dirname(p) for p in files if os.path.dirname(p)})
    missing = [f for f in folders if stage_of(f + "/x.cpp")[0] is None]
    if missing:
        sys.exit("records_by_stage: folders of src/ in no stage: " + ", ".join(missing))
    uses = {}  # folder -> {"write": set(ns), "read": set(ns)}
    for path, text in files.items():
        _, folder = stage_of(path)
        own = {ns for ns, (h, _, _) in lay.items() if h == path}
        bare = {ns for ns in USING_RE.findall(text) if ns in lay}
        got = uses.setdefault(folder, {"write": set(), "read": set()})
        for ns, (header, words, structs) in lay.items():
            if ns in own:
                continue
            pattern = r"(?<![\w])" + ns + r"\s*::\s*(" + "|".join(sorted(words)) + r")\b"
            hits = [m.end() for m in re.finditer(pattern, text)]
            for struct in structs:
                hits += [m.end() for m in re.finditer(
                    r"offsetof\s*\(\s*" + struct + r"\s*,\s*\w+\s*\)", text)]
            if ns in bare:
                hits += [m.end() for m in re.finditer(
                    r"(?<![\w:.])(" + "|".join(sorted(words)) + r")\b", text)]
            for end in hits:
                kind = access_kind(text, end)
                got[kind].add(ns)
                if EXPLAIN:
                    line = text.count("\n", 0, end) + 1
                    print("%s:%d: %s %s" % (path, line, kind, ns), file=sys.stderr)
    return lay, uses


def table(lay, uses):
    def names(nss):
        return ", ".join("`%s`" % lay[ns][0].split("/")[-1] + ("" if ns == default_ns(lay, ns) else
                                                             " (`%s::`)" % ns)
                         for ns in sorted(nss, key=lambda s: (lay[s][0], s))) or "—"
    lines = ["| stage | folder | writes | reads only |", "|---|---|---|---|"]
    for stage, folders in STAGES:
        for folder in folders:
            u = uses.get(folder, {"write": set(), "read": set()})
            if not u["write"] and not u["read"]:
                continue
            lines.append("| %s | `src/%s/` | %s | %s |" % (stage, folder, names(u["write"]),
                                                         names(u["read"] - u["write"])))
    lines.append("")
    lines.append("Layout headers (namespace of their word names): " + "; ".join(
        "`%s` (`%s::`)" % (lay[ns][0], ns) for ns in sorted(lay, key=lambda s: (lay[s][0], s))) + ".")
    return "\n".join(lines) + "\n"


def default_ns(lay, ns):
    """The namespace a header is known by in the table: its only one, or
    the one its file is named after."""
    header = lay[ns][0]
    mine = [n for n in lay if lay[n][0] == header]
    return ns if len(mine) == 1 else None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--check", metavar="DOC")
    ap.add_argument("--write", metavar="DOC")
    ap.add_argument("--root", default=ROOT)
    ap.add_argument("--explain", action="store_true",
                    help="list each use found, file and line, on standard error")
    args = ap.parse_args()
    global EXPLAIN
    EXPLAIN = args.explain
    want = table(*derive(args.root))
    doc = args.check or args.write
    if not doc:
        sys.stdout.write(want)
        return 0
    with open(doc, encoding="utf-8") as fh:
        text = fh.read()
    a, b = text.find(BEGIN), text.find(END)
    if a < 0 or b < a:
        sys.exit("records_by_stage: %s has no records-by-stage markers" % doc)
    have = text[a + len(BEGIN):b].strip("\n") + "\n"
    if args.write:
        with open(doc, "w", encoding="utf-8") as fh:
            fh.write(text[:a + len(BEGIN)] + "\n" + want + text[b:])
        return 0
    problems = rooms_problems(args.root, text)
    for p in problems:
        sys.stderr.write("records_by_stage: %s: %s\n" % (doc, p))
    if have != want:
        sys.stderr.write("records_by_stage: the table in %s is not the one the sources give; "
                         "run scripts/records_by_stage.py --write %s\n--- in the page\n%s--- derived\n%s"
                         % (doc, doc, have, want))
        return 1
    if problems:
        return 1
    print("records by stage: the page's table is the one the sources give; one room row per folder")
    return 0


if __name__ == "__main__":
    sys.exit(main())
