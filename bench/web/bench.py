"""The web app's figures, printed as small tables: the site's size as sent
with gzip, navigation to the first answer with the CPU slowed 4x, and each
keystroke's answer on screen in the shim chart and the any-jaw tool with the
103-piece gauge-block drawer, and Lighthouse's mobile run (lighthouse.py).
Aims: 300 KB, 1 s, 16 ms (one frame); 100 in each of Lighthouse's
categories, the largest paint within 1.2 s."""

import argparse
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web", "browser"))

import harness  # noqa: E402  the browser tests' server and driver
import app  # noqa: E402  where the app keeps its entries and answers
import lighthouse  # noqa: E402  Lighthouse's mobile run against the site, with gzip

AIM_SIZE_KB = 300
AIM_FIRST_ANSWER_MS = 1000
AIM_KEY_MS = 16


def gzip_size(path):
    with open(path, "rb") as f:
        return len(subprocess.run(["gzip", "-9", "-n", "-c"], stdin=f,
                                  capture_output=True, check=True).stdout)


def site_sizes(site):
    """The first load's files: the site less the guide, which loads when
    opened."""
    rows = []
    for folder, folders, names in os.walk(site):
        if folder == site and "guide" in folders:
            folders.remove("guide")
        for name in names:
            path = os.path.join(folder, name)
            rows.append((os.path.relpath(path, site), os.path.getsize(path),
                         gzip_size(path)))
    return sorted(rows, key=lambda r: -r[2])


# ---------------------------------------------------------------------------
# Navigation to the first answer

# The moment the first answer is on screen: the page marks it
# ("kestrova-first-answer", the frame after its first tool is painted) on
# its timeline, the time since navigation began; null until then. The
# calculator's result must hold a figure by then.
FIRST_ANSWER = """
const mark = performance.getEntriesByName('kestrova-first-answer')[0];
if (!mark) return null;
const e = document.querySelector(arguments[0]);
return [mark.startTime, !!e && /\\d/.test(e.textContent)];
"""


def first_answer(site, runs):
    """Milliseconds from navigation to the first answer painted, over cold
    loads (no HTTP cache, no service worker) with the entries saved."""
    server = harness.SiteServer(site)
    browser = harness.Browser(harness.PHONE)
    try:
        browser.open(server.url())
        app.fill_calculator(browser, app.BENCH_CALCULATOR)
        browser.wait(lambda: app.calculator_answer(browser), message="answer")
        times = []
        for _ in range(runs):
            # Cold: no file kept by the HTTP cache or the service worker;
            # the saved entries stay.
            browser.driver.get("about:blank")
            browser.cdp("Storage.clearDataForOrigin", origin=server.origin,
                        storageTypes="service_workers,cache_storage")
            browser.cdp("Network.clearBrowserCache")
            browser.cdp("Emulation.setCPUThrottlingRate", rate=4)
            try:
                browser.driver.get(server.url())
                at, answered = browser.wait(
                    lambda: browser.js(FIRST_ANSWER, app.CALCULATOR_RESULT),
                    timeout=60, message="the first answer")
                if not answered:
                    raise AssertionError("the first screen shows no answer")
                times.append(at)
            finally:
                browser.cdp("Emulation.setCPUThrottlingRate", rate=1)
        return times
    finally:
        browser.quit()
        server.stop()


# ---------------------------------------------------------------------------
# A keystroke's answer on screen

# Installed once in the page: for the last key pressed, the time from its
# key event to the tool's first change in the page (its handler done), to
# the frame after that change was painted (the answer on screen), and to
# the frame after its last change (anything filled in after, such as
# stacks worked out a few at a time).
KEY_LATENCY = """
const region = document.querySelector(arguments[0]);
window.__key = null;
addEventListener('keydown', (e) => {
  window.__key = {start: e.timeStamp, changed: null, first: null, last: null};
}, true);
new MutationObserver(() => {
  const key = window.__key;
  if (!key) return;
  if (key.changed === null) key.changed = performance.now() - key.start;
  requestAnimationFrame(() => setTimeout(() => {
    const painted = performance.now() - key.start;
    if (key.first === null) key.first = painted;
    key.last = painted;
  }, 0));
}).observe(region, {childList: true, subtree: true, characterData: true,
                    attributes: true});
"""

