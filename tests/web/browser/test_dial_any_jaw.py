"""The dial correction and shims on any jaw, typed key by key at a phone's
size and a desktop's, give the figures of `kestrova-cli correct` and
`kestrova-cli shims` for the same values, stacks included; the chuck
drawing answers a tap; the set-up card prints on one page of A4 or
Letter and shows only the card; nothing is wider than a phone."""

import subprocess
import tempfile
import time
import unittest

import app
import harness
from harness import PageTestCase, cli, figures

DIAL_ENTRIES = ["diameter", "width", "offset", "packing", "reading"]
ANY_JAW_ENTRIES = ["diameter", "width", "offset", "toward", "used1", "used2",
                   "used3", "reading", "high-spot"]

# The drawer the stack cases use, as the desktop stores it, and as the
# command line takes it (a blade held twice given twice).
DRAWER = "mm:5.000;3.000;2.000;1.000;x2;0.900;0.500;0.300;0.200;0.100;0.050"
DRAWER_CLI = "5,3,2,1,1,0.9,0.5,0.3,0.2,0.1,0.05"


def dial(name, values, unit="mm", comma=False, drawer=False):
    return dict(name=name, values=values, unit=unit, comma=comma, drawer=drawer)


# Every outcome of the correction: a new shim, keeping it, no shim at all,
# no shim under this jaw (exit 4, with the shims under jaws 2 and 3), a
# shim that lets the part fall through (exit 3), a shim used too thick
# (exit 2); inch, the decimal comma, and a stack from a drawer.
DIAL_CASES = [
    dial("use a new shim", {"diameter": "50", "width": "10", "offset": "2", "packing": "3", "reading": "4.15"}),
    dial("keep the shim", {"diameter": "50", "width": "10", "offset": "2", "packing": "3", "reading": "3.999"}),
    dial("no shim needed", {"diameter": "50", "width": "10", "offset": "0.5", "packing": "3", "reading": "5"}),
    dial("no shim under this jaw", {"diameter": "50", "width": "10", "offset": "1", "packing": "1.5", "reading": "6"}),
    dial("falls through", {"diameter": "50", "width": "10", "offset": "20", "packing": "3", "reading": "1"}),
    dial("a 3 mm shim and the part runs true", {"diameter": "50", "width": "10", "offset": "2", "packing": "3",
                                                 "reading": "0"}),
    dial("shim used too thick", {"diameter": "50", "width": "10", "offset": "2", "packing": "40", "reading": "4"}),
    dial("inch", {"diameter": "2", "width": "0.4", "offset": "0.1", "packing": "0.15", "reading": "0.21"}, unit="inch"),
    dial("decimal comma", {"diameter": "63.5", "width": "12", "offset": "3.25", "packing": "4.875", "reading": "6.62"},
         comma=True),
    dial("stack from the drawer", {"diameter": "50", "width": "10", "offset": "2", "packing": "3", "reading": "4.15"},
         drawer=True),
]


def any_jaw(name, values, unit="mm", comma=False, drawer=False):
    return dict(name=name, values=values, unit=unit, comma=comma, drawer=drawer)


# An offset toward an angle, away from one jaw (the calculator's packing),
# truing a part up from a reading, a reading on an off-centre set-up, the
# part falling out between the jaws, two shims meeting first, inch, the
# decimal comma, and the stacks from one drawer with where they put the part.
ANY_JAW_CASES = [
    any_jaw("toward 45", {"diameter": "50", "width": "4", "offset": "6", "toward": "45"}),
    any_jaw("away from jaw 1", {"diameter": "50", "width": "10", "offset": "5", "toward": "180"}),
    any_jaw("true up", {"diameter": "50", "width": "10", "used1": "0", "used2": "0", "used3": "0",
                        "reading": "0.1", "high-spot": "30"}),
    any_jaw("correct a set-up", {"diameter": "80", "width": "8", "offset": "3", "toward": "200",
                                 "used1": "4.5", "used2": "0", "used3": "0", "reading": "6.3", "high-spot": "170"}),
    any_jaw("falls out", {"diameter": "50", "width": "10", "offset": "22", "toward": "180",
                          "used1": "0", "used2": "0", "used3": "0", "reading": "6", "high-spot": "90"}),
    any_jaw("shims meet", {"diameter": "20", "width": "10", "offset": "12", "toward": "0"}),
    any_jaw("inch", {"diameter": "2", "width": "0.5", "offset": "0.125", "toward": "300"}, unit="inch"),
    any_jaw("decimal comma", {"diameter": "50", "width": "10", "offset": "2.5", "toward": "137.5"}, comma=True),
    any_jaw("stacks from the drawer", {"diameter": "50", "width": "4", "offset": "6", "toward": "45"}, drawer=True),
]


