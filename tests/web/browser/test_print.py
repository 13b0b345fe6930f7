"""The set-up card prints as one page of A4 or Letter, whichever the page's
paper choice says, with the shims the tool shows; long stacks and long
words included."""

import unittest

import app
import harness
from harness import PageTestCase, cli, figures, pdf_info, pdf_text

# Chromium's print dialog would wait for a person: the page's print() only
# counts. The page is printed through the DevTools protocol instead.
NO_DIALOG = "window.print = () => { window.__printed = (window.__printed || 0) + 1; };"

# Points, as pdfinfo gives them.
PAPER = {"a4": (595.28, 841.89), "letter": (612.0, 792.0)}
OTHER = {"a4": "Letter", "letter": "A4"}

FEELERS = "mm:0.050;0.100;0.200;0.300;0.500;0.900;1.000;x2;2.000;3.000;5.000"
STOCK = "5,3,2,1,1,0.9,0.5,0.3,0.2,0.1,0.05"
GAUGE_BLOCKS = 3  # the common sets' place in the drawer's set choice

CARDS = [
    # tool, entries, the command line's arguments, its shims' figures, drawer
    ("calculator", {"diameter": "50", "offset": "2.1", "width": "10"},
     ["packing", "--diameter", "50", "--offset", "2.1", "--jaw-width", "10",
      "--stock", STOCK], FEELERS),
    ("anyjaw", {"diameter": "50", "width": "4", "offset": "6", "toward": "45"},
     ["shims", "--diameter", "50", "--jaw-width", "4", "--offset", "6",
      "--toward", "45", "--stock", STOCK], FEELERS),
    ("dial", {"diameter": "50", "width": "10", "offset": "2", "packing": "3",
              "reading": "4.15"},
     ["correct", "--diameter", "50", "--jaw-width", "10", "--offset", "2",
      "--packing", "3", "--reading", "4.15", "--stock", STOCK], FEELERS),
    # The gauge blocks' long stacks on a large part.
    ("anyjaw", {"diameter": "600", "width": "120", "offset": "150",
                "toward": "75"},
     ["shims", "--diameter", "600", "--jaw-width", "120", "--offset", "150",
      "--toward", "75"], GAUGE_BLOCKS),
]


class SetUpCardOnOnePage(PageTestCase):
    before_load = (NO_DIALOG,)

    def use_drawer(self, drawer):
        b = self.browser
        app.open_tool(b, "drawer")
        if isinstance(drawer, int):
            app.start_from_set(b, drawer)
        else:
            b.type("#drawer-paste-text", drawer)
            b.click("#drawer-paste")
            self.assertEqual(b.value("#drawer-copy-text"), drawer)

    def print_card(self, tool, paper):
        b = self.browser
        b.select("#%s-paper" % tool, paper)
        printed = b.js("return window.__printed || 0")
        b.click("#%s-print" % tool)
        b.wait(lambda: b.js("return window.__printed || 0") > printed,
               message="the card to print")
        return b.print_pdf(OTHER[paper])

    def test_one_page_on_a4_and_letter(self):
        b = self.browser
        for language in ("en", "de"):
            app.set_language(b, language)
            for tool, values, args, drawer in CARDS:
                self.use_drawer(drawer)
                app.open_tool(b, tool)
                app.set_unit(b, tool, "mm")
                app.fill(b, tool, values)
                for paper in ("a4", "letter"):
                    with self.subTest(language=language, tool=tool,
                                      values=values, paper=paper):
                        pdf = self.print_card(tool, paper)
                        info = pdf_info(pdf)
                        self.assertEqual(info["Pages"], "1")
                        size = [float(x) for x in
                                info["Page size"].split("pts")[0].split(" x ")]
                        self.assertAlmostEqual(size[0], PAPER[paper][0], delta=1)
                        self.assertAlmostEqual(size[1], PAPER[paper][1], delta=1)
                        text = pdf_text(pdf)
                        if args:
                            # The shims the command line gives are on the card.
                            _, out, _ = cli(*args)
                            shown = figures(text, comma=language == "de")
                            for figure in figures(out):
                                self.assertIn(figure, shown, text)
                        if language == "en" and paper == "a4":
                            harness.keep("card-%s-%s.pdf" % (tool, values["diameter"]), pdf)
                # The page on screen is the tool, not the card.
                self.assertTrue(b.visible("#%s-print" % tool))
                self.assertFalse(b.visible("#print-card"))


if __name__ == "__main__":
    unittest.main()
