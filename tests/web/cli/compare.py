#!/usr/bin/env python3
"""The command line on Node against the native one, byte for byte.

    compare.py NATIVE_DRIVER NODE_DRIVER_JS NATIVE_CLI WEB_CLI [--count N] [--seed S] [--processes N]

A fixed-seed generator makes argument vectors for every command, good and
bad, in any order. All of them go through cli_driver, the command line's
core in one process, built natively and for Node; a few hundred of them,
and a few that write a lot, go through the real programs as well, for the
streams and exit codes of the processes. Exit 0 when every vector gives the
same stdout, stderr and exit code; otherwise the first few differences are
printed.
"""

import argparse
import os
import random
import shlex
import signal
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SHOWN_DIFFERENCES = 5

# Texts a machinist or a script may type where a number belongs.
MALFORMED = [
    "", " ", "abc", "1,5", "1.2.3", ".", "..5", "+1", "1e3", "1E-3", "0x10", "inf", "nan", "NaN",
    " 1", "1 ", "1\t", "--", "-", "-0", "-1", "-0.001", "½", "１２", "٣", "12mm", "1'", "12\u00a05",
    "\u2212" "5", "5\u200b", "é", "日本", "\U0001f527", "0.5.", "5..", ".5.", "1_000", "1/2",
]
UNITS_BAD = ["cm", "MM", "Inch", "in", "", "mm ", "millimetre", "\"", "µm"]
COMMANDS = ["packing", "offset", "chart", "correct", "shims", "stack"]
COMMANDS_BAD = ["", "pack", "Packing", "PACKING", "charts", "help", "-v", "--Help", "packing\u0301", "stack\x7f"]
UNKNOWN_OPTIONS = ["--foo", "--Diameter", "-d", "--diameter-", "--jaw_width", "--off", "---offset", "--", "-"]


def decimals(rng, whole_max, places=3):
    """A plain decimal below whole_max with up to `places` decimals, as typed."""
    whole = rng.randrange(whole_max)
    shape = rng.random()
    if shape < 0.25:
        return str(whole)
    digits = rng.randint(1, places)
    fraction = str(rng.randrange(10**digits)).zfill(digits)
    if shape < 0.3:
        return f"{whole}."
    if shape < 0.35 and whole == 0:
        return f".{fraction}"
    return f"{whole}.{fraction}"


def length(rng, scale):
    """A length: mostly of the workshop's size, sometimes huge, sometimes not a length."""
    r = rng.random()
    if r < 0.82:
        return decimals(rng, scale)
    if r < 0.86:
        return decimals(rng, 10**rng.randint(3, 11))
    if r < 0.90:
        return rng.choice(["99999999999.999", "99999999999.9994", "99999999999.9995", "100000000000",
                           "0", "0", "0.000", "0.0004", "0.0005", "0.0015", "000012.500", "9" * rng.randint(12, 40)])
    if r < 0.94:
        # More decimals than three, taken to three.
        return decimals(rng, scale, places=3) + str(rng.randrange(10**rng.randint(1, 6))).zfill(1)
    if r < 0.97:
        return "-" + decimals(rng, scale)
    return rng.choice(MALFORMED)


def angle(rng):
    r = rng.random()
    if r < 0.80:
        return decimals(rng, 360)
    if r < 0.88:
        return rng.choice(["0", "360", "360.000", "360.001", "359.9999", "120", "240", "180", "60", "300", "720"])
    if r < 0.93:
        return "-" + decimals(rng, 360)
    return rng.choice(MALFORMED)


def unit(rng):
    r = rng.random()
    if r < 0.47:
        return "mm"
    if r < 0.94:
        return "inch"
    return rng.choice(UNITS_BAD)


def listed(rng, count, item):
    return ",".join(item() for _ in range(count))


