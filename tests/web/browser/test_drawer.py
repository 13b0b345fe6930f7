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


class DrawerCounts(PageTestCase):
    """Add adds to the count held; Set the count sets it and says so; a
    count that is no whole number, or more than a drawer holds of one
    blade, is refused with the reason and the drawer stays as it was."""

    HELD = "mm:0.050;x3;0.100"

    def change(self, button, thickness, count):
        b = self.browser
        b.type("#drawer-thickness", thickness)
        b.type("#drawer-held", count)
        b.click(button)

    def test_add_adds_and_set_the_count_sets_it(self):
        b = self.browser
        app.open_tool(b, "drawer")
        app.set_unit(b, "drawer", "mm")
        b.type("#drawer-paste-text", self.HELD)
        b.click("#drawer-paste")
        for button, count, stored, said in [
            ("#drawer-add", "1", "mm:0.050;x4;0.100", "The stock holds 0.050mm \u00d7 4 now."),
            ("#drawer-add", "2", "mm:0.050;x6;0.100", "The stock holds 0.050mm \u00d7 6 now."),
            ("#drawer-set-count", "1", "mm:0.050;0.100", "The stock holds 0.050mm \u00d7 1 now."),
        ]:
            with self.subTest(button=button, count=count):
                self.change(button, "0.05", count)
                self.assertEqual(b.value("#drawer-copy-text"), stored)
                self.assertEqual(b.text("#drawer-changed"), said)
                self.assertFalse(b.visible("#drawer-problem"))
        for button, count, refused in [
            ("#drawer-add", "1500", "How many: a whole number from 1 to 999."),
            ("#drawer-add", "2.5", "How many: a whole number from 1 to 999."),
            ("#drawer-set-count", "0", "How many: a whole number from 1 to 999."),
            ("#drawer-add", "999", "That would make 0.050mm \u00d7 1000: a stock holds at most 999 of one shim."),
        ]:
            with self.subTest(button=button, count=count):
                self.change(button, "0.05", count)
                self.assertEqual(b.text("#drawer-problem").strip(), refused)
                self.assertEqual(b.text("#drawer-changed"), "")
                self.assertEqual(b.value("#drawer-copy-text"), "mm:0.050;0.100")
        # Enter in the count adds, as Add does.
        b.type("#drawer-held", "2")
        b.key_enter()
        self.assertEqual(b.value("#drawer-copy-text"), "mm:0.050;x3;0.100")


class DrawerMessages(PageTestCase):
    def paste(self, text):
        b = self.browser
        app.open_tool(b, "drawer")
        # As a paste puts it in: the whole text at once, line breaks and all.
        b.js("const t = document.getElementById('drawer-paste-text'); t.value = arguments[0];"
             "t.dispatchEvent(new Event('input', {bubbles: true}));", text)
        b.click("#drawer-paste")

    def test_one_message_at_a_time_the_latest(self):
        b = self.browser
        self.paste(GOOD)
        self.assertEqual(b.text("#drawer-pasted"), "The drawer pasted is yours now.")
        self.paste("hello")
        self.assertTrue(b.visible("#drawer-paste-problem"))
        self.assertIn("Your drawer is as it was.", b.text("#drawer-paste-problem"))
        self.assertEqual([b.text(css) for css in ("#drawer-pasted", "#drawer-copied", "#drawer-changed")],
                         ["", "", ""])
        self.assertFalse(b.visible("#drawer-problem"))
        self.paste(GOOD)
        self.assertFalse(b.visible("#drawer-paste-problem"))

    def test_a_paste_with_a_blade_a_line_is_read(self):
        b = self.browser
        self.paste("mm:0.050\nx2\r\n0.100\n\ninch:0.020\n")
        self.assertFalse(b.visible("#drawer-paste-problem"))
        self.assertEqual(b.value("#drawer-copy-text"), "mm:0.050;x2;0.100;inch:0.020")

    def test_escape_closes_the_question(self):
        b = self.browser
        self.paste(GOOD)
        b.select("#drawer-set", "1")
        b.click("#drawer-start")
        self.assertTrue(b.visible("#drawer-confirm"))
        b.key_escape()
        self.assertFalse(b.visible("#drawer-confirm"))
        self.assertEqual(b.js("return document.activeElement.id"), "drawer-start")
        self.assertEqual(b.value("#drawer-copy-text"), GOOD)


if __name__ == "__main__":
    unittest.main()
