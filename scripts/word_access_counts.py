#!/usr/bin/env python3
"""Counts, per folder of src/, the accesses that hand a value between
routines by a literal word or component number instead of by name:

  record  a component-record word or a CALC_ARGS word reached by a literal
          number: records.read.word(37), calc_args.word(12), or a call with a
          literal first argument to a file's own accessor of those buffers
          (`float& W(int n) { return ...records.write.word... }`, a lambda, a
          reference bound to the buffer), or to one a header it includes
          defines;
  page    a page-table field naming a record word by number:
          rec(1, 40, "E00L2200"), rec_text(...), rec_pressure(...);
  master  a Master Array call with a literal component number: ZTKS(117),
          ZDIMA(124), A(4, 117).

Comments are skipped; a layout header (one that holds its layout's
offsetof static_asserts) is the place where word numbers belong and is not
counted. With --check BASELINE the counts are compared with the committed
baseline (tests/scripts/word_access_baseline.txt): a count above its
baseline fails, and a count below it asks for the baseline to be lowered in
the same change (--write BASELINE writes the current counts). Without either
option it prints the counts, with the accesses by name beside them.
"""
import argparse
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
KINDS = ("record", "page", "master")

# The record store's buffers and the argument block.
BUFFER = r"(?:records\s*\.\s*(?:read|write)\s*\.\s*word|calc_args\s*\.\s*word)"
BUFFER_RE = re.compile(BUFFER)
DIRECT_RE = re.compile(BUFFER + r"\s*\(\s*(\d+\b(?!\.)|[A-Za-z_][\w:]*)")
MASTER_RE = re.compile(
    r"(?<![\w.:>])(?:hx::)?(ZTYP|ZMAT|ZOD|ZTKS|ZNO|ZDIM[A-J])\s*\(\s*(\d+\b(?!\.)|[A-Za-z_][\w:]*)")
MASTER_A_RE = re.compile(r"(?<![\w.:>])A\s*\(\s*\d+\s*,\s*(\d+\b(?!\.)|[A-Za-z_][\w:]*)\s*\)")
PAGE_RE = re.compile(
    r"(?<![\w.:>])(?:rec|rec_text|rec_pressure)\s*\(\s*[\w:]+\s*,\s*(\d+\b(?!\.)|[A-Za-z_][\w:]*)")
# An accessor: a function or lambda whose body reaches a buffer word with
# its own parameter; its name is in group 1. It may take, after the word
# number, the place of its caller (`const ReadPlace& at = ReadPlace::current()`),
# which the test builds' unwritten-word check names.
PLACE = r"(?:,\s*const\s+ReadPlace&\s*\w+(?:\s*=\s*ReadPlace::current\(\))?\s*)?"
FUNC_RE = re.compile(r"(?<![\w.:])([A-Za-z_]\w*)\s*\(\s*(?:const\s+)?(?:int|long|long long|int64_t|"
                     r"int32_t|std::size_t|size_t|auto)\s+\w+\s*" + PLACE + r"\)\s*(?:const\s*)?"
                     r"(?:->\s*[\w&:]+\s*)?\{")
LAMBDA_RE = re.compile(r"(?<![\w.:])([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*\(\s*(?:const\s+)?"
                       r"(?:int|long|long long|int64_t|int32_t|std::size_t|size_t|auto)\s+\w+\s*" + PLACE +
                       r"\)"
                       r"\s*(?:->\s*[\w&:]+\s*)?\{")
ALIAS_RE = re.compile(r"(?<![\w.:])([A-Za-z_]\w*)\s*=\s*[^;{}]*?" + BUFFER + r"\s*;")
INCLUDE_RE = re.compile(r'#include\s+"([^"]+)"')
NAMED = re.compile(r"[A-Za-z_]\w*::\w+|k[A-Z]\w*|[A-Z][A-Z0-9_]{2,}")


