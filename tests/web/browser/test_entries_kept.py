"""An entry keeps what was typed: switching the unit shows it converted but
rewrites nothing, so the way back shows exactly the digits typed; switching
the language shows the same number with the new language's separator."""

import app
from harness import PageTestCase

# Each tool with lengths, what is typed into them (mm), and what the inch
# shows for each (the length converted, three decimals).
ROUND_TRIPS = [
    ("calculator", {"diameter": "50", "offset": "2", "width": "10"},
     {"diameter": "1.969", "offset": "0.079", "width": "0.394"}),
    ("offset", {"diameter": "50", "packing": "3", "width": "10"},
     {"packing": "0.118"}),
    ("chart", {"diameter": "50", "width": "10", "from": "1", "to": "2.5", "step": "0.25"},
     {"from": "0.039", "to": "0.098", "step": "0.010"}),
    ("stacks", {"thickness": "0.35"}, {"thickness": "0.014"}),
    ("drawer", {"thickness": "0.05"}, {"thickness": "0.002"}),
    ("dial", {"diameter": "50", "width": "10", "offset": "2", "packing": "3",
              "reading": "4.2"}, {"reading": "0.165"}),
    ("anyjaw", {"diameter": "50", "width": "10", "offset": "2", "used1": "3",
                "used2": "0.5", "reading": "4.2"}, {"used2": "0.020"}),
]


class EntriesKept(PageTestCase):
    def setUp(self):
        b = self.browser
        app.set_language(b, "en")
        app.open_tool(b, "calculator")
        app.set_unit(b, "calculator", "mm")

    def values(self, tool, names):
        return {name: self.browser.value(app.entry(tool, name)) for name in names}

    def test_a_unit_round_trip_gives_back_what_was_typed(self):
        b = self.browser
        for tool, typed, inch in ROUND_TRIPS:
            with self.subTest(tool=tool):
                app.open_tool(b, tool)
                app.fill(b, tool, typed)
                app.set_unit(b, tool, "inch")
                shown = self.values(tool, typed)
                self.assertEqual({k: shown[k] for k in inch}, inch)
                app.set_unit(b, tool, "mm")
                self.assertEqual(self.values(tool, typed), typed)
                app.set_unit(b, tool, "inch")
                app.set_unit(b, tool, "mm")
                self.assertEqual(self.values(tool, typed), typed)
        app.open_tool(b, "calculator")
        self.assertEqual(app.calculator_answer(b), "3.000mm")

    def test_what_is_typed_in_the_other_unit_is_kept_in_that_unit(self):
        b = self.browser
        app.fill_calculator(b, {"diameter": "50", "offset": "2", "width": "10"})
        app.set_unit(b, "calculator", "inch")
        b.type(app.entry("calculator", "offset"), "0.1")
        app.set_unit(b, "calculator", "mm")
        self.assertEqual(self.values("calculator", ["diameter", "offset", "width"]),
                         {"diameter": "50", "offset": "2.540", "width": "10"})
        app.set_unit(b, "calculator", "inch")
        self.assertEqual(b.value(app.entry("calculator", "offset")), "0.1")

    def test_a_language_change_shows_the_number_with_its_separator(self):
        b = self.browser
        app.set_language(b, "de")
        app.fill_calculator(b, {"diameter": "50", "offset": "2,5", "width": "10"})
        app.open_tool(b, "anyjaw")
        b.type(app.entry("anyjaw", "toward"), "22,5")
        app.set_language(b, "en")
        self.assertEqual(b.value(app.entry("anyjaw", "toward")), "22.5")
        app.open_tool(b, "calculator")
        self.assertEqual(b.value(app.entry("calculator", "offset")), "2.5")
        self.assertEqual(app.calculator_answer(b), "3.750mm")
        # Converted in one language, back in another: the digits typed.
        app.set_unit(b, "calculator", "inch")
        self.assertEqual(b.value(app.entry("calculator", "offset")), "0.098")
        app.set_language(b, "de")
        self.assertEqual(b.value(app.entry("calculator", "offset")), "0,098")
        app.set_unit(b, "calculator", "mm")
        self.assertEqual(b.value(app.entry("calculator", "offset")), "2,5")
        app.set_language(b, "en")
        app.open_tool(b, "anyjaw")
        self.assertEqual(b.value(app.entry("anyjaw", "toward")), "22.5")


class DialStartsFromTheCalculator(PageTestCase):
    def test_the_dial_starts_from_the_calculators_packing_in_any_language(self):
        # The shim used is first the calculator's packing, read from entries
        # typed with the language's separator.
        b = self.browser
        app.set_language(b, "de")
        app.open_tool(b, "calculator")
        app.fill_calculator(b, {"diameter": "50,5", "offset": "2,5", "width": "10"})
        packing = app.calculator_answer(b)
        self.assertRegex(packing, r"^\d+,\d{3}mm$")
        app.open_tool(b, "dial")
        self.assertEqual(self.browser.value(app.entry("dial", "packing")), packing[:-2])
