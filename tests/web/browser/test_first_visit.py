"""A first visit to the calculator explains itself: the set-up drawn and
named in the page's language, each length's label with its unit, the unit
chosen before the entries, a line on what is typed, the answer on the
phone's first screen; the words are there before the core has loaded; a
set-up card with an entry missing is not printed, it says what it needs."""

import functools
import threading
import unittest

import app
import harness
from harness import PageTestCase, translation

# The languages a first look covers: a short, a long and a comma language.
FIRST_LOOK = ["en", "de", "pl", "fr", "cs", "pt_BR"]
LENGTHS = ["diameter", "offset", "width"]


class CalculatorExplainsItself(PageTestCase):

    def open_calculator(self, language, unit="mm"):
        b = self.browser
        app.set_language(b, language)
        app.open_tool(b, "calculator")
        app.set_unit(b, "calculator", unit)

    def test_the_set_up_drawn_and_named_in_the_language(self):
        b = self.browser
        for language in FIRST_LOOK:
            with self.subTest(language=language):
                self.open_calculator(language)
                b.wait(lambda: b.exists("#calculator-drawing svg"),
                       message="the set-up drawing")
                drawing = b.js(
                    "const s = document.querySelector('#calculator-drawing svg');"
                    "return {role: s.getAttribute('role'),"
                    " name: s.getAttribute('aria-label'),"
                    " title: s.querySelector('title').textContent,"
                    " words: [...s.querySelectorAll('text')].map(t => t.textContent),"
                    " width: s.getBoundingClientRect().width}")
                name = translation(language, "Form1", "Set-up illustration")
                self.assertEqual(drawing["role"], "img")
                self.assertEqual(drawing["name"], name)
                self.assertEqual(drawing["title"], name)
                self.assertEqual(drawing["words"], [
                    translation(language, "Illustration", source) for source in
                    ("Offset Required", "Packing", "Thickness", "Jaw Width",
                     "Part Diameter")])
                self.assertGreater(drawing["width"], 200)

    def test_labels_name_their_unit_after_the_unit_choice(self):
        b = self.browser
        # Each tool's lengths in the page's order, the desktop's words for
        # them, and what follows them.
        tools = {
            "calculator": ([("diameter", "Part diameter"), ("offset", "Offset required"),
                            ("width", "Jaw width")], ["calculator-hint"]),
            "offset": ([("diameter", "Part diameter"), ("packing", "Packing thickness"),
                        ("width", "Jaw width")], []),
        }
        for tool, (lengths, after) in tools.items():
            for language in ("en", "de"):
                for unit, mark in (("mm", "mm"), ("inch", translation(language, "Unit", "inch"))):
                    with self.subTest(tool=tool, language=language, unit=unit):
                        self.open_calculator(language, unit)
                        app.open_tool(b, tool)
                        for name, words in lengths:
                            label = b.text("label[for='%s-%s']" % (tool, name))
                            self.assertEqual(label, "%s (%s)" % (
                                translation(language, "Form1", words), mark))
                        # The unit's choice comes first, then what it
                        # converts, then the line saying what is typed.
                        ids = (["%s-unit" % tool] + ["%s-%s" % (tool, n) for n, _ in lengths]
                               + after)
                        order = b.js(
                            "const all = [...document.querySelectorAll('#tool [id]')].map(e => e.id);"
                            "return arguments[0].map(id => all.indexOf(id));", ids)
                        self.assertTrue(all(i >= 0 for i in order), order)
                        self.assertEqual(order, sorted(order))
        app.open_tool(b, "calculator")
        self.assertTrue(b.visible("#calculator-hint"))
        self.assertIn("calculator-hint", b.find("#calculator-width")
                      .get_attribute("aria-describedby"))

    def test_the_answer_on_the_phones_first_screen(self):
        b = self.browser
        for language in harness.LANGUAGES:
            comma = language in harness.COMMA_LANGUAGES
            for values in ({"diameter": "50", "offset": "2", "width": "10"},
                           {"diameter": "12345.678", "offset": "1234.567",
                            "width": "123.456"}):
                with self.subTest(language=language, values=values):
                    self.open_calculator(language)
                    app.fill(b, "calculator", {k: harness.as_typed(v, comma)
                                               for k, v in values.items()})
                    b.wait(lambda: app.calculator_answer(b), message="the answer")
                    box = b.js("const r = document.querySelector('#calculator-result')"
                               ".closest('.result').getBoundingClientRect();"
                               "return [r.top, r.bottom, window.innerHeight];")
                    self.assertLessEqual(box[1], 640, box)
                    self.assertEqual(box[2], 640)
        b.screenshot("first-visit-calculator-phone")


