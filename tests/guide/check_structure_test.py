#!/usr/bin/env python3
"""check_structure.py on a small guide of one page: it passes a translation
with the English page's blocks, however its lines are wrapped, and fails,
naming the page, on each way a wrapped translation can change them."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_structure.py")

ENGLISH = """\
# Off centre {#off-centre}

The shim goes under one jaw. Set the part
2 mm off centre and the dial swings 4 mm.

1. Stop the lathe.
2. Put the shim under jaw 1.

| Blade | mm |
|-------|----|
| A     | 1  |
| B     | 2  |

Jaw width
:   Across the face of a jaw.

![The set-up](images/setup.svg)

    kestrova packing 50/2/10
"""

TRANSLATED = """\
# Außermittig {#off-centre}

Die Beilage kommt unter eine Backe. Das Teil 2 mm außermittig gesetzt,
schlägt die Messuhr 4 mm aus.

1. Drehmaschine anhalten.
2. Die Beilage unter Backe 1 legen, flach und quer
   zur Fläche der Backe.

| Blatt | mm |
|-------|----|
| A     | 1  |
| B     | 2  |

Backenbreite
:   Quer über die Fläche einer Backe.

![Die Einrichtung](images/setup.svg)

    kestrova packing 50/2/10
"""

# A translation that po4a wrapped into other blocks: (what, from, to).
FAULTS = [
    ("a line starting with a number", "flach und quer\n   zur Fläche", "flach und quer zur Backe\n   1. Fläche"),
    ("a line starting with a dash", "flach und quer\n   zur Fläche", "flach und\n   - quer - zur Fläche"),
    ("a line starting with a roman numeral", "flach und quer\n   zur Fläche", "flach, 2\n   mm. quer zur Fläche"),
    ("a list item split in two", "2. Die Beilage unter Backe 1 legen,", "2. Die Beilage unter Backe\n3. legen,"),
    ("a heading of another level", "# Außermittig", "## Außermittig"),
    ("a heading with another anchor", "{#off-centre}", "{#aussermittig}"),
    ("a table row lost", "| B     | 2  |\n", ""),
    ("a term without its definition", ":   Quer", "Quer"),
    ("a picture with another file", "images/setup.svg", "images/setup-de.svg"),
    ("a code block lost", "\n    kestrova packing", "\nkestrova packing"),
]


class CheckStructureTest(unittest.TestCase):
    def check(self, translated):
        with tempfile.TemporaryDirectory() as folder:
            sources = pathlib.Path(folder)
            for code, text in (("en", ENGLISH), ("de", translated)):
                (sources / code).mkdir()
                (sources / code / "page.md").write_text(text, encoding="utf-8")
            return subprocess.run([sys.executable, str(CHECK), str(sources), "de"],
                                  capture_output=True, text=True)

    def test_passes_the_same_blocks_wrapped_otherwise(self):
        done = self.check(TRANSLATED)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def test_fails_on_a_page_of_other_blocks(self):
        for what, before, after in FAULTS:
            with self.subTest(what):
                self.assertIn(before, TRANSLATED)
                done = self.check(TRANSLATED.replace(before, after, 1))
                self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
                self.assertIn("de/page.md: not the English page's structure", done.stdout)

    def test_fails_on_a_missing_page(self):
        with tempfile.TemporaryDirectory() as folder:
            sources = pathlib.Path(folder)
            (sources / "en").mkdir()
            (sources / "de").mkdir()
            (sources / "en" / "page.md").write_text(ENGLISH, encoding="utf-8")
            done = subprocess.run([sys.executable, str(CHECK), str(sources), "de"], capture_output=True, text=True)
            self.assertEqual(done.returncode, 1)
            self.assertIn("de/page.md: missing", done.stdout)


if __name__ == "__main__":
    unittest.main()
