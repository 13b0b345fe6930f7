"""The web app's figures, printed as small tables: the site's size as sent
with gzip, navigation to the first answer with the CPU slowed 4x, and each
keystroke's answer on screen in the shim chart and the any-jaw tool with the
103-piece gauge-block drawer. Aims: 300 KB, 1 s, 16 ms (one frame)."""

import argparse
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web", "browser"))

import harness  # noqa: E402  the browser tests' server and driver
import app  # noqa: E402  where the app keeps its entries and answers

AIM_SIZE_KB = 300
AIM_FIRST_ANSWER_MS = 1000
AIM_KEY_MS = 16


def gzip_size(path):
    with open(path, "rb") as f:
        return len(subprocess.run(["gzip", "-9", "-n", "-c"], stdin=f,
                                  capture_output=True, check=True).stdout)


def site_sizes(site):
    rows = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            rows.append((os.path.relpath(path, site), os.path.getsize(path),
                         gzip_size(path)))
    return sorted(rows, key=lambda r: -r[2])


# ---------------------------------------------------------------------------
# Navigation to the first answer

# Before the page's scripts: the moment the first answer is on screen, as
# the time since navigation began (performance.now()), kept in
# window.__firstAnswer. An answer is the calculator's result holding a
# figure; the frame after it is painted is when the user sees it.
FIRST_ANSWER = """
(() => {
  const selector = %s;
  const check = () => {
    const e = document.querySelector(selector);
    if (!e || !/\\d/.test(e.textContent)) return false;
    const seen = performance.now();
    requestAnimationFrame(() => setTimeout(() => {
      window.__firstAnswer = {dom: seen, painted: performance.now()};
    }, 0));
    return true;
  };
  const watch = new MutationObserver(() => { if (check()) watch.disconnect(); });
  document.addEventListener('readystatechange', () => {
    if (window.__watching) return;
    window.__watching = true;
    if (!check())
      watch.observe(document.documentElement,
                    {childList: true, subtree: true, characterData: true});
  }, {once: false});
})();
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
        browser.before_load(FIRST_ANSWER % repr(app.CALCULATOR_RESULT))
        times = []
        for _ in range(runs):
            # Cold: no file kept by the HTTP cache or the service worker;
            # the saved entries stay.
            browser.open("about:blank")
            browser.cdp("Storage.clearDataForOrigin", origin=server.origin,
                        storageTypes="service_workers,cache_storage")
            browser.cdp("Network.clearBrowserCache")
            browser.cdp("Emulation.setCPUThrottlingRate", rate=4)
            browser.driver.get(server.url())
            browser.wait(lambda: browser.js("return window.__firstAnswer"),
                         timeout=30, message="the first answer")
            times.append(browser.js("return window.__firstAnswer.painted"))
            browser.cdp("Emulation.setCPUThrottlingRate", rate=1)
        return times
    finally:
        browser.quit()
        server.stop()


# ---------------------------------------------------------------------------
# A keystroke's answer on screen

# Installed once in the page: for each key pressed in an entry, the time
# from the key event to the frame after the answer changed and was painted.
# The answer region is watched for any change; a key that changes nothing
# there (it cannot, as every key here changes the figure) would not count.
KEY_LATENCY = """
const region = document.querySelector(arguments[0]);
window.__keys = [];
let pressed = null;
addEventListener('keydown', (e) => { pressed = e.timeStamp; }, true);
new MutationObserver(() => {
  if (pressed === null) return;
  const start = pressed;
  pressed = null;
  requestAnimationFrame(() => setTimeout(() => {
    window.__keys.push(performance.now() - start);
  }, 0));
}).observe(region, {childList: true, subtree: true, characterData: true,
                    attributes: true});
"""


def keystrokes(site, tool, count):
    """Milliseconds per keystroke in a tool, over count keys typed."""
    server = harness.SiteServer(site)
    browser = harness.Browser(harness.DESKTOP)
    try:
        browser.open(server.url())
        entry, region, keys = app.bench_keys(browser, tool)
        browser.js(KEY_LATENCY, region)
        element = browser.find(entry)
        element.click()
        typed = 0
        while typed < count:
            for key in keys:
                if typed == count:
                    break
                before = len(browser.js("return window.__keys"))
                element.send_keys(key)
                typed += 1
                browser.wait(lambda: len(browser.js("return window.__keys"))
                             > before, timeout=10,
                             message="the answer to key %r" % key)
        return browser.js("return window.__keys")
    finally:
        browser.quit()
        server.stop()


def row(name, values, aim, unit="ms"):
    if not values:
        return "%-34s %s" % (name, "no figures")
    return "%-34s median %8.1f %s  worst %8.1f %s  (aim %d %s, %d runs)" % (
        name, statistics.median(values), unit, max(values), unit, aim, unit,
        len(values))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("site")
    parser.add_argument("--runs", type=int, default=5,
                        help="cold loads to time (default 5)")
    parser.add_argument("--keys", type=int, default=50,
                        help="keystrokes to time in each tool (default 50)")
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
        results.append(("key to answer painted: " + tool,
                        keystrokes(args.site, tool, args.keys), AIM_KEY_MS))
    print("Timings (headless Chromium %s):" % chromium_version())
    for name, values, aim in results:
        print("  " + row(name, values, aim))


def chromium_version():
    try:
        return subprocess.run([harness.CHROMIUM, "--version"],
                              capture_output=True, text=True).stdout.split()[1]
    except (OSError, IndexError):
        return "?"


if __name__ == "__main__":
    main()
