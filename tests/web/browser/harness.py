"""What the browser tests share: the site's static server, a headless Chromium
driven through Debian's chromedriver, typing key by key, the command line to
compare against, layout checks and screenshots.

Configured by run.sh through the environment: KESTROVA_SITE (the folder to
serve), KESTROVA_CLI (the command line to compare with) and
KESTROVA_WEB_SHOTS (where screenshots go)."""

import base64
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import unittest
from decimal import Decimal

from selenium import webdriver
from selenium.common.exceptions import (NoSuchElementException,
                                        StaleElementReferenceException,
                                        TimeoutException,
                                        WebDriverException)
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = os.environ.get("KESTROVA_SITE", "build/web/site")
CLI = os.environ.get("KESTROVA_CLI", "build/web/kestrova-cli")
SHOTS = os.environ.get("KESTROVA_WEB_SHOTS", "/tmp/kestrova-web-shots")

PHONE = (360, 640)
DESKTOP = (1280, 800)
SIZES = {"phone": PHONE, "desktop": DESKTOP}

# The app's languages, as the translation files name them; the browser's
# language tags for them.
LANGUAGES = ["en", "de", "fr", "es", "it", "nl", "pl", "cs", "pt_BR"]


def browser_tag(code):
    return code.replace("_", "-")


# A decimal comma in these languages, a point in the others.
COMMA_LANGUAGES = {"de", "fr", "es", "it", "nl", "pl", "cs", "pt_BR"}


# ---------------------------------------------------------------------------
# The static server

class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".json": "application/json",
        ".svg": "image/svg+xml",
    }

    def log_message(self, *args):  # the test's output stays readable
        pass

    def end_headers(self):
        # A reload goes to the server (or the service worker), never to a
        # stale heuristic cache entry, so a test sees the site it serves.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        self.server.requests.append(self.path)
        super().do_GET()


class SiteServer:
    """The site on 127.0.0.1 at a free port, in a thread of this process;
    stop() closes the port, as a cut network would."""

    def __init__(self, root=None):
        self.root = os.path.abspath(root or SITE)
        handler = functools.partial(_Handler, directory=self.root)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.httpd.daemon_threads = True
        self.httpd.requests = []
        self.port = self.httpd.server_address[1]
        self.origin = f"http://127.0.0.1:{self.port}"
        self.thread = threading.Thread(target=self.httpd.serve_forever,
                                       daemon=True)
        self.thread.start()
        self.running = True

    @property
    def requests(self):
        return self.httpd.requests

    def url(self, path="/"):
        return self.origin + path

    def stop(self):
        if self.running:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.running = False
        # Nothing answers on the port now.
        with socket.socket() as s:
            assert s.connect_ex(("127.0.0.1", self.port)) != 0


# ---------------------------------------------------------------------------
# The browser

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

# Before any page script: the CSP violations and console errors a page
# reports are kept where a test can read them after a reload too.
_WATCH = """
(() => {
  const keep = (key, value) => {
    try {
      const list = JSON.parse(sessionStorage.getItem(key) || '[]');
      list.push(value);
      sessionStorage.setItem(key, JSON.stringify(list));
    } catch (e) { (window[key] = window[key] || []).push(value); }
  };
  document.addEventListener('securitypolicyviolation', (e) => keep(
    '__kestrovaCsp', e.violatedDirective + ' ' + (e.blockedURI || '') +
    ' ' + (e.sourceFile || '') + ':' + (e.lineNumber || 0)));
})();
"""


