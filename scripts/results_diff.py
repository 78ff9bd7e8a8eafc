#!/usr/bin/env python3
"""Named results of two results files, compared as numbers.

A results file holds, per run, lines "Name,value,count" each followed by
`count` element lines "value,mark" (an array result), message lines
"Message,Kind; number;component;value;...", a "MissingForms,n,0" line and,
for a failed run, a "RunError,"reason",0" line.

    results_diff.py OLD NEW            the named results that moved: name,
                                       old, new, relative change; messages
                                       that came or went
    results_diff.py --check OLD NEW    also refuse (exit 1) a NEW with a
                                       RunError line, MissingForms above 0
                                       or an Error message OLD did not have
                                       (--accept-error N allows Error N)

OLD may be missing (a new sample): then only the checks run.
"""
import argparse
import os
import sys


def _number(text):
    try:
        return float(text)
    except ValueError:
        return None


def parse(path):
    """Returns (results, messages, run_errors, missing_forms).

    results: {(name, occurrence): [value, ...]} where the first value is the
    header's and the others the element lines', each a float or a text.
    messages: [(kind, number, component, values...)] in file order.
    """
    results, messages, run_errors = {}, [], []
    missing_forms = 0
    seen = {}
    with open(path, encoding="latin-1") as f:
        lines = f.read().splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if line.startswith("Message,"):
            kind, _, rest = line[len("Message,"):].partition(";")
            fields = [s.strip() for s in rest.split(";")]
            messages.append((kind.strip(), *fields))
            continue
        if line.startswith("RunError,"):
            run_errors.append(line[len("RunError,"):])
            continue
        name, _, rest = line.partition(",")
        if not name or not rest:
            continue
        # The value may be a quoted text holding commas; the count is the
        # last field.
        value, _, count = rest.rpartition(",")
        if name == "MissingForms":
            missing_forms = int(_number(value) or 0)
        n = int(count) if count.strip().lstrip("-").isdigit() else 0
        elements = []
        for _ in range(max(n, 0)):
            if i >= len(lines):
                break
            elements.append(lines[i].rpartition(",")[0] if "," in lines[i] else lines[i])
            i += 1
        k = seen.get(name, 0)
        seen[name] = k + 1
        values = [value] + elements
        results[(name, k)] = [(_number(v) if _number(v) is not None else v.strip()) for v in values]
    return results, messages, run_errors, missing_forms


def _label(key, index, count):
    name, occurrence = key
    label = name if occurrence == 0 else f"{name}#{occurrence + 1}"
    if count > 1 and index > 0:
        label += f"[{index}]"
    return label


def _show(v):
    if v is None:
        return "(none)"
    if isinstance(v, float):
        return f"{v:.6g}"
    return repr(v)


def moved(old, new):
    """Rows (label, old, new, relative change) of every value that differs."""
    rows = []
    for key in list(old) + [k for k in new if k not in old]:
        a, b = old.get(key), new.get(key)
        if a is None or b is None:
            rows.append((_label(key, 0, 1), "(absent)" if a is None else f"{len(a)} values",
                         "(absent)" if b is None else f"{len(b)} values", ""))
            continue
        for j in range(max(len(a), len(b))):
            x = a[j] if j < len(a) else None
            y = b[j] if j < len(b) else None
            if x == y:
                continue
            rel = ""
            if isinstance(x, float) and isinstance(y, float) and x != 0:
                rel = f"{(y - x) / abs(x):+.2%}"
            rows.append((_label(key, j, max(len(a), len(b))), _show(x), _show(y), rel))
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--accept-error", type=int, action="append", default=[])
    ap.add_argument("--title", default="")
    args = ap.parse_args()

    old = parse(args.old) if os.path.exists(args.old) else ({}, [], [], 0)
    new = parse(args.new)
    title = args.title or os.path.basename(args.new)
    refused = []
    if args.check:
        if new[2]:
            refused.append(f"{title}: RunError {new[2][0]}")
        if new[3] > 0:
            refused.append(f"{title}: MissingForms {new[3]}")
        old_errors = {m[1] for m in old[1] if m[0] == "Error"}
        for m in new[1]:
            if m[0] == "Error" and m[1] not in old_errors and int(m[1]) not in args.accept_error:
                refused.append(f"{title}: new Error {m[1]} (component {m[2]})")
    rows = moved(old[0], new[0])
    came = [m for m in new[1] if m not in old[1]]
    went = [m for m in old[1] if m not in new[1]]
    if rows or came or went:
        print(f"{title}:")
        for label, x, y, rel in rows:
            print(f"  {label}: {x} -> {y} {rel}".rstrip())
        for m in came:
            print(f"  message came: {m[0]} {m[1]} (component {m[2]})")
        for m in went:
            print(f"  message went: {m[0]} {m[1]} (component {m[2]})")
    for r in refused:
        print(f"REFUSED: {r}", file=sys.stderr)
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())
