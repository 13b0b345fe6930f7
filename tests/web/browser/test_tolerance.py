"""The stacks' tolerance is one setting with one control in every tool
that has stacks: typed in one, it is there in the others, with its unit
(picked before or after the figure), and kept over a reload; until a unit
is picked it follows the tools' unit."""

import unittest

import app
import harness
from harness import PageTestCase

# Each tool with stacks, and the id of its tolerance entry.
TOOLS = [("chart", "#chart-within"), ("stacks", "#stacks-within"),
         ("dial", "#dial-tolerance"), ("anyjaw", "#anyjaw-tolerance")]


class OneToleranceEverywhere(PageTestCase):
    def test_typed_in_one_tool_shown_in_every_other(self):
        b = self.browser
        for typed_in, (tool, entry) in enumerate(TOOLS):
            text, unit = "0.0%d" % (typed_in + 1), str(typed_in % 2)
            app.open_tool(b, tool)
            b.select(entry + "-unit", unit)
            b.type(entry, text)
            b.reload()
            for other, other_entry in TOOLS:
                with self.subTest(typed_in=tool, shown_in=other):
                    app.open_tool(b, other)
                    self.assertEqual(b.value(other_entry), text)
                    self.assertEqual(b.value(other_entry + "-unit"), unit)

    def test_until_one_is_picked_the_tolerance_is_in_the_tools_unit(self):
        b = self.browser
        b.js("localStorage.clear()")
        b.reload()
        for unit, value in (("inch", "0"), ("mm", "1"), ("inch", "0")):
            for tool, entry in TOOLS:
                with self.subTest(unit=unit, tool=tool):
                    app.open_tool(b, tool)
                    b.clear(entry)
                    app.set_unit(b, tool, unit)
                    self.assertEqual(b.value(entry + "-unit"), value)


if __name__ == "__main__":
    unittest.main()
