"""Lighthouse's mobile figures for the site: its four categories' scores
and the paints behind performance, as Lighthouse measures a first visit on
a phone (simulated slow 4G, the CPU 4x slower: its default mobile run),
the site served with gzip as a host serves it. Lighthouse is the one in
web/package.json (npm ci --prefix web); the browser is Debian's Chromium.

    python3 bench/web/lighthouse.py <site dir> [--runs N]
"""

import argparse
import functools
import gzip
import http.server
import io
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
LIGHTHOUSE = os.path.join(HERE, "..", "..", "web", "node_modules", ".bin",
                          "lighthouse")
CHROMIUM = "/usr/bin/chromium"

CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
# The paints and the main thread's blocking, in milliseconds (layout
# shift as it is); the aims the web app is held to.
METRICS = [
    ("first-contentful-paint", "first contentful paint", "ms", None),
    ("largest-contentful-paint", "largest contentful paint", "ms", 1200),
    ("total-blocking-time", "total blocking time", "ms", None),
    ("speed-index", "speed index", "ms", None),
    ("cumulative-layout-shift", "cumulative layout shift", "", None),
]
AIM_SCORE = 100

# What a host sends compressed; the rest (the icons' PNG) as it is.
COMPRESSED = (".html", ".css", ".js", ".mjs", ".json", ".wasm", ".svg",
              ".webmanifest")
TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".json": "application/json",
    ".svg": "image/svg+xml",
}


class _GzipHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      **TYPES}

    def log_message(self, *args):
        pass

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if (not path.endswith(COMPRESSED) or not os.path.isfile(path)
                or "gzip" not in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), compresslevel=9)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return io.BytesIO(body)


class GzipServer:
    """The site on 127.0.0.1 at a free port, gzip where the browser takes it."""

    def __init__(self, root):
        handler = functools.partial(_GzipHandler, directory=os.path.abspath(root))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.httpd.daemon_threads = True
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def lighthouse_once(url):
    """One Lighthouse mobile run: {category: score 0-100, metric: value}."""
    if not os.path.exists(LIGHTHOUSE):
        raise SystemExit("%s is missing: npm ci --prefix web" % LIGHTHOUSE)
    with tempfile.TemporaryDirectory(prefix="kestrova-lighthouse-") as folder:
        report = os.path.join(folder, "report.json")
        env = dict(os.environ, CHROME_PATH=CHROMIUM)
        subprocess.run(
            [LIGHTHOUSE, url, "--quiet", "--output=json",
             "--output-path=" + report,
             "--only-categories=" + ",".join(CATEGORIES),
             "--chrome-flags=--headless=new --no-sandbox --disable-gpu "
             "--disable-dev-shm-usage --user-data-dir=" + os.path.join(folder, "profile")],
            check=True, env=env, stdout=subprocess.DEVNULL)
        with open(report) as f:
            data = json.load(f)
    figures = {name: round(100 * (data["categories"][name]["score"] or 0))
               for name in CATEGORIES}
    for audit, _, _, _ in METRICS:
        figures[audit] = data["audits"][audit]["numericValue"]
    figures["benchmarkIndex"] = data["environment"]["benchmarkIndex"]
    return figures


def version():
    try:
        return subprocess.run([LIGHTHOUSE, "--version"], capture_output=True,
                              text=True).stdout.strip()
    except OSError:
        return "?"


def lighthouse(site, runs):
    """The figures of each of runs Lighthouse runs against the site."""
    server = GzipServer(site)
    try:
        return [lighthouse_once(server.url) for _ in range(runs)]
    finally:
        server.stop()


def rows(results):
    """The figures as lines: the median and the worst of the runs."""
    lines = []
    for name in CATEGORIES:
        values = [r[name] for r in results]
        lines.append("%-42s median %8d      worst %8d      (aim %d, %d runs)"
                     % ("Lighthouse mobile " + name, statistics.median(values),
                        min(values), AIM_SCORE, len(values)))
    for audit, name, unit, aim in METRICS:
        values = [r[audit] for r in results]
        aim_text = "aim %d %s, " % (aim, unit) if aim else ""
        fmt = "%8.1f" if unit else "%8.3f"
        lines.append(("%-42s median " + fmt + " %-3s worst " + fmt + " %-3s (%s%d runs)")
                     % ("Lighthouse mobile " + name, statistics.median(values), unit,
                        max(values), unit, aim_text, len(values)))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("site")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    runs = lighthouse(args.site, args.runs)
    print("Lighthouse %s, mobile; host benchmark index %s:" % (
        version(), "/".join("%.0f" % r["benchmarkIndex"] for r in runs)))
    for line in rows(runs):
        print("  " + line)


if __name__ == "__main__":
    sys.exit(main())
