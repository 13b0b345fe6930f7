"""The guide's pictures of the phone's own screens, taken from the real page
in Chromium by the browser tests' driver, one set a language:

    phone_pictures.py SITE OUT

writes OUT/<code>/<name>.png for every language, each picture named as the
desktop picture of the same job in docs/guide/en/images/ (the web build
puts it in that one's place): 360 px wide, as a phone shows the page,
reduced to a palette of colours to stay small."""

import base64
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web", "browser"))

import harness  # noqa: E402  the browser tests' server and driver
import app  # noqa: E402  the page's controls as the tests reach them

GAUGE_BLOCKS = 3  # the common sets' place in the drawer's set choice
TOLERANCE = "0.01"

# Each picture: its name, the tool, the entries typed (in the page's order).
PICTURES = [
    ("calculator", "calculator", {"diameter": "50", "offset": "2", "width": "10"}),
    ("shim-chart", "chart", {"diameter": "50", "width": "10", "within": TOLERANCE}),
    ("dial-correction", "dial", {"diameter": "50", "width": "10", "offset": "2",
                                 "packing": "3", "reading": "4.15", "tolerance": TOLERANCE}),
    ("shims-on-any-jaw", "anyjaw", {"diameter": "50", "width": "10", "offset": "3",
                                    "toward": "45", "tolerance": TOLERANCE}),
]
# The chart's rows still without their stack (-1: no rows yet).
CHART_PENDING = ("return document.querySelectorAll('#chart-offsets tbody tr').length === 0 ? -1 : "
                 "[...document.querySelectorAll('#chart-offsets tbody tr')].filter(r => "
                 "!r.cells[1].classList.contains('falls') && r.cells[3].textContent === '').length")
# The longest picture kept: the tool down to its last answer, within reason.
MAX_HEIGHT = 1800


def decimal(text, code):
    return text.replace(".", ",") if code in harness.COMMA_LANGUAGES else text


def shrink(raw, path):
    """A palette of 64 colours: the page's flat colours and its text's
    edges, a third of the size."""
    subprocess.run(["convert", raw, "-strip", "-colors", "64", "-define",
                    "png:compression-level=9", "PNG8:" + path], check=True)


def shot(browser, css, raw):
    """From the top of the page to the bottom of the element css."""
    bottom = browser.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                        "return Math.ceil(r.bottom + window.scrollY) + 12;", css)
    browser.js("window.scrollTo(0, 0)")
    height = max(harness.PHONE[1], min(bottom, MAX_HEIGHT))
    data = browser.cdp("Page.captureScreenshot", format="png", captureBeyondViewport=True,
                       clip={"x": 0, "y": 0, "width": harness.PHONE[0], "height": height, "scale": 1})
    with open(raw, "wb") as f:
        f.write(base64.b64decode(data["data"]))


def set_up_card(browser, code, work, path):
    """The card the any-jaw tool prints, as the desktop's picture shows its
    PDF: its first page, small."""
    browser.js("window.print = () => { window.__printed = (window.__printed || 0) + 1; };")
    browser.click("#anyjaw-print")
    browser.wait(lambda: browser.js("return window.__printed || 0") > 0, message="the card")
    pdf = os.path.join(work, "card.pdf")
    with open(pdf, "wb") as f:
        f.write(browser.print_pdf("A4"))
    subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", pdf,
                    os.path.join(work, "card")], check=True)
    shrink(os.path.join(work, "card.png"), path)


def pictures(site, out, code, work):
    server = harness.SiteServer(site)
    browser = harness.Browser(harness.PHONE, lang=harness.browser_tag(code))
    try:
        browser.open(server.url())
        app.set_language(browser, code)
        app.start_from_set(browser, GAUGE_BLOCKS)
        os.makedirs(os.path.join(out, code), exist_ok=True)
        for name, tool, entries in PICTURES:
            app.open_tool(browser, tool)
            app.set_unit(browser, tool, "mm")
            app.fill(browser, tool, {k: decimal(v, code) for k, v in entries.items()})
            browser.js("document.activeElement.blur()")
            if tool == "chart":
                browser.wait(lambda: browser.js(CHART_PENDING) == 0, timeout=60,
                             message="every row's stack")
            time.sleep(1)  # the stacks worked out after the answer is painted
            raw = os.path.join(work, name + ".png")
            shot(browser, "#%s-tool" % tool, raw)
            shrink(raw, os.path.join(out, code, name + ".png"))
            if tool == "anyjaw":
                set_up_card(browser, code, work, os.path.join(out, code, "set-up-card.png"))
            print("  %s/%s/%s.png" % (out, code, name))
        if code == "de":
            # The page on languages shows the calculator in German to all.
            app.open_tool(browser, "calculator")
            raw = os.path.join(work, "calculator-de.png")
            shot(browser, "#calculator-tool", raw)
            os.makedirs(os.path.join(out, "en"), exist_ok=True)
            shrink(raw, os.path.join(out, "en", "calculator-de.png"))
    finally:
        browser.quit()
        server.stop()


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    site, out = sys.argv[1], os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory() as work:
        for code in harness.LANGUAGES:
            pictures(site, out, code, work)


if __name__ == "__main__":
    main()