def dial_args(v, unit):
    return ["correct", "--diameter", v["diameter"], "--jaw-width", v["width"], "--offset", v["offset"],
            "--packing", v["packing"], "--reading", v["reading"], "--unit", unit]


def any_jaw_args(v, unit):
    args = ["shims", "--diameter", v["diameter"], "--jaw-width", v["width"], "--unit", unit]
    if "offset" in v:
        args += ["--offset", v["offset"], "--toward", v["toward"]]
    if "reading" in v:
        args += ["--reading", v["reading"], "--high-spot", v["high-spot"],
                 "--shims", ",".join(v[u] for u in ("used1", "used2", "used3"))]
    return args


def pdf_text(data):
    with tempfile.NamedTemporaryFile(suffix=".pdf") as f:
        f.write(data)
        f.flush()
        return subprocess.run(["pdftotext", "-layout", f.name, "-"], capture_output=True, text=True,
                              check=True).stdout


class DialAndAnyJaw(PageTestCase):
    def set_drawer(self, stored):
        """The drawer as the drawer tool keeps it; None for a first visit's."""
        b = self.browser
        if stored is None:
            b.js("localStorage.removeItem('kestrova.drawer')")
        else:
            b.js("localStorage.setItem('kestrova.drawer', arguments[0])", stored)
        b.reload()

    def type_all(self, tool, names, values, comma):
        b = self.browser
        for name in names:
            css = "#%s-%s" % (tool, name)
            if b.value(css):
                b.clear(css)
        for name in names:
            if name in values:
                b.type("#%s-%s" % (tool, name), harness.as_typed(values[name], comma))

    def shown_figures(self, css, comma):
        return figures(app.shown(self.browser, css), comma)

    # -- the dial

    def check_dial(self, c):
        b = self.browser
        app.open_tool(b, "dial")
        app.set_unit(b, "dial", c["unit"])
        self.type_all("dial", DIAL_ENTRIES, c["values"], c["comma"])
        args = dial_args(c["values"], c["unit"]) + (["--stock", DRAWER_CLI] if c["drawer"] else [])
        code, out, err = cli(*args)
        # A reading the set-up cannot give is answered, with a line asking
        # to check it: on the page under the answer, as the command line's
        # last line.
        lines = err.splitlines(keepends=True)
        check = lines[-1] if lines and "cannot be" in lines[-1] else ""
        err = "".join(lines[:-1]) if check else err
        comma = c["comma"]
        result = app.shown(b, "#dial-result")
        warning = app.shown(b, "#dial-warning")
        seen = "result %r, warning %r, cli %d %r %r" % (result, warning, code, out, err)
        self.assertEqual(figures(app.shown(b, "#dial-check-set-up"), comma), figures(check), seen)
        self.assertEqual(b.visible("#dial-check-set-up"), check != "", seen)
        if code == 0:
            self.assertEqual(figures(result, comma), figures(out.splitlines()[0]), seen)
            # The part runs at, the shim packs for, the chuck's error: figures that add up.
            reported = figures(err.splitlines()[0])
            self.assertEqual(self.shown_figures("#dial-runs-at", comma), reported[:1], seen)
            self.assertEqual(self.shown_figures("#dial-chuck-error", comma), reported[2:3], seen)
            self.assertEqual(warning, "", seen)
            if c["drawer"]:
                stack = figures(app.shown(b, "#dial-stack"))
                self.assertEqual(stack[-1:], figures(out.splitlines()[1])[-1:], seen)
                self.assertEqual(self.shown_figures("#dial-stack-gives", comma), figures(err.splitlines()[1]), seen)
        elif code == 4:
            # No shim under this jaw: the shims under jaws 2 and 3 that give it, and the way on.
            self.assertEqual(figures(warning, comma)[-4:], figures(err)[-4:], seen)
            self.assertTrue(b.visible("#dial-any-jaw"), seen)
        elif code == 3:
            self.assertEqual(figures(warning, comma)[-1:], figures(err)[-1:], seen)
            # No shim, in words with what it would take: the offset the command line packs for.
            self.assertEqual(figures(result, comma), figures(err.splitlines()[0])[-1:], seen)
        elif code == 2:
            self.assertNotEqual(warning, "", seen)
            self.assertEqual(figures(result), [], seen)
        else:
            self.fail(seen)

    def test_dial_agrees_with_the_command_line(self):
        for language in ("en", "de"):
            app.set_language(self.browser, language)
            for size_name, size in harness.SIZES.items():
                self.browser.resize(size)
                for c in DIAL_CASES:
                    if c["comma"] != (language == "de"):
                        continue
                    with self.subTest(size=size_name, case=c["name"], language=language):
                        self.set_drawer(DRAWER if c["drawer"] else None)
                        self.check_dial(c)

    def test_no_shim_under_this_jaw_opens_any_jaw_with_the_reading(self):
        b = self.browser
        app.set_language(b, "en")
        self.set_drawer(None)
        values = DIAL_CASES[3]["values"]
        self.check_dial(DIAL_CASES[3])
        b.click("#dial-any-jaw")
        b.wait(lambda: b.exists("#anyjaw-reading"), message="the any-jaw tool")
        self.assertEqual(figures(b.value("#anyjaw-reading")), figures(values["reading"]))
        self.assertEqual(figures(b.value("#anyjaw-used1")), figures(values["packing"]))
        # The same reading, there: the shims under jaws 2 and 3 the dial named.
        code, _, err = cli(*dial_args(values, "mm"))
        self.assertEqual(code, 4)
        # Without the line that asks to check the set-up, last when the reading cannot be.
        err = "".join(line for line in err.splitlines(keepends=True) if "cannot be" not in line)
        jaws = [figures(app.shown(b, "#anyjaw-shim%d" % j)) for j in (2, 3)]
        self.assertEqual([j[0] for j in jaws], [figures(err)[-4], figures(err)[-2]])

    # -- shims on any jaw

    def check_any_jaw(self, c):
        b = self.browser
        app.open_tool(b, "anyjaw")
        app.set_unit(b, "anyjaw", c["unit"])
        self.type_all("anyjaw", ANY_JAW_ENTRIES, c["values"], c["comma"])
        args = any_jaw_args(c["values"], c["unit"]) + (["--stock", DRAWER_CLI] if c["drawer"] else [])
        code, out, err = cli(*args)
        comma = c["comma"]
        shims = [self.shown_figures("#anyjaw-shim%d" % j, comma) for j in (1, 2, 3)]
        warning = app.shown(b, "#anyjaw-warning")
        seen = "shims %r, warning %r, cli %d %r %r" % (shims, warning, code, out, err)
        if code == 0:
            lines = out.splitlines()
            self.assertEqual(shims, [figures(line)[1:] for line in lines[:3]], seen)
            self.assertEqual(warning, "", seen)
            if c["drawer"]:
                # The stacks follow the shims, searched after the key.
                b.wait(lambda: app.shown(b, "#anyjaw-stacks-give") != "", message="the stacks")
                for line in lines[3:]:
                    jaw = int(figures(line)[0])
                    stack = figures(app.shown(b, "#anyjaw-stack%d" % jaw), comma)
                    # The total, then how far it is from the shim.
                    self.assertIn(figures(line)[-1], stack, seen)
                gives = err.splitlines()[-1]
                self.assertEqual(self.shown_figures("#anyjaw-stacks-give", comma), figures(gives), seen)
        elif code == 3:
            # The largest offset that still holds it, and which limit stops it.
            self.assertEqual(figures(warning, comma)[-1:], figures(err)[-1:], seen)
            if b.js("return document.documentElement.lang") == "en":
                self.assertEqual("meet" in err, "meet" in warning, seen)
        else:
            self.fail(seen)

    def test_any_jaw_agrees_with_the_command_line(self):
        for language in ("en", "de"):
            app.set_language(self.browser, language)
            for size_name, size in harness.SIZES.items():
                self.browser.resize(size)
                for c in ANY_JAW_CASES:
                    if c["comma"] != (language == "de"):
                        continue
                    with self.subTest(size=size_name, case=c["name"], language=language):
                        self.set_drawer(DRAWER if c["drawer"] else None)
                        self.check_any_jaw(c)

    def test_the_shims_in_use_start_as_the_offsets_when_the_reading_comes(self):
        b = self.browser
        app.set_language(b, "en")
        app.open_tool(b, "anyjaw")
        app.set_unit(b, "anyjaw", "mm")
        self.type_all("anyjaw", ANY_JAW_ENTRIES, {"diameter": "50", "width": "4", "offset": "6", "toward": "45"}, False)
        b.type("#anyjaw-high-spot", "50")
        _, out, _ = cli(*any_jaw_args({"diameter": "50", "width": "4", "offset": "6", "toward": "45"}, "mm"))
        used = [figures(b.value("#anyjaw-used%d" % j)) for j in (1, 2, 3)]
        self.assertEqual(used, [figures(line)[1:] for line in out.splitlines()])

    def test_a_tap_on_the_drawing_sets_the_direction_and_on_the_rim_the_high_spot(self):
        b = self.browser
        app.set_language(b, "en")
        app.open_tool(b, "anyjaw")
        app.set_unit(b, "anyjaw", "mm")
        self.type_all("anyjaw", ANY_JAW_ENTRIES, {"diameter": "50", "width": "10", "offset": "2"}, False)

        def tap(fx, fy):
            svg = b.find("#anyjaw-drawing svg")
            b.js("arguments[0].scrollIntoView({block: 'center'})", svg)
            box = b.js("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height]", svg)
            b.js("document.elementFromPoint(arguments[0], arguments[1]).dispatchEvent("
                 "new MouseEvent('click', {bubbles: true, clientX: arguments[0], clientY: arguments[1]}))",
                 box[0] + fx * box[2], box[1] + fy * box[3])

        tap(0.5, 0.04)  # straight up from the axis, past the part: toward jaw 1
        self.assertEqual(b.value("#anyjaw-toward"), "0.000")
        self.assertEqual(b.value("#anyjaw-quick"), "0")
        _, out, _ = cli(*any_jaw_args({"diameter": "50", "width": "10", "offset": "2", "toward": "0"}, "mm"))
        self.assertEqual([self.shown_figures("#anyjaw-shim%d" % j, False) for j in (1, 2, 3)],
                         [figures(line)[1:] for line in out.splitlines()])
        # The part's rim on the right: the high spot at 90 degrees, and the reading is asked for.
        rim = b.js("const c = document.querySelector('#anyjaw-drawing .chuck-part');"
                   "return [(+c.getAttribute('cx') + +c.getAttribute('r')) / 380, +c.getAttribute('cy') / 380]")
        tap(rim[0] - 0.002, rim[1])
        # Whole degrees, as a finger picks them: within one of the spot tapped.
        self.assertIn(b.value("#anyjaw-high-spot"), ("89.000", "90.000", "91.000"))
        self.assertIn("swing", app.shown(b, "#anyjaw-note"))
        # The drawing holds no markup from text: its words are text nodes.
        self.assertTrue(b.js("return [...document.querySelectorAll('#anyjaw-drawing text')]"
                             ".every(t => t.childNodes.length === 1 && t.firstChild.nodeType === 3)"))

    def test_entries_come_back_after_a_reload(self):
        b = self.browser
        app.set_language(b, "en")
        app.open_tool(b, "anyjaw")
        values = ANY_JAW_CASES[3]["values"]
        self.type_all("anyjaw", ANY_JAW_ENTRIES, values, False)
        before = [app.shown(b, "#anyjaw-shim%d" % j) for j in (1, 2, 3)]
        b.reload()
        for name, value in values.items():
            self.assertEqual(b.value("#anyjaw-%s" % name), value, name)
        self.assertEqual([app.shown(b, "#anyjaw-shim%d" % j) for j in (1, 2, 3)], before)

    # -- the set-up card and the layout

    def test_the_card_prints_alone_on_one_page(self):
        b = self.browser
        b.resize(harness.PHONE)
        for language in ("en", "de"):
            app.set_language(b, language)
            self.set_drawer(DRAWER)
            for tool, entries, c in (("anyjaw", ANY_JAW_ENTRIES, ANY_JAW_CASES[3]),
                                     ("dial", DIAL_ENTRIES, DIAL_CASES[0])):
                app.open_tool(b, tool)
                app.set_unit(b, tool, "mm")
                self.type_all(tool, entries, c["values"], language == "de")
                for paper in ("A4", "Letter"):
                    with self.subTest(language=language, tool=tool, paper=paper):
                        # One press of Print, one card printed.
                        b.js("window.printed = 0; window.print = () => { window.printed += 1; }")
                        b.click("#%s-print" % tool)
                        b.wait(lambda: b.js("return window.printed === 1"), message="the print")
                        pdf = b.print_pdf(paper)
                        self.assertEqual(harness.pdf_info(pdf)["Pages"].strip(), "1")
                        text = pdf_text(pdf)
                        title = {"anyjaw": "Set-up card: shims on any jaw",
                                 "dial": "Set-up card: correct from a dial reading"}[tool]
                        context = "kestrova::ui::ShimsOnAnyJawWindow" if tool == "anyjaw" \
                            else "kestrova::ui::TDialCorrection"
                        self.assertIn(harness.translation(language, context, title), text)
                        # The controls of the page are not on the card.
                        self.assertNotIn(harness.translation(language, "Form1", "Tools"), text.split("\n")[0])
                        self.assertNotIn(harness.translation(language, "DialCorrection", "Print…"), text)
                        shims = [app.shown(b, "#%s-%s" % (tool, part)) for part in
                                 (("shim1", "shim2", "shim3") if tool == "anyjaw" else ("result",))]
                        for shim in shims:
                            self.assertIn(shim, text)

    def test_a_card_too_long_for_a_page_goes_on_numbered_under_its_title(self):
        b = self.browser
        app.set_language(b, "en")
        # Gauge blocks and a 600 mm part: stacks of some sixty blades.
        blocks = ["1.005"] + ["%.3f" % (1 + i / 100) for i in range(1, 50)] + \
            ["%.3f" % (i * 0.5) for i in range(1, 50)] + ["25.000", "50.000", "75.000", "100.000"]
        self.set_drawer("mm:" + ";".join(blocks))
        app.open_tool(b, "anyjaw")
        app.set_unit(b, "anyjaw", "mm")
        self.type_all("anyjaw", ANY_JAW_ENTRIES, {"diameter": "600", "width": "120", "offset": "150", "toward": "45",
                                                  "used1": "0", "used2": "250", "used3": "247", "reading": "3.7",
                                                  "high-spot": "100"}, False)
        b.js("window.print = () => {}")
        b.click("#anyjaw-print")
        b.wait(lambda: b.exists("#print-card"), message="the card")
        pdf = b.print_pdf("A4")
        pages = int(harness.pdf_info(pdf)["Pages"])
        text = pdf_text(pdf)
        self.assertGreater(pages, 1)
        for page in range(1, pages + 1):
            self.assertIn("Page %d of %d" % (page, pages), text)
        self.assertGreaterEqual(text.count("Set-up card: shims on any jaw"), pages)
        # Nothing left out: every jaw's stack ends with its total.
        for j in (2, 3):
            total = figures(app.shown(b, "#anyjaw-stack%d" % j))
            self.assertIn(str(total[-2]) + "mm", text.replace(" ", ""))

    def test_the_browsers_own_print_after_a_card_prints_the_page(self):
        b = self.browser
        app.set_language(b, "en")
        app.open_tool(b, "anyjaw")
        self.type_all("anyjaw", ANY_JAW_ENTRIES, ANY_JAW_CASES[0]["values"], False)
        b.js("window.print = () => {}")
        b.click("#anyjaw-print")
        b.wait(lambda: b.exists("#print-card"), message="the card")
        b.print_pdf("A4")  # the card, for the press of Print
        text = pdf_text(b.print_pdf("A4"))  # the browser's own Print: the page
        self.assertIn(harness.translation("en", "ShimsOnAnyJaw", "Quick choice"), text)

    def test_nothing_is_wider_than_a_phone_in_any_language(self):
        b = self.browser
        b.resize(harness.PHONE)
        self.set_drawer("mm:" + ";".join("%.3f" % (0.02 + 0.01 * i) for i in range(60)))
        for language in harness.LANGUAGES:
            app.set_language(b, language)
            for tool, entries, c in (("anyjaw", ANY_JAW_ENTRIES, ANY_JAW_CASES[3]),
                                     ("anyjaw", ANY_JAW_ENTRIES, ANY_JAW_CASES[5]),
                                     ("dial", DIAL_ENTRIES, DIAL_CASES[0]),
                                     ("dial", DIAL_ENTRIES, DIAL_CASES[3])):
                with self.subTest(language=language, tool=tool, case=c["name"]):
                    app.open_tool(b, tool)
                    self.type_all(tool, entries, c["values"], language in harness.COMMA_LANGUAGES)
                    self.assertEqual(b.overflowing(), [])


if __name__ == "__main__":
    unittest.main()