class Browser:
    """A headless Chromium with a fresh profile at one window size."""

    def __init__(self, size=PHONE, lang="en-US", extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="kestrova-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for arg in ("--headless=new", "--no-sandbox", "--disable-gpu",
                    "--disable-quic", "--no-first-run",
                    "--disable-background-networking",
                    "--disable-component-update", "--disable-sync",
                    "--disable-dev-shm-usage",
                    "--disable-features=Translate,OptimizationHints,"
                    "MediaRouter,DialMediaRouteProvider",
                    "--no-default-browser-check",
                    "--hide-scrollbars",
                    "--force-device-scale-factor=1",
                    f"--lang={lang}",
                    f"--user-data-dir={self.profile}",
                    *extra_args):
            options.add_argument(arg)
        options.add_experimental_option(
            "prefs", {"intl.accept_languages": lang})
        options.set_capability("goog:loggingPrefs",
                               {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER),
                                       options=options)
        self.driver.set_page_load_timeout(30)
        self.lang = lang
        self.resize(size)
        self.cdp("Page.addScriptToEvaluateOnNewDocument", source=_WATCH)
        self.cdp("Network.enable")

    # -- plumbing

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def resize(self, size):
        width, height = size
        # The layout viewport is exactly this size, whatever the headless
        # window's frame would take.
        self.cdp("Emulation.setDeviceMetricsOverride", width=width,
                 height=height, deviceScaleFactor=1, mobile=width < 600)
        self.size = size

    def before_load(self, source):
        """Runs source in every document before its own scripts."""
        return self.cdp("Page.addScriptToEvaluateOnNewDocument",
                        source=source)["identifier"]

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    # -- pages

    def open(self, url):
        self.driver.get(url)
        self.wait_ready()

    def reload(self):
        self.driver.refresh()
        self.wait_ready()

    def wait_ready(self, timeout=20):
        """Until the app has started: its core loaded, its language read and
        a tool on the page (the page's mark data-ready="1")."""
        try:
            WebDriverWait(self.driver, timeout).until(lambda d: d.execute_script(
                "return document.readyState === 'complete' && "
                "document.documentElement.dataset.ready === '1' && "
                "!!document.querySelector('#tool-title')"))
        except TimeoutException:
            raise AssertionError(
                "the app did not start within %ds; the page says: %r; "
                "console: %s" % (timeout, self.text("body")[:500],
                                 self.console_errors()))

    def wait(self, predicate, timeout=10, message="condition"):
        try:
            return WebDriverWait(self.driver, timeout).until(
                lambda d: predicate())
        except TimeoutException:
            raise AssertionError("timed out waiting for " + message)

    def find(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def find_all(self, css):
        return self.driver.find_elements(By.CSS_SELECTOR, css)

    def exists(self, css):
        return bool(self.find_all(css))

    def text(self, css):
        """The text a user sees in the element (innerText), '' if absent."""
        return self.js(
            "const e = document.querySelector(arguments[0]);"
            "return e ? e.innerText : '';", css)

    def value(self, css):
        return self.find(css).get_attribute("value")

    def visible(self, css):
        return bool(self.js(
            "const e = document.querySelector(arguments[0]);"
            "if (!e) return false; const r = e.getBoundingClientRect();"
            "return r.width > 0 && r.height > 0 && "
            "getComputedStyle(e).visibility !== 'hidden';", css))

    def click(self, css):
        element = self.find(css)
        self.js("arguments[0].scrollIntoView({block: 'center'})", element)
        element.click()

    # -- typing as a person types

    # Key codes a keyboard sends for the keys typed here.
    _CODES = {".": (190, "Period"), ",": (188, "Comma"), "-": (189, "Minus"),
              " ": (32, "Space"), "\b": (8, "Backspace")}

    def key(self, char):
        """Presses and releases one key in the focused element, as the
        keyboard does (keydown, the character's input, keyup)."""
        if char in self._CODES:
            code, name = self._CODES[char]
        elif char.isdigit():
            code, name = ord(char), "Digit" + char
        elif char.isalpha() and char.isascii():
            code, name = ord(char.upper()), "Key" + char.upper()
        else:
            code, name = 0, ""
        if char == "\b":
            down = dict(type="rawKeyDown", key="Backspace")
        else:
            down = dict(type="keyDown", key=char, text=char, unmodifiedText=char)
        self.cdp("Input.dispatchKeyEvent", code=name,
                 windowsVirtualKeyCode=code, nativeVirtualKeyCode=code, **down)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", key=down["key"],
                 code=name, windowsVirtualKeyCode=code,
                 nativeVirtualKeyCode=code)

    def _named_key(self, key, code):
        """Presses and releases a key that types no character."""
        for kind in ("rawKeyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", type=kind, key=key, code=key,
                     windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)

    def key_enter(self):
        self.cdp("Input.dispatchKeyEvent", type="keyDown", key="Enter",
                 code="Enter", windowsVirtualKeyCode=13,
                 nativeVirtualKeyCode=13, text="\r")
        self.cdp("Input.dispatchKeyEvent", type="keyUp", key="Enter",
                 code="Enter", windowsVirtualKeyCode=13,
                 nativeVirtualKeyCode=13)

    def key_escape(self):
        self._named_key("Escape", 27)

    def focus(self, css, caret="end"):
        """Gives an entry the focus, in view, its text all selected
        (caret='all') or the caret at its end."""
        found = self.js(
            "const e = document.querySelector(arguments[0]); if (!e) return false;"
            "e.scrollIntoView({block: 'nearest'}); e.focus();"
            "if (arguments[1] === 'all') e.select();"
            "else if (e.setSelectionRange) e.setSelectionRange(e.value.length, e.value.length);"
            "return document.activeElement === e;", css, caret)
        if not found:
            raise AssertionError("no entry %s to type into" % css)

    def clear(self, css):
        """Empties an entry the way a user does: all selected, Backspace."""
        self.focus(css, "all")
        self.key("\b")

    def type(self, css, text, replace=True):
        """Types text into an entry one key at a time (replacing what it
        held, or after it)."""
        self.focus(css, "all" if replace else "end")
        if replace and not text:
            self.key("\b")
        for char in text:
            self.key(char)

    def select(self, css, value):
        """Chooses a <select>'s option by value, as the keyboard would."""
        element = self.find(css)
        self.js("arguments[0].value = arguments[1];"
                "arguments[0].dispatchEvent(new Event('input', {bubbles: true}));"
                "arguments[0].dispatchEvent(new Event('change', {bubbles: true}));",
                element, value)

    # -- what the browser said

    def console_errors(self):
        try:
            return [e["message"] for e in self.driver.get_log("browser")
                    if e["level"] in ("SEVERE", "WARNING")]
        except WebDriverException:
            return []

    def requested_urls(self):
        """Every URL the page asked the network for since the last call."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def csp_violations(self):
        return self.js(
            "return JSON.parse(sessionStorage.getItem('__kestrovaCsp') || '[]')"
            ".concat(window.__kestrovaCsp || []);")

    # -- what the user sees

    def overflowing(self):
        """What lies outside the viewport sideways or is cut off: a list of
        short descriptions, empty when the page fits."""
        return self.js(r"""
