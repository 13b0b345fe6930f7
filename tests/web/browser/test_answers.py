"""Each tool, typed into key by key at a phone's size and a desktop's, gives
the command line's figures for the same values: in English with '.', in
German with the decimal comma."""

import re
import unittest

import app
import harness
from harness import PageTestCase, cli, figures

# The drawer every case works with: pasted into the page, and the same
# blades as the command line's --stock.
DRAWER = "mm:0.050;0.100;0.200;0.300;0.500;0.900;1.000;x2;2.000;3.000;5.000"
STOCK = "5,3,2,1,1,0.9,0.5,0.3,0.2,0.1,0.05"
BLADES = "5,3,2,1,0.9,0.5,0.3,0.2,0.1,0.05"


def case(tool, unit, values, args, order=None, comma=False):
    """A row of the table: the tool, the unit chosen, the entries as typed
    ({id suffix: text}, '.' as the separator: comma=True types them with
    ',' in German), the command line's arguments (without --unit), and
    the order the entries are typed in when not the page's."""
    return dict(tool=tool, unit=unit, values=values, args=args, order=order,
                comma=comma, name="%s %s %s%s" % (tool, unit, values,
                                                   " with ','" if comma else ""))


def packing(d, o, w):
    return ["packing", "--diameter", d, "--offset", o, "--jaw-width", w]


def offset(d, p, w):
    return ["offset", "--diameter", d, "--packing", p, "--jaw-width", w]


def correct(d, w, o, p, r):
    return ["correct", "--diameter", d, "--jaw-width", w, "--offset", o,
            "--packing", p, "--reading", r, "--stock", STOCK]


def shims(d, w, *more):
    return ["shims", "--diameter", d, "--jaw-width", w, *more, "--stock", STOCK]


