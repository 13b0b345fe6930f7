"""The drawer moves as the desktop's stored stock text: pasted in, it is
the drawer, copied out the same, and kept over a reload; a paste that does
not read is refused with the reason and the drawer stays as it was."""

import unittest

import app
import harness
from harness import PageTestCase

GOOD = "mm:0.050;x2;0.100;0.500;inch:0.020;x3"

# Pastes that must be refused, each for its own reason.
REFUSED = [
    ("no unit", "0.050;0.100"),
    ("not a length", "mm:0.050;abc"),
    ("a blade twice", "mm:0.050;0.100;0.050"),
    ("a count of 0", "mm:0.050;x0"),
    ("a count past 999", "mm:0.050;x1000"),
    ("a count first", "mm:x2;0.050"),
    ("a blade of 0", "mm:0.000"),
    ("markup", 'mm:<img src="x" onerror="window.__pasted=1">'),
]


class DrawerAsText(PageTestCase):
    def paste(self, text):
        b = self.browser
        app.open_tool(b, "drawer")
        b.type("#drawer-paste-text", text)
        b.click("#drawer-paste")

    def drawer_text(self):
        return self.browser.value("#drawer-copy-text")

    def test_pasted_drawer_is_copied_out_the_same_and_kept(self):
        b = self.browser
        self.paste(GOOD)
        self.assertFalse(b.visible("#drawer-paste-problem"))
        self.assertEqual(self.drawer_text(), GOOD)
        blades = b.text("#drawer-blades")
        self.assertIn("0.050mm \u00d7 2", blades)
        self.assertIn('0.020" \u00d7 3', blades)
        b.reload()
        app.open_tool(b, "drawer")
        self.assertEqual(self.drawer_text(), GOOD)

    def test_a_paste_that_does_not_read_is_refused(self):
        b = self.browser
        self.paste(GOOD)
        for name, text in REFUSED:
            with self.subTest(paste=name):
                self.paste(text)
                b.wait(lambda: b.visible("#drawer-paste-problem"),
                       message="the paste refused")
                self.assertNotEqual(b.text("#drawer-paste-problem").strip(), "")
                self.assertEqual(self.drawer_text(), GOOD)
        self.assertEqual(b.find_all("main img"), [])
        self.assertIsNone(b.js("return window.__pasted"))
        b.reload()
        app.open_tool(b, "drawer")
        self.assertEqual(self.drawer_text(), GOOD)


# Drawers written in an order of their own: kept as pasted while nothing is
# changed; after a blade is added, and after it is taken out again, the
# text the desktop writes for the edited stock (thinnest first).
REORDERED = [
    # pasted, with 0.200 mm added, with it removed again
    ("mm:0.100;0.050;x2", "mm:0.050;x2;0.100;0.200", "mm:0.050;x2;0.100"),
    ("inch:0.020;mm:1.2345;0.050;x2",
     "mm:0.050;x2;0.200;inch:0.020;mm:1.235",
     "mm:0.050;x2;inch:0.020;mm:1.235"),
]


class DrawerTextAfterAnEdit(PageTestCase):
    def test_as_pasted_until_changed_then_as_the_desktop_writes_it(self):
        b = self.browser
        copied = lambda: b.value("#drawer-copy-text")
        for pasted, added, removed in REORDERED:
            with self.subTest(pasted=pasted):
                app.open_tool(b, "drawer")
                app.set_unit(b, "drawer", "mm")
                b.type("#drawer-paste-text", pasted)
                b.click("#drawer-paste")
                self.assertEqual(copied(), pasted)
                b.reload()
                app.open_tool(b, "drawer")
                self.assertEqual(copied(), pasted)
                b.type("#drawer-thickness", "0.2")
                b.type("#drawer-held", "1")
                b.click("#drawer-add")
                self.assertEqual(copied(), added)
                blades = b.find_all("#drawer-blades li")
                index = [e.text.split("\n")[0] for e in blades].index("0.200mm")
                b.click("#drawer-remove-%d" % index)
                self.assertEqual(copied(), removed)


if __name__ == "__main__":
    unittest.main()
