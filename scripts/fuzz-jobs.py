#!/usr/bin/env python3
"""Job-level fuzzing of the sample jobs through the command-line host.

Each case takes a sample job, sets one to three of its input items to an
extreme or odd value (1e9 to 1e20, negative, zero, a NaN text, a huge
negative) and runs `hxmech run` on it with a time limit. A case fails when
the run hangs (time limit), ends by a signal or with an exit status other
than 0, 2 or 3, prints a sanitizer report, or ends with exit 0 but without
its output: no report, a results block cut short (without the report
summary's `MissingForms` line, or without the `ShlOutletOrient` line that
the export of named results, the last part of a run, always writes after
it; the results that follow that line are written only when not 0, as any
result, so the sample's own last result is no mark of a whole block),
report pages lost (`LostReportWrites`), or a
report page that holds a value that is no finite number (an infinity or a
NaN). Before each run the case folder holds a previous report (`job.KMO`,
`job.KMX`, `job.BFD`): a run that fails (exit 2 or 3) must leave it exactly
as it was, and a run that ends must replace it.

The mutations come from a fixed seed, so a run is repeatable: the failing
job is kept under the work folder with its output for a look. The cases are
drawn in one order from the seed and run JOBS at a time (default: the
machine's cores), so the same seed and count give the same cases whatever
the number of jobs.

Usage: scripts/fuzz-jobs.py BUILD_DIR [--seconds N] [--cases N] [--seed S]
       [--jobs N] [--work DIR]
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import threading
import time

VALUES = ["1e9", "1e12", "1e15", "1e20", "-1", "-1e9", "0", "NaN", "-1e20", "1e-30"]
ITEM_LINE = re.compile(r"^('[^']*','[^']*','[^']*','[^']*',)(\d+),(.*)$")
SANITIZER = re.compile(r"AddressSanitizer|UndefinedBehaviorSanitizer|runtime error:|LeakSanitizer")
# A value that is no finite number as a page or printf shows it.
NOT_FINITE = re.compile(r"(?<![A-Za-z])[-+]?(inf(inity)?|nan)(?![A-Za-z])", re.IGNORECASE)
# The previous report placed in each case folder before its run.
PREVIOUS = {".KMO": b"previous report\n", ".KMX": b"previous report text\n",
            ".BFD": b"previous drawing\n"}


def mutate(lines, rng):
    """The job's lines with one to three item values replaced, and what was done."""
    items = [i for i, line in enumerate(lines) if ITEM_LINE.match(line)]
    done = []
    out = list(lines)
    for _ in range(rng.randint(1, 3)):
        at = rng.choice(items)
        m = ITEM_LINE.match(out[at])
        value = rng.choice(VALUES)
        out[at] = f"{m.group(1)}{m.group(2)},{value}"
        done.append(f"item {m.group(2)} = {value}")
    return out, done


def run_case(cli, program, job, timeout):
    """(status, output) of one run; status None when it hung."""
    try:
        p = subprocess.run([cli, "run", job, "--program", program, "--quiet"],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
        return p.returncode, p.stdout.decode("latin-1")
    except subprocess.TimeoutExpired as e:
        return None, (e.stdout or b"").decode("latin-1")


def place_previous_report(folder, name):
    for extension, text in PREVIOUS.items():
        with open(os.path.join(folder, name + extension), "wb") as f:
            f.write(text)


def previous_report_kept(folder, name):
    for extension, text in PREVIOUS.items():
        path = os.path.join(folder, name + extension)
        if not os.path.exists(path) or open(path, "rb").read() != text:
            return False
    return True


def verdict(status, output, folder, name):
    if status is None:
        return "hang (time limit)"
    if status < 0:
        return f"ended by signal {-status}"
    if SANITIZER.search(output):
        return "sanitizer report"
    if status not in (0, 2, 3):
        return f"exit status {status}"
    if status != 0:
        if not previous_report_kept(folder, name):
            return f"exit {status} and the previous report was not left as it was"
        return None
    results = os.path.join(folder, name + ".results")
    report = os.path.join(folder, name + ".KMO")
    text = open(results, encoding="latin-1").read() if os.path.exists(results) else ""
    if not os.path.exists(report) or os.path.getsize(report) == 0:
        return "exit 0 without a report"
    if open(report, "rb").read() == PREVIOUS[".KMO"]:
        return "exit 0 and the previous report still in place"
    forms = text.rfind("\nMissingForms,")
    if forms < 0 or text.find("\nShlOutletOrient,", forms) < 0:
        return "exit 0 with a results block cut short"
    if "LostReportWrites," in text:
        return "exit 0 with report pages lost"
    copy = os.path.join(folder, name + ".KMX")
    if os.path.exists(copy):
        for number, line in enumerate(open(copy, encoding="latin-1"), 1):
            if NOT_FINITE.search(line):
                return f"exit 0 with a value that is no finite number on report line {number}"
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--seconds", type=float, default=180)
    ap.add_argument("--cases", type=int, default=0, help="stop after N cases (0: by time)")
    ap.add_argument("--seed", type=int, default=20261215)
    ap.add_argument("--timeout", type=float, default=120)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                    help="runs at a time (default: the machine's cores)")
    ap.add_argument("--work", default=None)
    args = ap.parse_args()

    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    cli = os.path.join(args.build, "bin", "hxmech")
    program = os.path.join(args.build, "share", "hxmech")
    work = args.work or os.path.join(args.build, "fuzz-jobs")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    examples = os.path.join(root, "examples")
    samples = sorted(f for f in os.listdir(examples) if f.endswith(".KMT"))
    jobs = {s: open(os.path.join(examples, s), encoding="latin-1").read().splitlines()
            for s in samples}

    rng = random.Random(args.seed)
    start = time.monotonic()
    lock = threading.Lock()
    count = {"cases": 0, "failures": 0, "errors": 0}

    def next_case():
        """The next case (number, sample, lines, what was done), or None when done."""
        with lock:
            if args.cases and count["cases"] >= args.cases:
                return None
            if not args.cases and time.monotonic() - start > args.seconds:
                return None
            sample = rng.choice(samples)
            lines, done = mutate(jobs[sample], rng)
            count["cases"] += 1
            return count["cases"], sample, lines, done

    def worker():
        try:
            work_cases()
        except Exception as e:  # the script itself failed: counts as a failure
            with lock:
                count["errors"] += 1
                print(f"ERROR in the fuzzing script: {e!r}", flush=True)

    def work_cases():
        while True:
            case = next_case()
            if case is None:
                return
            number, sample, lines, done = case
            folder = os.path.join(work, f"case{number:05d}")
            os.makedirs(folder)
            name = "job"
            job = os.path.join(folder, name + ".KMT")
            with open(job, "w", encoding="latin-1", newline="\n") as f:
                f.write("\n".join(lines) + "\n")
            place_previous_report(folder, name)
            status, output = run_case(cli, program, job, args.timeout)
            why = verdict(status, output, folder, name)
            if why:
                with open(os.path.join(folder, "finding.txt"), "w") as f:
                    f.write(f"{sample}: {'; '.join(done)}: {why}\n{output}")
                with lock:
                    count["failures"] += 1
                    print(f"FINDING case {number}: {sample}: {'; '.join(done)}: {why}",
                          flush=True)
            else:
                shutil.rmtree(folder)

    threads = [threading.Thread(target=worker) for _ in range(max(1, args.jobs))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    cases, failures = count["cases"], count["failures"] + count["errors"]
    print(f"job fuzzing: {cases} runs, {failures} findings, seed {args.seed}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