CASES = [
    # The calculator: faces wide enough (1.5 x offset), the part on the
    # faces' edges, any order of entry, a fall-through with its limit, the
    # longest lengths, an offset of nothing, inch, bad and too long entries.
    case("calculator", "mm", {"diameter": "50", "offset": "2", "width": "10"},
         packing("50", "2", "10")),
    case("calculator", "mm", {"diameter": "50", "offset": "5", "width": "5"},
         packing("50", "5", "5"), order=["width", "offset", "diameter"]),
    case("calculator", "inch", {"diameter": "1", "offset": ".5", "width": "0.25"},
         packing("1", "0.5", "0.25")),
    case("calculator", "mm", {"diameter": "99999999999.999",
                              "offset": "12345678901.234", "width": "0.001"},
         packing("99999999999.999", "12345678901.234", "0.001")),
    case("calculator", "mm", {"diameter": "25.4", "offset": "0", "width": "3"},
         packing("25.4", "0", "3")),
    case("calculator", "inch", {"diameter": "2.0004", "offset": "0.33335", "width": "0.1"},
         packing("2.0004", "0.33335", "0.1"), order=["offset", "diameter", "width"]),
    case("calculator", "mm", {"diameter": "1.2.3", "offset": "2", "width": "10"},
         packing("1.2.3", "2", "10")),
    case("calculator", "mm", {"diameter": "100000000000", "offset": "2", "width": "10"},
         packing("100000000000", "2", "10")),
    case("calculator", "mm", {"diameter": "63.5", "offset": "7.25", "width": "12"},
         packing("63.5", "7.25", "12"), comma=True),
    case("calculator", "inch", {"diameter": "1", "offset": "0.5", "width": "0.25"},
         packing("1", "0.5", "0.25"), comma=True),
    # The offset from a packing: its inverse, the thickest packing that
    # holds, inch, the decimal comma.
    case("offset", "mm", {"diameter": "50", "packing": "3", "width": "10"},
         offset("50", "3", "10")),
    case("offset", "mm", {"diameter": "50", "packing": "40", "width": "10"},
         offset("50", "40", "10"), order=["packing", "width", "diameter"]),
    case("offset", "inch", {"diameter": "2", "packing": "0.149", "width": "0.1"},
         offset("2", "0.149", "0.1")),
    case("offset", "mm", {"diameter": "80", "packing": "7.433", "width": "5"},
         offset("80", "7.433", "5"), comma=True),
    # The chart: a range over the fall-through limit, a fine one, inch.
    case("chart", "mm", {"diameter": "50", "width": "10", "from": "18",
                         "to": "21", "step": "1"},
         ["chart", "--diameter", "50", "--jaw-width", "10", "--offsets", "18:21:1"]),
    case("chart", "inch", {"diameter": "2", "width": "0.375", "from": "0.05",
                           "to": "0.1", "step": "0.0125"},
         ["chart", "--diameter", "2", "--jaw-width", "0.375", "--offsets",
          "0.05:0.1:0.0125"], order=["step", "to", "from", "width", "diameter"]),
    case("chart", "mm", {"diameter": "31.75", "width": "6.5", "from": "0.5",
                         "to": "4.5", "step": "0.5"},
         ["chart", "--diameter", "31.75", "--jaw-width", "6.5", "--offsets",
          "0.5:4.5:0.5"], comma=True),
    # Stacks from the drawer: nearest, within a tolerance, nothing near.
    case("stacks", "mm", {"thickness": "2.879", "within": ""},
         ["stack", "--thickness", "2.879", "--stock", STOCK]),
    case("stacks", "mm", {"thickness": "9.937", "within": "0.05"},
         ["stack", "--thickness", "9.937", "--stock", STOCK, "--within", "0.05"]),
    case("stacks", "mm", {"thickness": "0.001", "within": ""},
         ["stack", "--thickness", "0.001", "--stock", STOCK]),
    case("stacks", "mm", {"thickness": "7.777", "within": "0.01"},
         ["stack", "--thickness", "7.777", "--stock", STOCK, "--within", "0.01"],
         comma=True),
    # The dial: a correction with its stack, the reading that keeps the
    # shim, a correction that falls through, no shim under this jaw.
    case("dial", "mm", {"diameter": "50", "width": "10", "offset": "2",
                        "packing": "3", "reading": "4.15", "tolerance": ""},
         correct("50", "10", "2", "3", "4.15")),
    case("dial", "mm", {"diameter": "50", "width": "10", "offset": "2",
                        "packing": "3", "reading": "4", "tolerance": ""},
         correct("50", "10", "2", "3", "4"), order=["reading", "packing",
                                                   "offset", "width", "diameter"]),
    case("dial", "mm", {"diameter": "50", "width": "10", "offset": "20",
                        "packing": "3", "reading": "3.5", "tolerance": ""},
         correct("50", "10", "20", "3", "3.5")),
    case("dial", "mm", {"diameter": "50", "width": "10", "offset": "2",
                        "packing": "0", "reading": "5", "tolerance": ""},
         correct("50", "10", "2", "0", "5")),
    case("dial", "mm", {"diameter": "40", "width": "8", "offset": "1.5",
                        "packing": "2.25", "reading": "2.9", "tolerance": ""},
         correct("40", "8", "1.5", "2.25", "2.9"), comma=True),
    # Shims on any jaw: a direction between two jaws with stacks, away from
    # jaw 1 alone, shims that would meet, truing up, a reading that asks
    # for more than holds.
    case("anyjaw", "mm", {"diameter": "50", "width": "4", "offset": "6", "toward": "45"},
         shims("50", "4", "--offset", "6", "--toward", "45")),
    case("anyjaw", "mm", {"diameter": "50", "width": "10", "offset": "2", "toward": "180"},
         shims("50", "10", "--offset", "2", "--toward", "180"),
         order=["toward", "offset", "width", "diameter"]),
    case("anyjaw", "mm", {"diameter": "20", "width": "10", "offset": "12", "toward": "0"},
         shims("20", "10", "--offset", "12", "--toward", "0")),
    case("anyjaw", "mm", {"diameter": "50", "width": "10", "reading": "0.1",
                          "high-spot": "30"},
         shims("50", "10", "--reading", "0.1", "--high-spot", "30")),
    case("anyjaw", "mm", {"diameter": "50", "width": "10", "offset": "22",
                          "toward": "180", "used1": "0", "used2": "0", "used3": "0",
                          "reading": "6", "high-spot": "90"},
         shims("50", "10", "--offset", "22", "--toward", "180", "--reading",
               "6", "--high-spot", "90")),
    case("anyjaw", "inch", {"diameter": "2", "width": "0.25", "offset": "0.1",
                            "toward": "100"},
         ["shims", "--diameter", "2", "--jaw-width", "0.25", "--offset", "0.1",
          "--toward", "100"]),
    case("anyjaw", "mm", {"diameter": "50", "width": "4", "offset": "6",
                          "toward": "292.5"},
         shims("50", "4", "--offset", "6", "--toward", "292.5"), comma=True),
]


