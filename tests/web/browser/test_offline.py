"""After one visit the page loads and answers with the server gone: the
service worker keeps every file."""

import unittest

import app
import harness
from harness import Browser, SiteServer, cli, figures


class WorksOfflineAfterOneVisit(unittest.TestCase):
    def setUp(self):
        self.server = SiteServer()
        self.browser = Browser(harness.PHONE)
        self.addCleanup(self.browser.quit)
        self.addCleanup(self.server.stop)

    def test_reload_with_the_server_stopped_loads_and_answers(self):
        b = self.browser
        b.open(self.server.url())
        b.wait(lambda: b.js("return !!navigator.serviceWorker.controller"),
               timeout=20, message="the service worker to take control")
        app.open_tool(b, "calculator")
        app.set_unit(b, "calculator", "mm")
        app.fill(b, "calculator", {"diameter": "50", "offset": "2", "width": "10"})

        self.server.stop()
        b.reload()
        self.assertEqual(b.value(app.entry("calculator", "diameter")), "50")
        _, out, _ = cli("packing", "--diameter", "50", "--offset", "2",
                        "--jaw-width", "10")
        self.assertEqual(figures(app.shown(b, "#calculator-result")), figures(out))
        # It still calculates, and every other tool comes up.
        b.type(app.entry("calculator", "offset"), "5")
        _, out, _ = cli("packing", "--diameter", "50", "--offset", "5",
                        "--jaw-width", "10")
        self.assertEqual(figures(app.shown(b, "#calculator-result")), figures(out))
        for tool in app.present_tools(b):
            with self.subTest(tool=tool):
                app.open_tool(b, tool)
        # A language not seen before the server stopped is kept as well.
        app.set_language(b, "de")
        self.assertEqual(b.js("return document.documentElement.lang"), "de")


if __name__ == "__main__":
    unittest.main()