# The chart's and the stacks' tolerance left as it is: the cards' own
# entries only. Each row: the tool, what is typed, and the label of an
# entry the card would have left blank, in English.
MISSING = [
    ("calculator", {"diameter": "50", "offset": "2"}, "Jaw width (mm)"),
    ("anyjaw", {"diameter": "50", "width": "4", "offset": "6"}, "Toward (degrees)"),
    ("anyjaw", {"diameter": "50", "width": "4", "reading": "0.2"}, "Highest at (degrees)"),
    ("dial", {"diameter": "50", "width": "10", "offset": "2", "packing": "3"},
     "Dial reading, total swing (mm)"),
    ("dial", {"width": "10", "offset": "2", "packing": "3", "reading": "4.15"},
     "Part diameter"),
]

NO_DIALOG = "window.print = () => { window.__printed = (window.__printed || 0) + 1; };"


class CardsWithAnEntryMissing(PageTestCase):
    before_load = (NO_DIALOG,)

    def test_a_card_missing_an_entry_says_so_and_is_not_printed(self):
        b = self.browser
        for tool, values, needed in MISSING:
            with self.subTest(tool=tool, values=values):
                app.open_tool(b, tool)
                app.set_unit(b, tool, "mm")
                app.fill(b, tool, {**{name: "" for name in app.TOOLS[tool]}, **values})
                printed = b.js("return window.__printed || 0")
                b.click("#%s-print" % tool)
                b.wait(lambda: "Fill in" in b.text("#%s-print-hint" % tool),
                       message="what the card needs")
                self.assertIn(needed, b.text("#%s-print-hint" % tool))
                self.assertEqual(b.js("return window.__printed || 0"), printed)
                card = b.text("#print-card")
                self.assertNotRegex(card, r" \u00b0|, ,|with ,")

    def test_the_calculators_card_once_complete(self):
        b = self.browser
        app.open_tool(b, "calculator")
        app.set_unit(b, "calculator", "mm")
        app.fill(b, "calculator", {"diameter": "50", "offset": "2", "width": ""})
        b.click("#calculator-print")
        b.wait(lambda: "Fill in" in b.text("#calculator-print-hint"),
               message="what the card needs")
        b.type("#calculator-width", "10")
        printed = b.js("return window.__printed || 0")
        b.click("#calculator-print")
        b.wait(lambda: b.js("return window.__printed || 0") > printed,
               message="the card to print")
        self.assertEqual(b.text("#calculator-print-hint"), "Print a set-up card")
        card = b.js("return document.querySelector('#print-card').textContent")
        for words in ("Set-up card: packing thickness", "50.000mm", "10.000mm",
                      "Offset wanted 2.000mm", "Jaw 1, the one packed", "3.000mm"):
            self.assertIn(words, card)
        self.assertTrue(b.js("return !!document.querySelector("
                             "'#print-card svg[role=img][aria-label]')"))


class _HeldCore(harness._Handler):
    """Serves the site, but holds the core's WebAssembly until let go."""

    def do_GET(self):
        if self.path.split("?")[0].endswith(".wasm"):
            self.server.core_held.wait(30)
        super().do_GET()


class WordsBeforeTheCore(unittest.TestCase):

    def test_the_words_and_entries_are_painted_before_the_core_loads(self):
        server = harness.SiteServer()
        server.httpd.core_held = threading.Event()
        server.httpd.RequestHandlerClass = functools.partial(
            _HeldCore, directory=server.root)
        b = harness.Browser(harness.PHONE)
        try:
            b.driver.set_page_load_timeout(60)
            b.driver.get(server.url())
            b.wait(lambda: b.exists("#calculator-diameter"), timeout=20,
                   message="the calculator's entries before the core")
            self.assertNotEqual(b.js("return document.documentElement.dataset.ready"), "1")
            self.assertEqual(b.text("label[for='calculator-diameter']"), "Part diameter (mm)")
            self.assertTrue(b.visible("#calculator-diameter"))
            self.assertTrue(b.visible("#calculator-hint"))
            # Typed while the core is on its way: answered once it is in,
            # the entry still holding the focus.
            b.type("#calculator-diameter", "50")
            server.httpd.core_held.set()
            b.wait_ready(timeout=30)
            b.focus("#calculator-offset")
            b.key("2")
            b.focus("#calculator-width")
            for key in "10":
                b.key(key)
            b.wait(lambda: app.calculator_answer(b), message="the answer")
            self.assertIn("3.000", b.text("#calculator-result"))
        finally:
            server.httpd.core_held.set()
            b.quit()
            server.stop()


if __name__ == "__main__":
    unittest.main()