def blades(stack_text, comma):
    """A stack as written ("2.000mm + 0.050mm × 3 = 2.150mm") as its
    blades one by one and its total."""
    left, _, total = stack_text.partition("=")
    out = []
    for part in left.split("+"):
        times = 1
        if "\u00d7" in part:
            part, _, count = part.partition("\u00d7")
            times = int(count.strip())
        out += figures(part, comma) * times
    return out, figures(total, comma)[:1]


class AnswersAgreeWithTheCommandLine(PageTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        app.open_tool(cls.browser, "drawer")
        cls.browser.type("#drawer-paste-text", DRAWER)
        cls.browser.click("#drawer-paste")

    def on_screen(self, tool, *parts):
        return ["%s: %r" % (p, app.shown(self.browser, "#%s-%s" % (tool, p)))
                for p in parts]

    def check_calculator(self, c, code, out, err):
        self.check_result(c, "calculator", code, out, err)

    def check_offset(self, c, code, out, err):
        self.check_result(c, "offset", code, out, err)

    def check_result(self, c, tool, code, out, err):
        b, comma = self.browser, c["comma"]
        result, warning, problem = (app.shown(b, "#%s-%s" % (tool, part))
                                    for part in ("result", "warning", "problem"))
        seen = self.on_screen(tool, "result", "warning", "problem")
        if code == 0:
            self.assertEqual(figures(result, comma), figures(out), seen)
            self.assertTrue(result.endswith('"' if c["unit"] == "inch" else "mm"), seen)
            self.assertEqual((warning, problem), ("", ""), seen)
        elif code == 3:
            # The warning ends in the command line's limit.
            self.assertEqual(figures(warning, comma)[-1:], figures(err)[-1:], seen)
        else:
            self.assertEqual(code, 2, err)
            self.assertNotEqual(problem, "", seen)
            self.assertEqual(figures(result), [], seen)

    def table(self, css):
        return self.browser.js(
            "return [...document.querySelectorAll(arguments[0] + ' tbody tr')]"
            ".map(r => [...r.cells].map(c => c.innerText))", css)

    def check_chart(self, c, code, out, err):
        comma = c["comma"]
        self.assertEqual(code, 0, err)
        lines = out.splitlines()
        self.assertEqual(figures(app.shown(self.browser, "#chart-limit"), comma),
                         figures(lines[0])[2:])
        rows = self.table("#chart-offsets")
        self.assertEqual(len(rows), len(lines) - 2)
        for row, line in zip(rows, lines[2:]):
            # offset, packing, swing; "falls through" where the command
            # line says fall-through.
            expected = line.split()
            for cell, want in zip(row[:3], expected):
                if want == "fall-through":
                    self.assertEqual(figures(cell), [], row)
                else:
                    self.assertEqual(figures(cell, comma), figures(want), row)
        # The offset of each blade of the drawer.
        unit = c["unit"]
        if unit == "mm":
            code, out, err = cli("chart", "--diameter", c["values"]["diameter"],
                                 "--jaw-width", c["values"]["width"],
                                 "--packings", BLADES)
            rows = self.table("#chart-packings")
            want = [figures(line) for line in out.splitlines()[2:]]
            got = [figures(" ".join(r[:3]), comma) for r in rows]
            self.assertEqual(sorted(got), sorted(want))

    def check_stacks(self, c, code, out, err):
        comma = c["comma"]
        self.assertEqual(code, 0, err)
        shown = app.shown(self.browser, "#stacks-result")
        self.assertEqual(blades(shown, comma), blades(out, False), shown)
        distance = app.shown(self.browser, "#stacks-distance")
        self.assertEqual(figures(distance, comma)[:1], figures(err)[:1], distance)

    def check_dial(self, c, code, out, err):
        b, comma = self.browser, c["comma"]
        seen = self.on_screen("dial", "result", "runs-at", "chuck-error", "warning",
                              "problem", "stack")
        said = figures(err)
        if code == 0:
            self.assertEqual(figures(app.shown(b, "#dial-result"), comma),
                             figures(out.splitlines()[0]), seen)
            self.assertEqual(figures(app.shown(b, "#dial-runs-at"), comma), said[:1], seen)
            self.assertEqual(figures(app.shown(b, "#dial-chuck-error"), comma),
                             said[2:3], seen)
            self.assertEqual(blades(app.shown(b, "#dial-stack"), comma),
                             blades(out.splitlines()[1], False), seen)
            # What the stack gives, as the command line's last line says.
            self.assertEqual(figures(app.shown(b, "#dial-stack-gives"), comma),
                             figures(err.splitlines()[-1]), seen)
        elif code == 3:
            # The thickest packing that holds the part.
            self.assertEqual(figures(app.shown(b, "#dial-warning"), comma)[-1:],
                             said[-1:], seen)
        elif code == 4:
            # No shim under this jaw: the shims under jaws 2 and 3 that do it.
            why = figures(app.shown(b, "#dial-warning"), comma)
            for figure in said[-2:]:
                self.assertIn(figure, why, seen)
        else:
            self.fail("the command line exited %d: %s" % (code, err))

    def check_anyjaw(self, c, code, out, err):
        b, comma = self.browser, c["comma"]
        seen = self.on_screen("anyjaw", "shim1", "shim2", "shim3", "warning",
                              "problem", "stacks-give")
        if code == 0:
            lines = out.splitlines()
            if "The stacks put" in err:
                # The stacks come just after the shims.
                b.wait(lambda: app.shown(b, "#anyjaw-stacks-give"),
                       message="the stacks")
                seen = self.on_screen("anyjaw", "shim1", "shim2", "shim3",
                                      "stack1", "stack2", "stack3", "stacks-give")
            for jaw in (1, 2, 3):
                self.assertEqual(figures(app.shown(b, "#anyjaw-shim%d" % jaw), comma),
                                 figures(lines[jaw - 1])[1:], seen)
                stack = [l for l in lines if l.startswith("jaw %d stack:" % jaw)]
                if stack:
                    self.assertEqual(
                        blades(app.shown(b, "#anyjaw-stack%d" % jaw).split("\n")[0], comma),
                        blades(stack[0].split(":", 1)[1], False), seen)
            gives = [l for l in err.splitlines() if l.startswith("The stacks put")]
            if gives:
                self.assertEqual(figures(app.shown(b, "#anyjaw-stacks-give"), comma),
                                 figures(gives[0]), seen)
        else:
            self.assertEqual(code, 3, err)
            warning = app.shown(b, "#anyjaw-warning")
            self.assertEqual(figures(warning, comma)[-1:], figures(err)[-1:], seen)
            self.assertEqual(re.search(r"jaws (\d) and (\d)", warning) is not None,
                             "would meet" in err, seen)

    def check_case(self, c):
        b = self.browser
        tool = c["tool"]
        app.open_tool(b, tool)
        app.set_unit(b, tool, c["unit"])
        values = {k: harness.as_typed(v, c["comma"]) for k, v in c["values"].items()}
        app.fill(b, tool, values, c["order"])
        code, out, err = cli(*c["args"], "--unit", c["unit"])
        getattr(self, "check_" + tool)(c, code, out, err)

    def test_every_tool_at_both_sizes(self):
        for language in ("en", "de"):
            app.set_language(self.browser, language)
            for size_name, size in harness.SIZES.items():
                self.browser.resize(size)
                for c in CASES:
                    if c["comma"] != (language == "de"):
                        continue
                    with self.subTest(size=size_name, case=c["name"]):
                        self.check_case(c)
        self.browser.resize(harness.PHONE)

    def test_point_is_taken_in_a_comma_language(self):
        b = self.browser
        app.set_language(b, "de")
        app.open_tool(b, "calculator")
        app.set_unit(b, "calculator", "mm")
        app.fill(b, "calculator", {"diameter": "50", "offset": "2.5", "width": "10"})
        _, out, _ = cli(*packing("50", "2.5", "10"))
        self.assertEqual(figures(app.shown(b, "#calculator-result"), comma=True),
                         figures(out))

    def test_an_emptied_entry_stays_empty_and_answers_nothing(self):
        b = self.browser
        app.set_language(b, "en")
        for tool, values in (("calculator", {"diameter": "50", "offset": "2", "width": "10"}),
                             ("anyjaw", {"diameter": "50", "width": "4", "offset": "6",
                                         "toward": "45"})):
            with self.subTest(tool=tool):
                app.open_tool(b, tool)
                app.fill(b, tool, values)
                b.clear(app.entry(tool, "offset"))
                self.assertEqual(b.value(app.entry(tool, "offset")), "")
                b.reload()
                self.assertEqual(b.value(app.entry(tool, "offset")), "")
                self.assertEqual(b.value(app.entry(tool, "diameter")), "50")
                self.assertEqual(app.shown(b, "#%s-problem" % tool), "")
        self.assertEqual(figures(app.shown(b, "#calculator-result")), [])


if __name__ == "__main__":
    unittest.main()