def offsets(rng, scale):
    """FROM:TO:STEP, mostly up to a few hundred rows; sometimes refused."""
    r = rng.random()
    if r < 0.85:
        step_counts = rng.choice([1, 5, 10, 50, 100, 250, 1000, 5000])
        step = step_counts / 10000
        rows = rng.randint(1, 300)
        start = rng.randrange(int(scale * 10000)) / 10000 if rng.random() < 0.7 else 0
        end = start + step * (rows - 1) + (rng.randrange(step_counts) / 10000 if rng.random() < 0.3 else 0)
        return f"{start:.4f}".rstrip("0").rstrip(".") + ":" + f"{end:.4f}".rstrip("0").rstrip(".") + ":" + (
            f"{step:.4f}".rstrip("0").rstrip("."))
    return rng.choice([
        "0:10:0", "10:0:1", "0:1000:0.001", "0:10", "0:10:1:1", "", ":", "::", "0::1", "a:b:c",
        "0:99999999999.999:1", "-1:5:1", "0:5:-1", "0:1:0.0001", "0:0:1", "5:5:0.001",
        f"{length(rng, scale)}:{length(rng, scale)}:{length(rng, scale)}",
    ])


def stock(rng, inch):
    r = rng.random()
    blade = lambda: decimals(rng, 2 if inch else 30) if rng.random() < 0.9 else length(rng, 5)
    if r < 0.80:
        return listed(rng, rng.randint(1, 14), blade)
    return rng.choice(["", ",", "1,", ",1", "1,,2", "0", "1,0", "-1", "1,-0.5", "0.0001",
                       listed(rng, 40, lambda: decimals(rng, 1, 3)), listed(rng, 10001, lambda: "1")])