const width = document.documentElement.clientWidth;
const out = [];
const describe = (e) => e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') +
  (e.className && typeof e.className === 'string' ?
     '.' + e.className.trim().split(/\s+/).join('.') : '') +
  ' "' + (e.innerText || e.value || '').trim().slice(0, 40) + '"';
if (document.documentElement.scrollWidth > window.innerWidth)
  out.push('page scrolls sideways: ' + document.documentElement.scrollWidth +
           ' > ' + window.innerWidth);
// A box of its own that scrolls sideways is sideways scrolling too (a
// table a phone shows only in part); its content is not listed again.
const scrolls = (e) => {
  for (let p = e.parentElement; p; p = p.parentElement) {
    const s = getComputedStyle(p);
    if (['auto', 'scroll'].includes(s.overflowX) && p !== document.body &&
        p !== document.documentElement) return true;
  }
  return false;
};
for (const e of document.body.querySelectorAll('*')) {
  const s = getComputedStyle(e);
  if (['auto', 'scroll'].includes(s.overflowX) && e.tagName !== 'TEXTAREA' &&
      e.scrollWidth > e.clientWidth + 1 && e.getClientRects().length)
    out.push(describe(e) + ' scrolls sideways: ' + e.scrollWidth + ' > ' +
             e.clientWidth);
}
for (const e of document.body.querySelectorAll('*')) {
  const s = getComputedStyle(e);
  if (s.display === 'none' || s.visibility === 'hidden') continue;
  if (e.closest('[hidden], dialog:not([open]), template, svg *')) continue;
  const r = e.getBoundingClientRect();
  if (r.width === 0 && r.height === 0) continue;
  if (s.position === 'fixed' && s.clip !== 'auto') continue;
  // Visually hidden text for screen readers is 1px and clipped.
  if (r.width <= 1 && r.height <= 1) continue;
  // Moved wholly off the page until focused (a skip link): no scroll.
  if (r.right <= 0 || r.bottom <= 0) continue;
  if ((r.right > width + 0.5 || r.left < -0.5) && !scrolls(e))
    out.push(describe(e) + ' spans ' + Math.round(r.left) + '..' +
             Math.round(r.right) + ' of ' + width);
  // Text cut off inside a box that hides its overflow.
  const tag = e.tagName;
  if (tag !== 'INPUT' && tag !== 'TEXTAREA' && tag !== 'SELECT' &&
      ['hidden', 'clip'].includes(s.overflowX) &&
      e.scrollWidth > e.clientWidth + 1 && e.clientWidth > 1)
    out.push(describe(e) + ' cuts its content: ' + e.scrollWidth + ' > ' +
             e.clientWidth);
}
return out;
""")

    def controls_wanting(self):
        """The page's controls a finger or a screen reader would miss: a
        target under 48 CSS pixels either way (a radio button counts with
        its label), or no name to speak (no label, aria-label or text)."""
        return self.js(r"""
