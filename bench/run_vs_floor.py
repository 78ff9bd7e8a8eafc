#!/usr/bin/env python3
"""Whole design runs of the sample jobs against the plain-reader floor.

For each sample job, the command `hxmech run` is timed as a whole process
(start, design run, report, results, exit) and so is its floor: one process
(hx_plain_reader, built with the benches) that only read()s the bytes the
run needs -- the job, every file of the program folder that the run opens,
the engine and host libraries and the command itself -- into one 64 KiB
buffer and writes nothing. The files the run opens are
learnt once per job with strace (when strace is missing: every file of the
program folder).

Each process is started by posix_spawn straight from this program (no shell
between: a shell's fork and start would add its own milliseconds to both) and
timed from its start to its reaping. The two are measured as pairs, run and
floor one right after the other, so that both meet the same machine load; a
round times one pair of every job, the jobs in an order rotated by one each
round and the first of each pair alternating, so that neither a job nor a
side always goes first. The ratio of a job is the median of its pairs'
ratios (run time / floor time), with the median times beside it.

    bench/run_vs_floor.py BUILD_DIR [--pairs N] [--job NAME ...]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(os.path.dirname(HERE), "examples")


def run_command(build, job, work):
    return [os.path.join(build, "bin", "hxmech"), "run", job, "--program",
            os.path.join(build, "share", "hxmech"), "--results",
            os.path.join(work, "RUN.results"), "--output", "RUN", "--quiet"]


def files_the_run_opens(build, job, work):
    program = os.path.realpath(os.path.join(build, "share", "hxmech"))
    binary = os.path.realpath(os.path.join(build, "bin", "hxmech"))
    libs = [os.path.realpath(os.path.join(build, "lib", n))
            for n in ("libhxmech.so", "libhxhost.so")]
    fixed = [job, binary] + [l for l in libs if os.path.exists(l)]
    opened = []
    if shutil.which("strace"):
        log = os.path.join(work, "strace.log")
        subprocess.run(["strace", "-f", "-qq", "-e", "trace=openat", "-o", log] +
                       run_command(build, job, work), check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=work)
        with open(log) as f:
            for line in f:
                if "ENOENT" in line or '"' not in line:
                    continue
                path = os.path.realpath(line.split('"')[1])
                if path.startswith(program + os.sep) and os.path.isfile(path):
                    opened.append(path)
    else:
        for root, _, names in os.walk(program):
            opened += [os.path.join(root, n) for n in names]
    clean(work)
    seen = []
    for p in fixed + opened:
        if p not in seen:
            seen.append(p)
    return seen


def clean(work):
    for name in os.listdir(work):
        if name.startswith("RUN") or name == "strace.log":
            os.remove(os.path.join(work, name))


def timed(cmd):
    """Seconds from the spawn of `cmd` (output thrown away) to its reaping."""
    actions = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.perf_counter()
    pid = os.posix_spawn(cmd[0], cmd, os.environ, file_actions=actions)
    os.waitpid(pid, 0)
    return time.perf_counter() - start


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("build")
    ap.add_argument("--pairs", type=int, default=21)
    ap.add_argument("--job", action="append")
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    jobs = a.job or sorted(n for n in os.listdir(EXAMPLES) if n.endswith(".KMT"))
    print(f"{'job':26s} {'run ms':>8s} {'floor ms':>9s} {'ratio':>6s}  (median of {a.pairs} pairs)")
    worst = 0.0
    reader = os.path.join(build, "bin", "hx_plain_reader")
    if not os.access(reader, os.X_OK):
        print(f"{reader} is missing: configure the build with -DHX_BUILD_BENCH=ON",
              file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory(prefix="hxfloor-") as work:
        sides = {}
        for name in jobs:
            job = os.path.join(work, name)
            shutil.copyfile(os.path.join(EXAMPLES, name), job)
            files = files_the_run_opens(build, job, work)
            sides[name] = (run_command(build, job, work), [reader] + files)
        runs = {n: [] for n in jobs}
        floors = {n: [] for n in jobs}
        ratios = {n: [] for n in jobs}
        for i in range(a.pairs):
            for k in range(len(jobs)):
                name = jobs[(i + k) % len(jobs)]
                run, floor = sides[name]
                if (i + k) % 2 == 0:
                    r = timed(run)
                    f = timed(floor)
                else:
                    f = timed(floor)
                    r = timed(run)
                clean(work)
                runs[name].append(r)
                floors[name].append(f)
                ratios[name].append(r / f)
        for name in jobs:
            ratio = statistics.median(ratios[name])
            worst = max(worst, ratio)
            print(f"{name[:-4]:26s} {1000 * statistics.median(runs[name]):8.2f} "
                  f"{1000 * statistics.median(floors[name]):9.2f} {ratio:6.2f}")
    print(f"largest ratio {worst:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
