#!/usr/bin/env python3
"""Counts, per folder of src/, the accesses that hand a value between
routines by a literal word or component number instead of by name:

  record  a word of a stored layout reached by a literal number:
          - a component-record or CALC_ARGS word: records.read.word(37),
            calc_args.word(12);
          - a word member of a stored block: tr.word(40),
            engine().tsheet_results.word(12);
          - a call with a literal word number to an accessor of those: a
            function or lambda whose first parameter is an integer that its
            short body hands on as the word number (or as its head:
            n + pass - 1, 8 + n) to a buffer, a block's word member, a
            record array (rec[n - 1], or any array an accessor hands out by
            float&), word_written(buffer, n) or word_lvalue(buffer, n, at), or another accessor. This takes
            in the writers with two parameters, `put(int n, float v)`, and
            the references bound to a buffer or a word member
            (`auto& w = engine().records.write.word;`), in the file itself or
            in a header it includes;
          - a call of a record view, a variable of a class with an
            `operator()(int n)` over a record's words (UhxRecord words(n));
  page    a page-table field naming a record word by number:
          rec(1, 40, "E00L2200"), rec_text(...), rec_pressure(...),
          {FieldSource::Record, 1, 43, ...}, and a call with a literal first
          argument to a page helper whose first parameter is handed on as the
          word of one of those or of another helper: wd(402, "E00L8900"),
          case_row(311, ...), composite(416, ...);
  master  a Master Array call with a literal component number: ZTKS(117),
          ZDIMA(124), A(4, 117).

Comments and texts are skipped; a layout header (one that holds its layout's
offsetof static_asserts, or a header that names the Master Array's cells,
data/general_cells.h and data/component_arrays.h) is the place where word
numbers belong and is not counted. A parameter tested rather than handed on (`n == 12 ? ...`) is not a
word number, a declaration `const ComponentWords r(7 + j);` is not an access,
and a name a file defines for something else hides a header's accessor of
the same name. With --check BASELINE the counts are compared with the
committed baseline (tests/scripts/word_access_baseline.txt): a count above
its baseline fails, and a count below it asks for the baseline to be lowered
in the same change (--write BASELINE writes the current counts). With --list
FOLDER it prints each access by number of the folder with its line. Without
an option it prints the counts, with the accesses by name beside them.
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
ARG = r"(\d+\b(?!\.)|[A-Za-z_][\w:]*)"
DIRECT_RE = re.compile(BUFFER + r"\s*\(\s*" + ARG)
# A word member of a stored block reached through its object: tr.word(40),
# engine().tsheet_results.word(12), band->word(32 + k).
MEMBER_RE = re.compile(r"(?:\.|->)\s*word\s*\(\s*" + ARG)
MASTER_RE = re.compile(
    r"(?<![\w.:>])(?:hx::)?(ZTYP|ZMAT|ZOD|ZTKS|ZNO|ZDIM[A-J])\s*\(\s*" + ARG)
MASTER_A_RE = re.compile(r"(?<![\w.:>])A\s*\(\s*\d+\s*,\s*(\d+\b(?!\.)|[A-Za-z_][\w:]*)\s*\)")
PAGE_FUNCS = ("rec", "rec_text", "rec_pressure")
PAGE_RE = re.compile(
    r"(?<![\w.:>])(?:rec|rec_text|rec_pressure)\s*\(\s*[\w:]+\s*,\s*" + ARG)
# A page field written out as a brace initialiser: {FieldSource::Record, 1, 43, ...}.
PAGE_BRACE_RE = re.compile(r"\{\s*FieldSource\s*::\s*Record\s*,\s*[\w:]+\s*,\s*" + ARG)
INT_TYPE = r"(?:const\s+)?(?:int|long long|long|int64_t|int32_t|std::size_t|size_t|auto)\s*&?\s+"
# A function or lambda with an integer first parameter; its name in group 1,
# that parameter's name in group 2, the rest of its parameters in group 3.
FUNC_RE = re.compile(r"(?<![\w.:])([A-Za-z_]\w*)\s*(?:<[^<>;{}()]*>)?\s*\(\s*" + INT_TYPE +
                     r"(\w+)\s*(?:=\s*[^,()]+)?((?:,(?:[^();]|\(\))*)?)\)\s*(?:const\s*)?(?:noexcept\s*)?"
                     r"(?:__attribute__\s*\(\([^)]*\)\)\s*)?(?:->\s*[\w&:<>, ]+\s*)?\{")
LAMBDA_RE = re.compile(r"(?<![\w.:])([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*\(\s*" + INT_TYPE +
                       r"(\w+)\s*((?:,(?:[^();]|\(\))*)?)\)\s*(?:mutable\s*)?"
                       r"(?:__attribute__\s*\(\([^)]*\)\)\s*)?(?:->\s*[\w&:<>, ]+\s*)?\{")
ALIAS_RE = re.compile(r"(?<![\w.:])([A-Za-z_]\w*)\s*=\s*[^;{}]*?(?:" + BUFFER + r"|\.\s*word)\s*;")
# A class that views a record's words as x(n).
VIEW_CLASS_RE = re.compile(r"\b(?:class|struct)\s+([A-Za-z_]\w*)[^;{]*\{")
VIEW_OP_RE = re.compile(r"operator\s*\(\s*\)\s*\(\s*(?:const\s+)?(?:int|long long|long|int64_t|int32_t)\s+\w+")
GENERIC_VIEWS = {"Cells", "CheckedWords"}
INCLUDE_RE = re.compile(r'#include\s+"([^"]+)"')
NAMED = re.compile(r"[A-Za-z_]\w*::\w+|k[A-Z]\w*|[A-Z][A-Z0-9_]{2,}")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "static_cast", "decltype"}
MAX_BODY = 400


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


def arg_spans(text, paren):
    """[(start, end)] of the top-level arguments of the call whose '(' is at
    index `paren`."""
    spans, depth, start = [], 0, paren + 1
    for j in range(paren, len(text)):
        ch = text[j]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                spans.append((start, j))
                return spans
        elif ch == "," and depth == 1:
            spans.append((start, j))
            start = j + 1
    return spans


def call_args(text, paren):
    """The top-level arguments of the call whose '(' is at index `paren`."""
    return [text[s:e].strip() for s, e in arg_spans(text, paren)]


def names_rx(names):
    """Calls of any of `names`, qualified or not, with explicit template
    arguments or not; the '(' ends the match."""
    return re.compile(r"(?<![\w.:>])(?:[A-Za-z_]\w*::)*(?:" + "|".join(sorted(names)) +
                      r")\s*(?:<[^<>;(){}]*>)?\s*\(")


def from_param(arg, p):
    """Whether a word argument is the parameter `p` itself or derived from it
    at its head: n, n + pass - 1, (n - 1) / 100 + 1, static_cast<int>(n),
    endring::word(offset)."""
    arg = re.sub(r"^(?:static_cast\s*<[^<>]*>\s*)?[\s(]*", "", arg)
    arg = re.sub(r"^\d+\s*\+\s*", "", arg)  # a block from a word on: WB(8 + n)
    # The parameter tested (n == 12 ? ...) is a selector, not the word.
    return bool(re.match(r"(?:[A-Za-z_][\w:]*\s*\(\s*)?" + re.escape(p) + r"\b(?!\s*(?:[=!<>]=|[<>?]))",
                         arg))


def reaches(b, p, known, views, by_reference=False, word_lvalue=False):
    """Whether the block `b` reaches a record word with a word number taken
    from its parameter `p`: a buffer word, a block's word member, a known
    accessor or view, or a record array `rec[n - 1]`."""
    rxs = [re.compile(BUFFER + r"\s*\("), re.compile(r"(?:\.|->)\s*word\s*\(")]
    if known | views:
        rxs.append(names_rx(known | views))
    for rx in rxs:
        for m in rx.finditer(b):
            args = call_args(b, m.end() - 1)
            if args and from_param(args[0], p):
                return True
    # A buffer word handed out by reference: word_written(records.write.word, n).
    for m in re.finditer(r"(?<![\w.:>])(?:word_written|word_lvalue)\s*\(", b):
        args = call_args(b, m.end() - 1)
        if len(args) > 1 and re.search(BUFFER + r"|\.\s*word\b|^\w+$", args[0]) and \
                from_param(args[1], p):
            return True
    # A word of a checked span by word number: record.cell(n - 1, at).
    for m in (re.finditer(r"(?:\.|->)\s*cell\s*\(", b) if word_lvalue else ()):
        args = call_args(b, m.end() - 1)
        if args and re.search(r"\b" + re.escape(p) + r"\b", args[0]):
            return True
    # A record array by word number, rec[n - 1]; any array when the
    # accessor hands out a reference, `[&](int k) -> float& { return b[k - 1]; }`.
    array = r"(?<![\w.])(?:\w+)" if by_reference else r"(?<![\w.])(?i:\w*(?:rec|word)\w*)"
    for m in re.finditer(array + r"\s*\[([^\]]*)\]", b):
        if re.search(r"\b" + re.escape(p) + r"\s*-\s*1\b", m.group(1)):
            return True
    return False


def page_reaches(b, p, helpers):
    """Whether `b` makes a page field of a record word numbered from `p`:
    rec(r, p, ...) or a known page helper h(p, ...)."""
    for m in names_rx(set(PAGE_FUNCS) | helpers).finditer(b):
        name = re.sub(r"[\s(<].*", "", m.group(0).split("::")[-1])
        args = call_args(b, m.end() - 1)
        at = 1 if name in PAGE_FUNCS else 0
        if len(args) > at and from_param(args[at], p):
            return True
    return False


def view_vars(text, views):
    """Variables and parameters of a record-view type."""
    if not views:
        return set()
    rx = re.compile(r"\b(?:" + "|".join(sorted(views)) + r")\b\s*(?:<[^<>;]*>)?\s*(?:const\s*)?&?\s*"
                    r"([A-Za-z_]\w*)\s*[=;,){]")
    return {m.group(1) for m in rx.finditer(text)}


def own_names(text, known, helpers, views):
    """The record accessors and the page-field helpers a text defines, given
    those it already knows."""
    acc, page, other = set(), set(), set()
    known = known | view_vars(text, views)
    for rx in (FUNC_RE, LAMBDA_RE):
        for m in rx.finditer(text):
            name, p = m.group(1), m.group(2)
            if name in KEYWORDS:
                continue
            b = body(text, m.end() - 1)
            if len(b) > MAX_BODY:
                other.add(name)
            elif page_reaches(b, p, helpers):
                page.add(name)
            elif reaches(b, p, known - {name}, set(),
                         re.search(r"(?:float\s*&|WordLvalue)\s*$", text[max(0, m.start() - 20):m.start()]) is not None
                         or re.search(r"->\s*(?:float\s*&|WordLvalue)", m.group(0)) is not None,
                         "WordLvalue" in text[max(0, m.start() - 20):m.start()] + m.group(0)):
                acc.add(name)
            else:
                other.add(name)
    for m in ALIAS_RE.finditer(text):
        acc.add(m.group(1))
    # A name the text defines for something else hides an accessor or
    # helper of the same name from a header.
    return acc | view_vars(text, views), page, other - acc - page


def view_classes(text):
    """The classes a text defines that view a record's words as x(n)."""
    out = set()
    for m in VIEW_CLASS_RE.finditer(text):
        if m.group(1) in GENERIC_VIEWS:
            continue
        if VIEW_OP_RE.search(body(text, m.end() - 1)):
            out.add(m.group(1))
    return out


