"""The Content-Security-Policy is in force and nothing leaves the site:
every tool used, no violation reported, no request to any other host, and
what a user types never becomes markup."""

import unittest
from urllib.parse import urlsplit

import app
import harness
from harness import PageTestCase

# What a hostile paste or entry might carry.
MARKUP = '<img src="x" onerror="window.__typed=1">'


class SafePage(PageTestCase):
    def policy(self):
        b = self.browser
        return b.js("const m = document.querySelector("
                    "'meta[http-equiv=\"Content-Security-Policy\"]');"
                    "return m ? m.content : '';")

    def test_policy_forbids_inline_script_and_other_hosts(self):
        directives = {d.split()[0]: d.split()[1:] for d in
                      self.policy().split(";") if d.strip()}
        self.assertIn("default-src", directives)
        self.assertEqual(directives["default-src"], ["'self'"])
        script = directives.get("script-src", directives["default-src"])
        self.assertNotIn("'unsafe-inline'", script)
        self.assertNotIn("'unsafe-eval'", script)
        for sources in directives.values():
            for source in sources:
                self.assertNotIn("*", source)
                self.assertFalse(source.startswith(("http:", "https:")), source)

    def test_inline_script_is_blocked(self):
        b = self.browser
        b.js("const s = document.createElement('script');"
             "s.textContent = 'window.__inlineRan = 1';"
             "document.body.append(s);")
        b.wait(lambda: any("script-src" in v for v in b.csp_violations()),
               message="the inline script's violation")
        self.assertIsNone(b.js("return window.__inlineRan"))
        b.js("sessionStorage.removeItem('__kestrovaCsp'); window.__kestrovaCsp = [];")
        b.driver.get_log("browser")

    def test_every_tool_without_violations_or_other_hosts(self):
        b = self.browser
        b.requested_urls()
        b.reload()
        for language in ("de", "en"):
            app.set_language(b, language)
            for tool in app.present_tools(b):
                app.open_tool(b, tool)
                app.fill(b, tool, {k: v for k, v in {
                    "diameter": "50", "offset": "2", "width": "10",
                    "packing": "3", "reading": "4.15", "toward": "45",
                    "from": "1", "to": "3", "step": "1",
                    "thickness": "2.879"}.items()
                    if b.exists(app.entry(tool, k))})
        self.assertEqual(b.csp_violations(), [])
        self.assertEqual([m for m in b.console_errors()
                          if "Content Security Policy" in m
                          or "Content-Security-Policy" in m], [])
        foreign = [u for u in b.requested_urls()
                   if urlsplit(u).scheme in ("http", "https", "ws", "wss")
                   and not u.startswith(self.server.origin + "/")]
        self.assertEqual(foreign, [])

    def test_typed_markup_stays_text(self):
        b = self.browser
        app.open_tool(b, "calculator")
        for name in app.TOOLS["calculator"]:
            b.type(app.entry("calculator", name), MARKUP)
        self.assertEqual(b.find_all("main img"), [])
        self.assertIsNone(b.js("return window.__typed"))
        self.assertEqual(b.value(app.entry("calculator", "diameter")), MARKUP)


if __name__ == "__main__":
    unittest.main()