def strip(text):
    """The text with comments, string and character literals blanked
    (lines kept)."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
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


def body(text, brace):
    """The text of the block opened at index `brace`."""
    depth = 0
    for j in range(brace, len(text)):
        if text[j] == "{":
            depth += 1
        elif text[j] == "}":
            depth -= 1
            if depth == 0:
                return text[brace:j + 1]
    return text[brace:]


def own_accessors(text, known):
    names = set()
    for rx in (FUNC_RE, LAMBDA_RE):
        for m in rx.finditer(text):
            b = body(text, m.end() - 1)
            if len(b) > 400:
                continue
            if BUFFER_RE.search(b) or any(re.search(r"(?<![\w.])" + k + r"\s*\(", b) for k in known):
                names.add(m.group(1))
    for m in ALIAS_RE.finditer(text):
        names.add(m.group(1))
    return names


def is_layout_header(path, text):
    return path.endswith(".h") and "static_assert" in text and "offsetof" in text


def literal(arg):
    return arg[0].isdigit()


def scan(src):
    files, includes = {}, {}
    for d, _, names in os.walk(src):
        for f in sorted(names):
            if f.endswith((".cpp", ".h")):
                p = os.path.join(d, f)
                with open(p, encoding="utf-8", errors="replace") as fh:
                    raw = fh.read()
                rel = os.path.relpath(p, src).replace(os.sep, "/")
                files[rel] = strip(raw)
                includes[rel] = INCLUDE_RE.findall(raw)
    # Accessors each header defines, and those of the headers it includes.
    header_acc = {p: own_accessors(t, set()) for p, t in files.items() if p.endswith(".h")}
    # Accessors a source file defines and a header declares.
    defined = set()
    for p, t in files.items():
        if p.endswith(".cpp"):
            defined |= own_accessors(t, set())
    for p in header_acc:
        for name in defined:
            if re.search(r"(?<![\w.:])" + name + r"\s*\(\s*(?:const\s+)?(?:int|long long|long|int64_t|"
                         r"int32_t|std::size_t|size_t)\s*\w*\s*\)\s*;", files[p]):
                header_acc[p].add(name)

    def reached(p, seen):
        out = set()
        for inc in includes.get(p, []):
            if inc not in seen:
                seen.add(inc)
                out |= header_acc.get(inc, set()) | reached(inc, seen)
        return out
    counts = {}
    for p, t in sorted(files.items()):
        folder = os.path.dirname(p) or "."
        c = counts.setdefault(folder, {k: [0, 0] for k in KINDS})
        if is_layout_header(p, t):
            continue
        known = reached(p, {p})
        acc = own_accessors(t, known) | known
        acc |= own_accessors(t, acc)
        rxs = [("record", DIRECT_RE), ("page", PAGE_RE), ("master", MASTER_RE), ("master", MASTER_A_RE)]
        if acc:
            rxs.append(("record", re.compile(r"(?<![\w.:>])(?:" + "|".join(sorted(acc)) +
                                             r")\s*\(\s*(\d+\b(?!\.)|[A-Za-z_][\w:]*)")))
        for kind, rx in rxs:
            for m in rx.finditer(t):
                arg = m.group(m.lastindex)
                # A Master Array call names its component by any expression.
                if literal(arg):
                    c[kind][0] += 1
                elif kind == "master" or NAMED.fullmatch(arg):
                    c[kind][1] += 1
    return counts


def read_baseline(path):
    base = {}
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            line = line.split("#", 1)[0].split()
            if len(line) == 4:
                base[line[0]] = dict(zip(KINDS, map(int, line[1:])))
    return base


def write_baseline(path, counts):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("# Accesses by literal word or component number per folder of src/\n"
                 "# (scripts/word_access_counts.py): a count may only fall; lower it in\n"
                 "# the change that converts accesses to names.\n"
                 "# folder record page master\n")
        for folder, c in sorted(counts.items()):
            if any(c[k][0] for k in KINDS):
                fh.write(f"{folder} {c['record'][0]} {c['page'][0]} {c['master'][0]}\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--src", default=os.path.join(ROOT, "src"))
    ap.add_argument("--check", metavar="BASELINE")
    ap.add_argument("--write", metavar="BASELINE")
    a = ap.parse_args()
    counts = scan(a.src)
    if a.write:
        write_baseline(a.write, counts)
    if not a.check:
        tot = {k: [0, 0] for k in KINDS}
        print(f"{'folder':32} {'record':>13} {'page':>11} {'master':>13}   (by number / by name)")
        for folder, c in sorted(counts.items()):
            if any(c[k][0] or c[k][1] for k in KINDS):
                print(f"{folder:32} " + " ".join(f"{c[k][0]:>6}/{c[k][1]:<6}" for k in KINDS))
            for k in KINDS:
                tot[k][0] += c[k][0]
                tot[k][1] += c[k][1]
        print(f"{'total':32} " + " ".join(f"{tot[k][0]:>6}/{tot[k][1]:<6}" for k in KINDS))
        return 0
    base = read_baseline(a.check)
    rose, fell = [], []
    for folder, c in sorted(counts.items()):
        b = base.get(folder, {k: 0 for k in KINDS})
        for k in KINDS:
            if c[k][0] > b[k]:
                rose.append(f"{folder}: {k} accesses by number rose from {b[k]} to {c[k][0]}")
            elif c[k][0] < b[k]:
                fell.append(f"{folder}: {k} accesses by number fell from {b[k]} to {c[k][0]}")
    for folder in sorted(set(base) - set(counts)):
        if any(base[folder].values()):
            fell.append(f"{folder}: gone, baseline {base[folder]}")
    for line in rose:
        print("ROSE  " + line)
    for line in fell:
        print("FELL  " + line + " (lower the baseline: --write)")
    if rose or fell:
        return 1
    print("word accesses by number: every folder at its baseline")
    return 0


if __name__ == "__main__":
    sys.exit(main())
