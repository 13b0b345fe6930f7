"""Storage that is full or refused is said once, plainly, and the page goes
on calculating."""

import unittest

import app
import harness
from harness import Browser, SiteServer, cli, figures

# Run before the page's own scripts, as a full disk or a private window
# would leave the browser.
REFUSALS = {
    "full": """
        Storage.prototype.setItem = function () {
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        };""",
    "turned off": """
        Object.defineProperty(window, 'localStorage', {
          get() { throw new DOMException('Access is denied for this document.', 'SecurityError'); }
        });""",
}


class RefusedStorage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def test_said_once_and_still_calculates(self):
        for name, script in REFUSALS.items():
            with self.subTest(storage=name):
                b = Browser(harness.PHONE)
                try:
                    b.before_load(script)
                    b.open(self.server.url())
                    b.wait(lambda: b.visible("#storage-notice"),
                           message="the storage notice")
                    notice = b.text("#storage-notice")
                    self.assertTrue(notice.strip())
                    app.open_tool(b, "calculator")
                    app.fill(b, "calculator",
                             {"diameter": "50", "offset": "5", "width": "5"})
                    app.open_tool(b, "offset")
                    app.open_tool(b, "calculator")
                    # The entries live on in memory for this visit.
                    self.assertEqual(b.value(app.entry("calculator", "diameter")), "50")
                    _, out, _ = cli("packing", "--diameter", "50", "--offset",
                                    "5", "--jaw-width", "5")
                    self.assertEqual(figures(app.shown(b, "#calculator-result")),
                                     figures(out))
                    # Said once: one notice, its words once, after many saves.
                    body = b.text("body")
                    self.assertEqual(body.count(notice.strip()), 1, body)
                    self.assertEqual(len(b.find_all("#storage-notice")), 1)
                finally:
                    b.quit()

    def test_working_storage_says_nothing(self):
        b = Browser(harness.PHONE)
        try:
            b.open(self.server.url())
            app.fill_calculator(b, {"diameter": "50", "offset": "5", "width": "5"})
            self.assertFalse(b.visible("#storage-notice"))
        finally:
            b.quit()


if __name__ == "__main__":
    unittest.main()
