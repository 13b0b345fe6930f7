#!/usr/bin/env python3
"""The guide's check catches what it is there for: each fault made in a copy
of the built guide (GUIDE, in English and LANGUAGES) or of the program's
help_page list (HELP_HEADER) fails it, naming the fault, while the guide as
built passes."""

import os
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_guide  # noqa: E402

GUIDE = pathlib.Path(os.environ["GUIDE"])
HELP_HEADER = pathlib.Path(os.environ["HELP_HEADER"])
LANGUAGES = os.environ["LANGUAGES"].split()


class CheckGuideTest(unittest.TestCase):
    def setUp(self):
        self.work = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.work)
        self.guide = self.work / "guide"
        shutil.copytree(GUIDE, self.guide)
        self.header = self.work / "help.h"
        shutil.copy(HELP_HEADER, self.header)

    def faults(self):
        return check_guide.check(self.guide, self.header, LANGUAGES)

    def edit(self, path, old, new):
        text = path.read_text(encoding="utf-8")
        self.assertIn(old, text, f"{path} no longer holds {old!r}: update the test")
        path.write_text(text.replace(old, new), encoding="utf-8")

    def assertFault(self, *words):
        faults = self.faults()
        self.assertTrue(any(all(word in fault for word in words) for fault in faults),
                        f"no fault naming {words}; found {faults}")

    def test_the_built_guide_passes(self):
        self.assertEqual(self.faults(), [])

    def test_a_missing_picture(self):
        (self.guide / "en/images/calculator.png").unlink()
        self.assertFault("en/index.html", "images/calculator.png", "missing")

    def test_a_missing_page(self):
        (self.guide / "en/stacks.html").unlink()
        self.assertFault("en/index.html", "stacks.html", "missing")

    def test_a_missing_section(self):
        self.edit(self.guide / "en/dial-correction.html", 'id="setting-up-the-dial"', 'id="renamed"')
        self.assertFault("en/shims-on-any-jaw.html", "dial-correction.html#setting-up-the-dial")

    def test_a_window_whose_page_is_missing(self):
        (self.guide / "en/shim-chart.html").unlink()
        self.assertFault("help_page::shimChart", "en/shim-chart.html")

    def test_a_window_whose_section_is_missing(self):
        self.edit(self.header, 'u"shims-on-any-jaw"', 'u"shims-on-any-jaw#no-such-section"')
        self.assertFault("help_page::shimsOnAnyJaw", "#no-such-section")

    def test_a_picture_from_another_site(self):
        self.edit(self.guide / "en/calculator.html", 'src="images/calculator.png"',
                  'src="https://example.org/calculator.png"')
        self.assertFault("en/calculator.html", "https://example.org/calculator.png", "offline")

    def test_every_language_is_built(self):
        self.assertIn("de", LANGUAGES)
        for language in LANGUAGES:
            self.assertTrue((self.guide / language / "index.html").is_file(), language)

    def test_a_language_without_a_windows_page(self):
        (self.guide / "de/shim-chart.html").unlink()
        self.assertFault("help_page::shimChart", "de/shim-chart.html")

    def test_a_language_whose_section_has_a_translated_anchor(self):
        self.edit(self.header, 'u"shims-on-any-jaw"', 'u"shims-on-any-jaw#truing-up-a-part"')
        self.assertEqual(self.faults(), [])
        self.edit(self.guide / "pl/shims-on-any-jaw.html", 'id="truing-up-a-part"', 'id="centrowanie"')
        self.assertFault("help_page::shimsOnAnyJaw", "pl/shims-on-any-jaw.html#truing-up-a-part")

    def test_a_language_linking_a_missing_section(self):
        self.edit(self.guide / "de/stacks.html", 'id="nearest-or-fewest-within-a-tolerance"', 'id="naechster"')
        self.assertFault("de/", "stacks.html#nearest-or-fewest-within-a-tolerance", "section")

    def test_a_drawing_from_another_site(self):
        self.edit(self.guide / "fr/images/stack.svg", "</svg>", '<image href="https://example.org/jaw.png"/></svg>')
        self.assertFault("fr/images/stack.svg", "https://example.org/jaw.png", "offline")

    def test_a_missing_style_sheet(self):
        (self.guide / "guide.css").unlink()
        self.assertFault("guide.css", "missing")


if __name__ == "__main__":
    unittest.main(verbosity=2)