const out = [];
for (const e of document.querySelectorAll('input, select, textarea, button')) {
  const r0 = e.getBoundingClientRect();
  if (!e.getClientRects().length || e.closest('[hidden]') || e.type === 'hidden') continue;
  const name = (e.labels && e.labels.length && e.labels[0].innerText.trim()) ||
    e.getAttribute('aria-label') ||
    (e.getAttribute('aria-labelledby') || '').split(/\s+/)
      .map(id => (document.getElementById(id) || {}).innerText || '').join(' ').trim() ||
    (e.tagName === 'BUTTON' ? e.innerText.trim() : '');
  const what = e.tagName.toLowerCase() + (e.id ? '#' + e.id : '');
  if (!name) out.push(what + ' has no name');
  const target = ['radio', 'checkbox'].includes(e.type) && e.labels && e.labels.length ?
    e.labels[0] : e;
  const r = target.getBoundingClientRect();
  if (r.height < 47.5 || r.width < 47.5)
    out.push(what + ' is ' + Math.round(r.width) + ' x ' + Math.round(r.height));
}
return out;
""")

    def screenshot(self, name):
        """The whole page, as long as it is, into SHOTS/name.png."""
        os.makedirs(SHOTS, exist_ok=True)
        metrics = self.cdp("Page.getLayoutMetrics")
        content = metrics.get("cssContentSize") or metrics["contentSize"]
        width, height = self.size
        shot = self.cdp("Page.captureScreenshot", format="png",
                        captureBeyondViewport=True,
                        clip={"x": 0, "y": 0, "width": width,
                              "height": max(height,
                                            min(content["height"], 6000)),
                              "scale": 1})
        path = os.path.join(SHOTS, name + ".png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))
        return path

    def print_pdf(self, paper, page_css=True):
        """The page printed to PDF by Chromium, as bytes: on the paper the
        page's own @page rule asks for (page_css), else on A4 or Letter
        as given (also what Chromium falls back to)."""
        inches = {"A4": (8.27, 11.69), "Letter": (8.5, 11.0)}[paper]
        result = self.cdp("Page.printToPDF", paperWidth=inches[0],
                          paperHeight=inches[1], printBackground=True,
                          preferCSSPageSize=page_css)
        return base64.b64decode(result["data"])


class PageTestCase(unittest.TestCase):
    """One served site and one browser for all of a class's tests: at the
    class's viewport, with its scripts run before the page's own."""

    viewport = PHONE
    before_load = ()

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer()
        cls.browser = Browser(cls.viewport)
        for script in cls.before_load:
            cls.browser.before_load(script)
        cls.browser.open(cls.server.url())

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()


def keep(name, data):
    """Writes bytes (a printed card) beside the screenshots."""
    os.makedirs(SHOTS, exist_ok=True)
    path = os.path.join(SHOTS, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


def pdf_info(data):
    """pdfinfo's fields for a PDF given as bytes, values stripped."""
    with tempfile.NamedTemporaryFile(suffix=".pdf") as f:
        f.write(data)
        f.flush()
        out = subprocess.run(["pdfinfo", f.name], capture_output=True,
                             text=True, check=True).stdout
    return {k.strip(): v.strip() for k, v in
            (line.split(":", 1) for line in out.splitlines() if ":" in line)}


def pdf_text(data):
    """The text of a PDF given as bytes (pdftotext, in reading order)."""
    with tempfile.NamedTemporaryFile(suffix=".pdf") as f:
        f.write(data)
        f.flush()
        return subprocess.run(["pdftotext", "-layout", f.name, "-"],
                              capture_output=True, text=True,
                              check=True).stdout


# ---------------------------------------------------------------------------
# The command line, the reference the app must agree with

@functools.lru_cache(maxsize=None)
def cli(*args):
    """Runs the command line: (exit code, stdout, stderr); once for the
    same arguments (the Node build takes a while to start)."""
    run = subprocess.run([CLI, *map(str, args)], capture_output=True,
                         text=True, timeout=60)
    return run.returncode, run.stdout, run.stderr


def figures(text, comma=False):
    """The decimal numbers in a text in the order written, as Decimals;
    with comma, ',' is the decimal separator (and '.' or a space groups)."""
    import re
    if comma:
        pattern = r"-?\d{1,3}(?:[.\u00a0\u202f ]\d{3})+(?:,\d+)?|-?\d+(?:,\d+)?"
        found = re.findall(pattern, text)
        return [Decimal(re.sub(r"[.\u00a0\u202f ]", "", f).replace(",", "."))
                for f in found]
    pattern = r"-?\d{1,3}(?:[,\u00a0\u202f]\d{3})+(?:\.\d+)?|-?\d+(?:\.\d+)?"
    return [Decimal(re.sub(r"[,\u00a0\u202f]", "", f))
            for f in re.findall(pattern, text)]


ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


@functools.lru_cache(maxsize=None)
def _catalogue(code):
    import xml.etree.ElementTree as ET
    tree = ET.parse(os.path.join(ROOT, "translations", "kestrova_%s.ts" % code))
    texts = {}
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") is None \
                    and translation.text:
                texts[(name, message.findtext("source"))] = translation.text
    return texts


def translation(code, context, source):
    """A text of the desktop's translation file for a language (the source
    itself in English), as the app must show it."""
    if code == "en":
        return source
    return _catalogue(code).get((context, source), source)


def as_typed(value, comma):
    """A plain decimal as a user of that locale types it."""
    return value.replace(".", ",") if comma else value