def options_for(rng, command):
    """The options of one command as (name, value) pairs; None for a flag."""
    inch = rng.random() < 0.5
    scale = 20 if inch else 500
    diameter = length(rng, scale)
    jaw = length(rng, max(2, scale // 10))
    pairs = []
    if command == "stack":
        pairs.append(("--thickness", length(rng, 3 if inch else 60)))
        if rng.random() < 0.7:
            pairs.append(("--stock", stock(rng, inch)))
        if rng.random() < 0.4:
            pairs.append(("--within", length(rng, 1)))
    else:
        pairs += [("--diameter", diameter), ("--jaw-width", jaw)]
    if command == "packing":
        pairs.append(("--offset", length(rng, scale // 2)))
    elif command == "offset":
        pairs.append(("--packing", length(rng, scale // 2)))
    elif command == "chart":
        if rng.random() < 0.6:
            pairs.append(("--offsets", offsets(rng, scale // 4)))
        if rng.random() < 0.5 or not pairs[-1][0].startswith("--offsets"):
            pairs.append(("--packings", listed(rng, rng.randint(1, 25), lambda: length(rng, scale // 2))))
        if rng.random() < 0.4:
            pairs.append(("--csv", None))
    elif command == "correct":
        pairs += [("--offset", length(rng, scale // 4)), ("--packing", length(rng, scale // 4)),
                  ("--reading", length(rng, scale // 4))]
    elif command == "shims":
        if rng.random() < 0.7:
            pairs += [("--offset", length(rng, scale // 4)), ("--toward", angle(rng))]
        if rng.random() < 0.5:
            pairs += [("--reading", length(rng, scale // 20)), ("--high-spot", angle(rng))]
            if rng.random() < 0.5:
                pairs.append(("--shims", listed(rng, 3 if rng.random() < 0.9 else rng.choice([2, 4]),
                                                lambda: length(rng, scale // 20))))
        # Half of a pair alone, which is refused.
        if rng.random() < 0.05:
            pairs = [p for p in pairs if p[0] not in ("--toward", "--high-spot")]
    if command in ("packing", "correct", "shims") and rng.random() < 0.3:
        if rng.random() < 0.8:
            pairs.append(("--stock", stock(rng, inch)))
        if rng.random() < 0.5:
            pairs.append(("--within", length(rng, 1)))
    if rng.random() < 0.85:
        pairs.append(("--unit", ("inch" if inch else "mm") if rng.random() < 0.9 else unit(rng)))
    return pairs


def spoil(rng, pairs, command):
    """Bad input of the options themselves: missing, doubled, unknown, without a value."""
    r = rng.random()
    if r < 0.04 and pairs:
        del pairs[rng.randrange(len(pairs))]
    elif r < 0.07 and pairs:
        pairs.append(rng.choice(pairs))
    elif r < 0.10:
        pairs.insert(rng.randrange(len(pairs) + 1), (rng.choice(UNKNOWN_OPTIONS), "1"))
    elif r < 0.12 and command != "chart":
        pairs.append(("--csv", None))
    elif r < 0.14:
        pairs.insert(rng.randrange(len(pairs) + 1), ("--help" if rng.random() < 0.5 else "-h", None))


def arguments(rng, pairs):
    """The pairs in any order, each as "--name value" or "--name=value"."""
    rng.shuffle(pairs)
    out = []
    for name, value in pairs:
        if value is None:
            out.append(name if rng.random() < 0.95 else name + "=" + rng.choice(["", "1", "yes"]))
        elif rng.random() < 0.25:
            out.append(f"{name}={value}")
        else:
            out += [name, value]
    if out and rng.random() < 0.03:
        out.pop()  # the last option's value missing
    return out


def vector(rng):
    r = rng.random()
    if r < 0.02:
        return rng.choice([[], ["--help"], ["-h"], ["--version"], ["--version", "x"], ["--help", "packing"]])
    if r < 0.04:
        return [rng.choice(COMMANDS_BAD)] + rng.choice([[], ["--diameter", "50"]])
    command = rng.choice(COMMANDS)
    pairs = options_for(rng, command)
    spoil(rng, pairs, command)
    return [command] + arguments(rng, pairs)


def vectors(count, seed):
    rng = random.Random(seed)
    made = [[a.encode() for a in vector(rng)] for _ in range(count)]
    # Bytes that are no UTF-8 at all, where the core reads them itself.
    for bad in (b"\xff", b"1\xc3", b"\xed\xa0\x80", b"\xc0\xaf", b"5\x80"):
        made.append([b"packing", b"--diameter", bad, b"--offset", b"1", b"--jaw-width", b"5"])
        made.append([b"stack", b"--thickness", b"1", b"--stock", b"1," + bad])
    return made


# Vectors for the programs themselves: large outputs through a pipe.
PLUMBING = [
    ["chart", "--diameter", "50", "--jaw-width", "10", "--offsets", "0:999.9:0.1"],
    ["chart", "--diameter", "2", "--jaw-width", "0.4", "--offsets", "0:0.9999:0.0001", "--unit", "inch", "--csv"],
    ["chart", "--diameter", "500", "--jaw-width", "30", "--packings", ",".join(str(p) for p in range(1, 10001))],
    ["--help"],
    ["--version"],
]


def write_vectors(path, made):
    with open(path, "wb") as f:
        for args in made:
            f.write(struct.pack("<I", len(args)))
            for a in args:
                f.write(struct.pack("<I", len(a)) + a)


def read_results(path):
    with open(path, "rb") as f:
        data = f.read()
    results, at = [], 0
    while at < len(data):
        code, = struct.unpack_from("<I", data, at)
        at += 4
        texts = []
        for _ in range(2):
            size, = struct.unpack_from("<I", data, at)
            texts.append(data[at + 4:at + 4 + size])
            at += 4 + size
        results.append((code, texts[0], texts[1]))
    return results


def shown(args):
    return " ".join(shlex.quote(a.decode("utf-8", "backslashreplace")) for a in args)


def clipped(text, limit=1500):
    s = text.decode("utf-8", "backslashreplace")
    return s if len(s) <= limit else s[:limit] + f"... ({len(s)} characters)"


def report(differences, total, what):
    if not differences:
        return True
    print(f"FAIL: {len(differences)} of {total} vectors differ {what}; the first {SHOWN_DIFFERENCES}:")
    for args, native, node in differences[:SHOWN_DIFFERENCES]:
        print(f"\n  kestrova-cli {shown(args)}")
        print(f"  exit code: native {native[0]}, node {node[0]}")
        for stream, a, b in (("stdout", native[1], node[1]), ("stderr", native[2], node[2])):
            if a == b:
                print(f"  {stream}: the same ({len(a)} bytes)")
                continue
            # The first line that differs, then each whole, clipped.
            lines_a, lines_b = a.split(b"\n"), b.split(b"\n")
            at = next(i for i in range(max(len(lines_a), len(lines_b)))
                      if i >= len(lines_a) or i >= len(lines_b) or lines_a[i] != lines_b[i])
            line = lambda lines: clipped(lines[at], 300) if at < len(lines) else "(none)"
            print(f"  {stream} differs at line {at + 1}:\n    native: {line(lines_a)!r}\n    node:   {line(lines_b)!r}")
            print(f"    native in full: {clipped(a, 600)!r}\n    node in full:   {clipped(b, 600)!r}")
    return False


def run_program(program, args):
    done = subprocess.run([program] + args, capture_output=True, timeout=300)
    return done.returncode, done.stdout, done.stderr


def run_closed_pipe(program, ignore_sigpipe):
    """A large chart into a pipe closed after its first bytes: the exit (or signal) and stderr."""
    pre = (lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN)) if ignore_sigpipe else None
    with subprocess.Popen([program] + PLUMBING[0], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          preexec_fn=pre) as process:
        process.stdout.read(16)
        process.stdout.close()
        err = process.stderr.read()
        return process.wait(timeout=300), b"", err


def run_full_disk(program):
    with open("/dev/full", "wb") as full:
        done = subprocess.run([program, "--help"], stdout=full, stderr=subprocess.PIPE, timeout=300)
    return done.returncode, b"", done.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native_driver")
    parser.add_argument("node_driver")
    parser.add_argument("native_cli")
    parser.add_argument("web_cli")
    parser.add_argument("--count", type=int, default=50000)
    parser.add_argument("--seed", type=int, default=20261218)
    parser.add_argument("--processes", type=int, default=300)
    parser.add_argument("--node", default="node")
    options = parser.parse_args()

    made = vectors(options.count, options.seed)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "vectors")
        write_vectors(path, made)
        runs = {"native": [options.native_driver, path, os.path.join(work, "native")],
                "node": [options.node, options.node_driver, path, os.path.join(work, "node")]}
        with ThreadPoolExecutor(2) as pool:
            started = {name: pool.submit(subprocess.run, command) for name, command in runs.items()}
            for name, future in started.items():
                if future.result().returncode != 0:
                    print(f"FAIL: the {name} driver ended with {future.result().returncode}")
                    return 1
        native, node = read_results(runs["native"][-1]), read_results(runs["node"][-1])
    if len(native) != len(made) or len(node) != len(made):
        print(f"FAIL: {len(made)} vectors, {len(native)} native results, {len(node)} on Node")
        return 1
    same = report([(a, n, w) for a, n, w in zip(made, native, node) if n != w], len(made), "in the core")
    codes = {}
    for code, _, _ in native:
        codes[code] = codes.get(code, 0) + 1
    print(f"{len(made)} vectors through the core, exit codes {dict(sorted(codes.items()))}")

    # The programs: every n-th vector in valid UTF-8 (Node reads its
    # arguments as text) and the large outputs.
    rng = random.Random(options.seed + 1)
    chosen = [[a.decode() for a in args] for args in rng.sample(made[:options.count], options.processes)] + PLUMBING
    with ThreadPoolExecutor(2) as pool:
        native_runs = list(pool.map(lambda a: run_program(options.native_cli, a), chosen))
        web_runs = list(pool.map(lambda a: run_program(options.web_cli, a), chosen))
    same &= report([([x.encode() for x in a], n, w) for a, n, w in zip(chosen, native_runs, web_runs) if n != w],
                   len(chosen), "as programs")
    print(f"{len(chosen)} vectors through both programs, {sum(len(r[1]) for r in web_runs)} bytes of stdout")

    # Output that cannot be written: a pipe closed early (the program ended
    # by SIGPIPE, or exit 5 where SIGPIPE is ignored), a full disk.
    if os.path.exists("/dev/full"):
        streams = [(["(stdout closed early)"] + PLUMBING[0], lambda p: run_closed_pipe(p, False)),
                   (["(stdout closed early, SIGPIPE ignored)"] + PLUMBING[0], lambda p: run_closed_pipe(p, True)),
                   (["--help", ">/dev/full"], run_full_disk)]
        results = [(args, run(options.native_cli), run(options.web_cli)) for args, run in streams]
        same &= report([([a.encode() for a in args], n, w) for args, n, w in results if n != w], len(streams),
                       "when the output cannot be written")
        print("unwritable output: " + ", ".join(f"{args[0]} exit {n[0]}" for args, n, _ in results))
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
