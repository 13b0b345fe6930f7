"""Figures as the language writes them and never broken inside; a tap off
the chuck drawing changes nothing; Enter goes on from entry to entry and
never to a unit that is not chosen."""

import app
from harness import PageTestCase

# Each tool, and its entries in the order Enter goes through them.
ENTER_ORDER = {
    "calculator": ["diameter", "offset", "width"],
    "dial": ["diameter", "width", "offset", "packing", "reading", "tolerance"],
}


class FiguresAndKeys(PageTestCase):
    def setUp(self):
        app.set_language(self.browser, "en")

    def test_the_longest_length_is_written_with_the_languages_separator(self):
        b = self.browser
        for code, most in (("de", "99999999999,999"), ("en", "99999999999.999")):
            with self.subTest(language=code):
                app.set_language(b, code)
                app.fill_calculator(b, {"diameter": "100000000000", "offset": "2", "width": "10"})
                b.wait(lambda: b.visible("#calculator-problem"), message="the entry refused")
                self.assertIn(most, b.text("#calculator-problem"))

    def test_a_long_result_is_one_line_never_broken_inside(self):
        b = self.browser
        app.fill_calculator(b, {"diameter": "99999999999", "offset": "9999999999", "width": "1"})
        self.assertEqual(app.calculator_answer(b), "14244289007.713mm")
        lines = b.js("const r = document.createRange();"
                     "r.selectNodeContents(document.querySelector('#calculator-result'));"
                     "return new Set([...r.getClientRects()].map(c => Math.round(c.top))).size")
        self.assertEqual(lines, 1)
        self.assertEqual(b.overflowing(), [])

    def test_a_tap_off_the_chuck_changes_nothing(self):
        b = self.browser
        app.open_tool(b, "anyjaw")
        app.set_unit(b, "anyjaw", "mm")
        app.fill(b, "anyjaw", {"diameter": "50", "width": "10", "offset": "2", "toward": "30"})
        for name, fx, fy in (("top left corner", 0.03, 0.03), ("bottom right corner", 0.97, 0.97),
                             ("bottom left corner", 0.04, 0.95)):
            with self.subTest(tap=name):
                # Where the drawing is at the moment of the tap (the answers
                # above it may have grown).
                b.js("const svg = document.querySelector('#anyjaw-drawing svg');"
                     "svg.scrollIntoView({block: 'center'});"
                     "const r = svg.getBoundingClientRect();"
                     "svg.dispatchEvent(new MouseEvent('click', {bubbles: true,"
                     " clientX: r.left + arguments[0] * r.width, clientY: r.top + arguments[1] * r.height}))",
                     fx, fy)
                self.assertEqual(b.value("#anyjaw-toward"), "30")
                self.assertEqual(b.value("#anyjaw-high-spot"), "")

    def test_enter_goes_from_entry_to_entry_and_stays_in_the_last(self):
        b = self.browser
        for tool, order in ENTER_ORDER.items():
            app.open_tool(b, tool)
            app.set_unit(b, tool, "mm")
            for here, after in zip(order, order[1:] + [order[-1]]):
                with self.subTest(tool=tool, entry=here):
                    b.focus(app.entry(tool, here))
                    b.key_enter()
                    self.assertEqual(b.js("return document.activeElement.id"),
                                     "%s-%s" % (tool, after))