# The key's figures once nothing has changed for QUIET ms after its last
# paint; null until then.
KEY_DONE = """
const key = window.__key, quiet = arguments[0];
if (!key || key.first === null || key.last === null) return null;
if (performance.now() - key.start - key.last < quiet) return null;
return [key.changed, key.first, key.last];
"""
QUIET_MS = 250


def keystrokes(site, tool, count):
    """Milliseconds per keystroke in a tool, over count keys typed: for
    each, (the answer in the page, the answer painted, the last change
    painted)."""
    server = harness.SiteServer(site)
    browser = harness.Browser(harness.DESKTOP)
    try:
        browser.open(server.url())
        entry, region, keys = app.bench_keys(browser, tool)
        browser.focus(entry)
        # Until the stacks of the set-up are in.
        browser.js(KEY_LATENCY, region)
        browser.key(keys[0])
        browser.wait(lambda: browser.js(KEY_DONE, QUIET_MS), timeout=60,
                     message="the first key's answer")
        times = []
        typed = 1
        while len(times) < count:
            key = keys[typed % len(keys)]
            typed += 1
            browser.key(key)
            times.append(browser.wait(lambda: browser.js(KEY_DONE, QUIET_MS),
                                      timeout=60,
                                      message="the answer to key %r" % key))
        return times
    finally:
        browser.quit()
        server.stop()


def row(name, values, aim, unit="ms"):
    if not values:
        return "%-42s %s" % (name, "no figures")
    aim_text = "aim %d %s, " % (aim, unit) if aim else ""
    return "%-42s median %8.1f %s  worst %8.1f %s  (%s%d runs)" % (
        name, statistics.median(values), unit, max(values), unit, aim_text,
        len(values))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("site")
    parser.add_argument("--runs", type=int, default=5,
                        help="cold loads to time (default 5)")
    parser.add_argument("--keys", type=int, default=50,
                        help="keystrokes to time in each tool (default 50)")
    parser.add_argument("--lighthouse-runs", type=int, default=3,
                        help="Lighthouse mobile runs (default 3; 0: none)")
    args = parser.parse_args()

    sizes = site_sizes(args.site)
    total_raw = sum(r[1] for r in sizes)
    total_gz = sum(r[2] for r in sizes)
    print("The site as sent with gzip -9 (%s):" % args.site)
    print("  %10s %10s  %s" % ("bytes", "gzip", "file"))
    for path, raw, gz in sizes:
        print("  %10d %10d  %s" % (raw, gz, path))
    print("  %10d %10d  total: %.1f KB with gzip (aim %d KB)"
          % (total_raw, total_gz, total_gz / 1024, AIM_SIZE_KB))
    print()

    results = [("navigation to first answer, CPU/4",
                first_answer(args.site, args.runs), AIM_FIRST_ANSWER_MS)]
    for tool in app.BENCH_TOOLS:
        keys = keystrokes(args.site, tool, args.keys)
        results.append(("key to answer in the page: " + tool,
                        [k[0] for k in keys], None))
        results.append(("key to answer painted: " + tool,
                        [k[1] for k in keys], AIM_KEY_MS))
        results.append(("key to last change painted: " + tool,
                        [k[2] for k in keys], None))
    # The machine's load: timings on a shared machine run long.
    print("Timings (headless Chromium %s; load average %.1f on %d cores):"
          % (chromium_version(), os.getloadavg()[0], os.cpu_count()))
    for name, values, aim in results:
        print("  " + row(name, values, aim))
    if args.lighthouse_runs > 0:
        runs = lighthouse.lighthouse(args.site, args.lighthouse_runs)
        # Lighthouse's simulated phone is the host's CPU slowed 4x: its
        # benchmark index says how fast the host was (a desktop ~1500-2500).
        print()
        print("Lighthouse %s, mobile (slow 4G, CPU/4), the site with gzip; "
              "host benchmark index %s:" % (lighthouse.version(),
                                            "/".join("%.0f" % r["benchmarkIndex"] for r in runs)))
        for line in lighthouse.rows(runs):
            print("  " + line)


def chromium_version():
    try:
        return subprocess.run([harness.CHROMIUM, "--version"],
                              capture_output=True, text=True).stdout.split()[1]
    except (OSError, IndexError):
        return "?"


if __name__ == "__main__":
    main()