def declaration(text, start):
    """Whether the call at `start` is a declaration with an initialiser,
    `const ComponentWords r(7 + j);`: a type name stands before it."""
    m = re.search(r"(?<![\w.])([A-Za-z_]\w*)\s+$", text[max(0, start - 80):start])
    return bool(m) and m.group(1) not in {"return", "else", "case", "throw", "do", "co_return"}


# The headers that name the Master Array's cells: the cell numbers belong there.
MASTER_LAYOUT_HEADERS = {"data/general_cells.h", "data/component_arrays.h"}


def is_layout_header(path, text):
    if path.replace(os.sep, "/") in MASTER_LAYOUT_HEADERS:
        return True
    return path.endswith(".h") and "static_assert" in text and "offsetof" in text


def literal(arg):
    return arg[0].isdigit()


def scan(src, listing=None):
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
    # Accessors, page helpers and record views each header defines (and,
    # below, those of the headers it includes).
    header = {}
    for p, t in files.items():
        if p.endswith(".h"):
            views = view_classes(t)
            acc, page = set(), set()
            for _ in range(3):  # helpers built on helpers: case_row on wd
                a, g, _hidden = own_names(t, acc, page, views)
                if a <= acc and g <= page:
                    break
                acc |= a
                page |= g
            header[p] = (acc - page, page, views)
    # Accessors a source file defines and a header declares.
    defined = set()
    for p, t in files.items():
        if p.endswith(".cpp"):
            defined |= own_names(t, set(), set(), view_classes(t))[0]
    for p in header:
        for name in defined:
            if re.search(r"(?<![\w.:])" + name + r"\s*\(\s*" + INT_TYPE.replace(r"\s+", r"\s*") +
                         r"\w*\s*(?:,(?:[^(){};]|ReadPlace::current\(\))*)?\)\s*;", files[p]):
                header[p][0].add(name)

    def reached(p, seen):
        acc, page, views = set(), set(), set()
        for inc in includes.get(p, []):
            if inc not in seen:
                seen.add(inc)
                a, g, v = header.get(inc, (set(), set(), set()))
                a2, g2, v2 = reached(inc, seen)
                acc |= a | a2
                page |= g | g2
                views |= v | v2
        return acc, page, views

    counts = {}
    for p, t in sorted(files.items()):
        folder = os.path.dirname(p) or "."
        c = counts.setdefault(folder, {k: [0, 0] for k in KINDS})
        if is_layout_header(p, t):
            continue
        acc, page, views = reached(p, {p})
        views |= view_classes(t)
        hidden = set()
        for _ in range(3):
            a, g, hidden = own_names(t, acc - hidden, page - hidden, views)
            done = a <= acc and g <= page
            acc = (acc | a) - hidden
            page = (page | g) - hidden
            if done:
                break
        acc -= page
        rxs = [("record", DIRECT_RE), ("record", MEMBER_RE), ("page", PAGE_RE),
               ("page", PAGE_BRACE_RE)]
        if page:
            rxs.append(("page", re.compile(names_rx(page).pattern + r"\s*" + ARG)))
        if acc:
            rxs.append(("record", re.compile(names_rx(acc).pattern + r"\s*" + ARG)))
        rxs += [("master", MASTER_RE), ("master", MASTER_A_RE)]
        seen = set()
        for kind, rx in rxs:
            for m in rx.finditer(t):
                at = m.start(m.lastindex)
                if at in seen or (kind != "master" and declaration(t, m.start())):
                    continue
                seen.add(at)
                arg = m.group(m.lastindex)
                # A Master Array call names its component by any expression.
                if literal(arg):
                    c[kind][0] += 1
                    if listing is not None and (listing == "." or (folder + "/").startswith(listing.rstrip("/") + "/")):
                        line = t.count("\n", 0, at) + 1
                        src_line = t.splitlines()[line - 1].strip()
                        print(f"{p}:{line}: {kind}: {m.group(0).strip()}  | {src_line}")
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
    ap.add_argument("--list", metavar="FOLDER",
                    help="print each access by number in FOLDER (e.g. parts/tubesheets) and its line")
    a = ap.parse_args()
    if a.list:
        scan(a.src, a.list)
        return 0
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
