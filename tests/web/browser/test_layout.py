"""Nothing is wider than the screen, in any language, on any tool, at a
phone's size and a desktop's; and a screenshot of every tool at both sizes
in English and German, to look at."""

import unittest

import app
import harness
from harness import PageTestCase

# Entries that give every tool an answer, and the longest lines it shows
# (the fall-through warning on the calculator and the offset tool).
ENTRIES = {
    "answer": {"diameter": "50", "offset": "2", "width": "10", "packing": "3",
               "from": "1", "to": "5", "step": "0.5", "reading": "4.15",
               "toward": "45", "high-spot": "30", "thickness": "2.879",
               "within": "0.01", "tolerance": "0.01"},
    "falls through": {"diameter": "1", "offset": "20", "width": "0.25",
                      "packing": "40", "from": "0", "to": "30", "step": "5",
                      "reading": "80", "toward": "180", "high-spot": "90",
                      "thickness": "99999999999.999", "within": "", "tolerance": ""},
}

SHOT_LANGUAGES = ("en", "de")


class NothingWiderThanTheScreen(PageTestCase):
    maxDiff = None

    def enter(self, values):
        """Types the entries into every tool once; they are kept in the
        page's storage, so each language shows them again."""
        b = self.browser
        app.set_language(b, "en")
        for tool in app.present_tools(b):
            app.open_tool(b, tool)
            app.fill(b, tool, {k: v for k, v in values.items()
                               if b.exists(app.entry(tool, k))})

    def test_every_language_every_tool_both_sizes(self):
        b = self.browser
        for state, values in ENTRIES.items():
            self.enter(values)
            for language in harness.LANGUAGES:
                app.set_language(b, language)
                for tool in app.present_tools(b):
                    app.open_tool(b, tool)
                    for size_name, size in harness.SIZES.items():
                        b.resize(size)
                        with self.subTest(state=state, language=language,
                                          tool=tool, size=size_name):
                            self.assertEqual(b.overflowing(), [])
                        if state == "answer" and language in SHOT_LANGUAGES:
                            b.screenshot("%s-%s-%s" % (tool, language, size_name))
            b.resize(harness.PHONE)

    def test_the_charts_columns_stand_apart_on_a_phone(self):
        """Side by side on a line, the words of two cells of a chart (its
        column titles among them) keep at least half a letter's width apart."""
        b = self.browser
        b.resize(harness.PHONE)
        self.enter(ENTRIES["answer"])
        for language in harness.LANGUAGES:
            app.set_language(b, language)
            app.open_tool(b, "chart")
            touching = b.js("""
                const textBox = (cell) => {
                    const range = document.createRange();
                    range.selectNodeContents(cell);
                    const boxes = [...range.getClientRects()];
                    return boxes.length ? boxes : null;
                };
                const found = [];
                for (const row of document.querySelectorAll('#chart-packings tr, #chart-offsets tr')) {
                    const cells = [...row.children].map((cell) => [cell, textBox(cell)]).filter(([, b]) => b);
                    for (let i = 0; i + 1 < cells.length; ++i) {
                        const [left, leftBoxes] = cells[i], [right, rightBoxes] = cells[i + 1];
                        const em = parseFloat(getComputedStyle(right).fontSize);
                        for (const a of leftBoxes) for (const c of rightBoxes) {
                            const sameLine = a.top < c.bottom && c.top < a.bottom;
                            if (sameLine && c.left > a.left && c.left - a.right < em / 2)
                                found.push(left.textContent.trim() + ' | ' + right.textContent.trim());
                        }
                    }
                }
                return found;""")
            with self.subTest(language=language):
                self.assertEqual(touching, [])

    def test_every_control_has_a_name_and_a_finger_sized_target(self):
        b = self.browser
        b.resize(harness.PHONE)
        app.set_language(b, "en")
        for tool in app.present_tools(b):
            app.open_tool(b, tool)
            with self.subTest(tool=tool):
                self.assertEqual(b.controls_wanting(), [])


if __name__ == "__main__":
    unittest.main()
