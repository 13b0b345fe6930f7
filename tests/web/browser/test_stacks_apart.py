"""The stack searches run apart from the page: in the chart with the
103-piece gauge-block drawer, each key's answer is on screen while the
stacks of the rows are still being worked out, the stacks come in for the
last key only, and they are the same figures as when the page works them
out itself (no worker, or a worker whose script does not load)."""

import os
import shutil
import tempfile
import unittest

import app
import harness
from harness import Browser, PageTestCase, SiteServer, figures

# A large part and a range of offsets: every row's stack takes a search
# through the whole drawer.
PART = {"diameter": "600", "width": "120", "from": "200", "to": "260", "step": "2"}
# Typed into the step, each changing the table; the last leaves 4.5.
KEYS = ["\b", "4", ".", "5"]
LAST_OFFSETS = [200 + 4.5 * k for k in range(14)]

# In the page before its scripts: after each key's input is handled, the
# frame that shows it painted, and then what the chart shows: its offsets
# and how many of its rows' stacks are still to come.
WATCH_KEYS = """
window.__keys = [];
const seen = () => {
  const rows = [...document.querySelectorAll('#chart-offsets tbody tr')];
  return {
    offsets: rows.map(r => r.cells[0].textContent),
    pending: rows.filter(r => !r.cells[1].classList.contains('falls')
                              && r.cells[3].textContent === '').length,
  };
};
document.addEventListener('input', (e) => {
  if (e.target.id !== 'chart-step') return;
  const key = {value: e.target.value, handled: seen(), painted: null};
  window.__keys.push(key);
  requestAnimationFrame(() => setTimeout(() => { key.painted = seen(); }, 0));
});
"""

PENDING = "return document.querySelectorAll('#chart-offsets tbody tr').length === 0 ? -1 : " \
    "[...document.querySelectorAll('#chart-offsets tbody tr')].filter(r => " \
    "!r.cells[1].classList.contains('falls') && r.cells[3].textContent === '').length"


def table(browser):
    return browser.js(
        "return [...document.querySelectorAll('#chart-offsets tbody tr')]"
        ".map(r => [...r.cells].map(c => c.textContent))")


def chart_with_gauge_blocks(browser, values=PART):
    app.start_from_set(browser, 3)
    app.open_tool(browser, "chart")
    app.set_unit(browser, "chart", "mm")
    app.fill(browser, "chart", values)


def settled(browser):
    browser.wait(lambda: browser.js(PENDING) == 0, timeout=60,
                 message="every row's stack")
    return table(browser)


# How the page is kept from its worker: none at all, or its script missing.
NO_WORKER = "delete window.Worker;"


class StacksApart(PageTestCase):
    viewport = harness.DESKTOP
    before_load = (WATCH_KEYS,)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        chart_with_gauge_blocks(cls.browser)
        # What the worker works out, for the other ways to compare with.
        cls.stacks_before = settled(cls.browser)

    def test_each_keys_answer_is_painted_before_the_stacks_are_in(self):
        b = self.browser
        self.assertEqual(b.js("return document.documentElement.dataset.stacks"), "worker")
        b.focus(app.entry("chart", "step"))
        b.js("window.__keys = []")
        for key in KEYS:
            b.key(key)
        keys = b.wait(lambda: (lambda k: k if len(k) == len(KEYS) and k[-1]["painted"] else None)(
            b.js("return window.__keys")), message="the keys' answers painted")
        self.assertEqual([k["value"] for k in keys], ["", "4", "4.", "4.5"])
        # A step of 4: the answer is that key's table, whichever stacks
        # are in; the last key's stacks are still to come as it is painted.
        self.assertEqual([float(f) for t in keys[1]["handled"]["offsets"] for f in figures(t)],
                         [200 + 4 * k for k in range(16)])
        last = keys[-1]
        for shown in (last["handled"], last["painted"]):
            self.assertEqual([float(f) for t in shown["offsets"] for f in figures(t)], LAST_OFFSETS)
        self.assertGreater(last["painted"]["pending"], 0, "the stacks were in before the answer was painted")
        # Then every row's stack comes in, the last key's.
        rows = settled(b)
        self.assertEqual([float(figures(r[0])[0]) for r in rows], LAST_OFFSETS)
        self.assertTrue(all(r[3] for r in rows), rows)
        # Back to the step of 2: the same stacks as the first time.
        for key in ["\b", "\b", "\b", "2"]:
            b.key(key)
        self.assertEqual(settled(b), self.stacks_before)

    def test_the_page_works_the_stacks_out_itself_when_no_worker_starts(self):
        missing = tempfile.mkdtemp(prefix="kestrova-site-")
        try:
            site = os.path.join(missing, "site")
            shutil.copytree(harness.SITE, site)
            os.remove(os.path.join(site, "stacks.js"))
            for how, server_root, script in (("no Worker", None, NO_WORKER),
                                            ("no worker script", site, None)):
                with self.subTest(how=how):
                    server = SiteServer(server_root)
                    browser = Browser(harness.DESKTOP)
                    try:
                        if script:
                            browser.before_load(script)
                        browser.open(server.url())
                        chart_with_gauge_blocks(browser)
                        self.assertEqual(settled(browser), self.stacks_before)
                        self.assertEqual(browser.js("return document.documentElement.dataset.stacks"), "page")
                    finally:
                        browser.quit()
                        server.stop()
        finally:
            shutil.rmtree(missing, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
