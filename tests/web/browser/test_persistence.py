"""Nothing typed is lost: a reload, or the page opened again in a new tab,
brings back every entry of every tool, the unit, the drawer and the
language; the language chosen in the page wins over the browser's."""

import unittest

import app
import harness
from harness import Browser, SiteServer


class KeptOverAReload(unittest.TestCase):
    def setUp(self):
        self.server = SiteServer()
        self.browser = Browser(harness.PHONE)
        self.addCleanup(self.browser.quit)
        self.addCleanup(self.server.stop)
        self.browser.open(self.server.url())

    def type_everywhere(self):
        """Types a different text into every entry of every tool; answers
        what each entry shows then, by its id (an entry that means the same
        in two tools, the diameter, shows the last text typed in either)."""
        b = self.browser
        for n, (tool, name) in enumerate(
                [(t, e) for t in app.present_tools(b) for e in app.TOOLS.get(t, [])], 1):
            app.open_tool(b, tool)
            css = app.entry(tool, name)
            if b.exists(css):
                b.type(css, "%d.%03d" % (n, 7 * n))
        shown = {}
        for tool in app.present_tools(b):
            app.open_tool(b, tool)
            for name in app.TOOLS.get(tool, []):
                css = app.entry(tool, name)
                if b.exists(css):
                    shown[css] = b.value(css)
                    self.assertRegex(shown[css], r"^\d+\.\d{3}$", css)
        return shown

    def check_entries(self, expected):
        b = self.browser
        for tool in app.present_tools(b):
            app.open_tool(b, tool)
            for css, text in expected.items():
                if css.startswith("#%s-" % tool):
                    with self.subTest(entry=css):
                        self.assertEqual(b.value(css), text)

    def test_entries_unit_and_tool_come_back(self):
        b = self.browser
        app.open_tool(b, "calculator")
        app.set_unit(b, "calculator", "inch")
        expected = self.type_everywhere()
        self.assertGreater(len(expected), 20)
        app.open_tool(b, "offset")

        b.reload()
        self.assertEqual(b.text("#tool-title"),
                         b.js("return document.querySelector("
                              "'#tool-choice option[value=offset]').text"))
        self.check_entries(expected)
        for tool in ("calculator", "offset"):
            app.open_tool(b, tool)
            self.assertTrue(b.find("#%s-unit-inch" % tool).is_selected(), tool)

        # A closed tab: the page opened afresh in another.
        first = b.driver.current_window_handle
        b.driver.switch_to.new_window("tab")
        b.driver.switch_to.window(first)
        b.driver.close()
        b.driver.switch_to.window(b.driver.window_handles[0])
        b.open(self.server.url())
        self.check_entries(expected)

    def test_language_change_changes_the_words_and_is_remembered(self):
        b = self.browser
        app.open_tool(b, "calculator")
        for code in ("de", "pl", "en"):
            with self.subTest(language=code):
                app.set_language(b, code)
                self.assertEqual(b.text("#tool-title"),
                                 harness.translation(code, "Form1", "Packing thickness"))
                # The label with its unit: "Part diameter (mm)".
                label = b.text("label[for='calculator-diameter']")
                self.assertTrue(label.startswith(
                    harness.translation(code, "Form1", "Part diameter") + " ("), label)
        app.set_language(b, "de")
        b.reload()
        self.assertEqual(b.js("return document.documentElement.lang"), "de")
        self.assertEqual(b.text("#tool-title"),
                         harness.translation("de", "Form1", "Packing thickness"))


class BrowserLanguage(unittest.TestCase):
    """The browser's language chooses until the page's choice says
    otherwise."""

    def test_browser_language_then_the_choice(self):
        server = SiteServer()
        self.addCleanup(server.stop)
        for tag, code in (("de-AT", "de"), ("pt-BR", "pt_BR"), ("sv-SE", "en")):
            with self.subTest(browser=tag):
                b = Browser(harness.PHONE, lang=tag)
                try:
                    b.open(server.url())
                    self.assertEqual(b.js("return document.documentElement.lang"),
                                     harness.browser_tag(code))
                    if code != "en":
                        app.set_language(b, "fr")
                        b.reload()
                        self.assertEqual(b.js("return document.documentElement.lang"), "fr")
                finally:
                    b.quit()


if __name__ == "__main__":
    unittest.main()
