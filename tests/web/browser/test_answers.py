"""Each tool, typed into key by key at a phone's size and a desktop's, gives
the command line's figures for the same values."""

import unittest

import app
import harness
from harness import Browser, SiteServer, cli, figures


def case(tool, unit, values, args, order=None, comma=False, name=None):
    """A row of the table: the tool, the unit chosen, the entries as typed
    ({name: text}, '.' as the separator; comma=True types them with ','
    in German), the command line's arguments (without --unit), and the
    order the entries are typed in when not the page's."""
    return dict(tool=tool, unit=unit, values=values, args=args, order=order,
                comma=comma, name=name or "%s %s %s" % (tool, unit, values))


CASES = [
    # The calculator: faces wide enough (1.5 x offset), the part on the
    # faces' edges, any order of entry, a fall-through with its limit, the
    # longest lengths, an offset of nothing, inch.
    case("calculator", "mm", {"diameter": "50", "offset": "2", "width": "10"},
         ["packing", "--diameter", "50", "--offset", "2", "--jaw-width", "10"]),
    case("calculator", "mm", {"diameter": "50", "offset": "5", "width": "5"},
         ["packing", "--diameter", "50", "--offset", "5", "--jaw-width", "5"],
         order=["width", "offset", "diameter"]),
    case("calculator", "inch", {"diameter": "1", "offset": ".5", "width": "0.25"},
         ["packing", "--diameter", "1", "--offset", "0.5", "--jaw-width", "0.25"]),
    case("calculator", "mm", {"diameter": "99999999999.999",
                              "offset": "12345678901.234", "width": "0.001"},
         ["packing", "--diameter", "99999999999.999", "--offset",
          "12345678901.234", "--jaw-width", "0.001"]),
    case("calculator", "mm", {"diameter": "25.4", "offset": "0", "width": "3"},
         ["packing", "--diameter", "25.4", "--offset", "0", "--jaw-width", "3"]),
    case("calculator", "inch", {"diameter": "2.0004", "offset": "0.33335", "width": "0.1"},
         ["packing", "--diameter", "2.0004", "--offset", "0.33335", "--jaw-width", "0.1"],
         order=["offset", "diameter", "width"]),
    case("calculator", "mm", {"diameter": "1.2.3", "offset": "2", "width": "10"},
         ["packing", "--diameter", "1.2.3", "--offset", "2", "--jaw-width", "10"]),
    case("calculator", "mm", {"diameter": "100000000000", "offset": "2", "width": "10"},
         ["packing", "--diameter", "100000000000", "--offset", "2", "--jaw-width", "10"]),
    case("calculator", "mm", {"diameter": "63.5", "offset": "7.25", "width": "12"},
         ["packing", "--diameter", "63.5", "--offset", "7.25", "--jaw-width", "12"],
         comma=True),
    # The offset from a packing: its inverse, the thickest packing that
    # holds, inch, the decimal comma.
    case("offset", "mm", {"diameter": "50", "packing": "3", "width": "10"},
         ["offset", "--diameter", "50", "--packing", "3", "--jaw-width", "10"]),
    case("offset", "mm", {"diameter": "50", "packing": "40", "width": "10"},
         ["offset", "--diameter", "50", "--packing", "40", "--jaw-width", "10"],
         order=["packing", "width", "diameter"]),
    case("offset", "inch", {"diameter": "2", "packing": "0.149", "width": "0.1"},
         ["offset", "--diameter", "2", "--packing", "0.149", "--jaw-width", "0.1"]),
    case("offset", "mm", {"diameter": "80", "packing": "7.433", "width": "5"},
         ["offset", "--diameter", "80", "--packing", "7.433", "--jaw-width", "5"],
         comma=True),
]


class AnswersAgreeWithTheCommandLine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer()
        cls.browser = Browser(harness.PHONE)
        cls.browser.open(cls.server.url())

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def check_case(self, c):
        b = self.browser
        tool = c["tool"]
        app.open_tool(b, tool)
        app.set_unit(b, tool, c["unit"])
        values = {k: harness.as_typed(v, c["comma"]) for k, v in c["values"].items()}
        app.fill(b, tool, values, c["order"])
        code, out, err = cli(*c["args"], "--unit", c["unit"])
        result, warning, problem = (app.shown(b, "#%s-%s" % (tool, part))
                                    for part in ("result", "warning", "problem"))
        seen = "result %r, warning %r, problem %r" % (result, warning, problem)
        mark = '"' if c["unit"] == "inch" else "mm"
        if code == 0:
            self.assertEqual(figures(result, c["comma"]), figures(out), seen)
            self.assertTrue(result.endswith(mark), seen)
            self.assertEqual(warning, "", seen)
            self.assertEqual(problem, "", seen)
        elif code == 3:
            # The limit the command line gives, in the warning.
            self.assertEqual(figures(warning, c["comma"])[-1:], figures(err)[-1:], seen)
        elif code == 2:
            self.assertNotEqual(problem, "", seen)
            self.assertEqual(figures(result), [], seen)
        else:
            self.fail("the command line exited %d: %s" % (code, err))

    def test_every_tool_at_both_sizes(self):
        for language in ("en", "de"):
            app.set_language(self.browser, language)
            for size_name, size in harness.SIZES.items():
                self.browser.resize(size)
                for c in CASES:
                    if c["comma"] != (language == "de"):
                        continue
                    with self.subTest(size=size_name, case=c["name"], language=language):
                        self.check_case(c)

    def test_point_is_taken_in_a_comma_language(self):
        b = self.browser
        app.set_language(b, "de")
        app.open_tool(b, "calculator")
        app.set_unit(b, "calculator", "mm")
        app.fill(b, "calculator", {"diameter": "50", "offset": "2.5", "width": "10"})
        _, out, _ = cli("packing", "--diameter", "50", "--offset", "2.5",
                        "--jaw-width", "10")
        self.assertEqual(figures(app.shown(b, "#calculator-result"), comma=True),
                         figures(out))

    def test_an_emptied_entry_stays_empty_and_answers_nothing(self):
        b = self.browser
        app.set_language(b, "en")
        app.open_tool(b, "calculator")
        app.fill(b, "calculator", {"diameter": "50", "offset": "2", "width": "10"})
        self.assertNotEqual(app.shown(b, "#calculator-result"), "")
        b.clear(app.entry("calculator", "offset"))
        self.assertEqual(b.value(app.entry("calculator", "offset")), "")
        self.assertEqual(figures(app.shown(b, "#calculator-result")), [])
        self.assertEqual(app.shown(b, "#calculator-problem"), "")
        self.assertEqual(b.value(app.entry("calculator", "diameter")), "50")


if __name__ == "__main__":
    unittest.main()
