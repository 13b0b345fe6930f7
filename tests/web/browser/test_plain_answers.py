"""Answers that cannot be misread: the dial says why no shim works rather
than "none"; a stack far from its shim says it misses, in words and with a
sign, in every tool with stacks; the stacks tool shows the thickness it
searched for as the command line does; and the answer with its warning
stays in view above a phone's keyboard while typing."""

import app
import harness
from harness import PageTestCase, cli

# The drawer every tool starts with: the chart's starting feelers.
FEELERS_CLI = "0.05,0.1,0.2,0.3,0.5,1"
MISSES = "\u26a0 The stack misses by %s: the nearest the drawer holds"


class PlainAnswers(PageTestCase):

    def test_no_shim_under_this_jaw_says_what_it_would_take(self):
        b = self.browser
        app.open_tool(b, "dial")
        app.set_unit(b, "dial", "mm")
        # The shim needed lets the part fall through: the command line packs for 14.034mm.
        values = {"diameter": "20", "width": "5", "offset": "9", "packing": "10", "reading": "4.2"}
        app.fill(b, "dial", values)
        code, _, err = cli("correct", "--diameter", "20", "--jaw-width", "5", "--offset", "9",
                           "--packing", "10", "--reading", "4.2", "--unit", "mm")
        self.assertEqual(code, 3)
        self.assertIn("packing for 14.034mm", err)
        self.assertEqual(b.text("#dial-result"),
                         "No shim under this jaw works: it would have to pack for an offset of 14.034mm")
        b.screenshot("dial-no-shim-works")
        # Each other answer without a shim says so in words; no shim needed stays 0.000mm.
        for values, answer in [
                ({"diameter": "50", "width": "10", "offset": "1", "packing": "1.5", "reading": "6"},
                 "No shim under this jaw works"),
                ({"diameter": "50", "width": "10", "offset": "2", "packing": "40", "reading": "4"},
                 "None until the shim used holds the part"),
                ({"diameter": "50", "width": "10", "offset": "0.5", "packing": "3", "reading": "5"}, "0.000mm")]:
            with self.subTest(answer=answer):
                app.fill(b, "dial", values)
                self.assertEqual(b.text("#dial-result"), answer)

    def test_a_stack_far_from_its_shim_says_it_misses_in_every_tool(self):
        b = self.browser
        # tool, entries, where the miss is said, the distance; then entries
        # whose stack answers for its shim, where nothing more is said.
        cases = [
            ("stacks", {"thickness": "2.85"}, "#stacks-miss", "0.700mm", {"thickness": "0.65"}),
            ("dial", {"diameter": "50", "width": "10", "offset": "2", "packing": "3", "reading": "4.15"},
             "#dial-stack-miss", "0.738mm",
             {"diameter": "50", "width": "10", "offset": "1", "packing": "1.5", "reading": "2"}),
            ("anyjaw", {"diameter": "50", "width": "10", "offset": "2", "toward": "180"},
             "#anyjaw-stack1-miss", "0.850mm", {"diameter": "50", "width": "10", "offset": "0.2", "toward": "180"}),
        ]
        for tool, far, where, by, near in cases:
            with self.subTest(tool=tool):
                app.open_tool(b, tool)
                app.set_unit(b, tool, "mm")
                app.fill(b, tool, far)
                b.wait(lambda: app.shown(b, where) == MISSES % by, message="the miss said in " + tool)
                b.screenshot("far-stack-" + tool)
                app.fill(b, tool, near)
                b.wait(lambda: not b.visible(where), message="no miss said in " + tool)

        # The chart marks the row whose stack cannot reach its packing (7.500mm: 2.150).
        app.open_tool(b, "chart")
        app.set_unit(b, "chart", "mm")
        app.fill(b, "chart", {"diameter": "50", "width": "10", "from": "0.2", "to": "5", "step": "4.8"})
        cell = "#chart-offsets tbody tr:nth-child(%d) td:nth-child(4)"
        b.wait(lambda: b.text(cell % 2).endswith("\u26a0 misses by 5.350mm"), message="the far row marked")
        self.assertEqual(b.text(cell % 1), "0.300")  # a blade that is the packing: no mark
        b.screenshot("far-stack-chart")

    def test_the_thickness_searched_for_is_shown_as_the_command_line_shows_it(self):
        b = self.browser
        app.open_tool(b, "stacks")
        app.set_unit(b, "stacks", "mm")
        # 1.0005 is searched as typed and shown as 1.001: the 1.000 stack is a thousandth under it.
        app.fill(b, "stacks", {"thickness": "1.0005"})
        _, out, err = cli("stack", "--thickness", "1.0005", "--stock", FEELERS_CLI, "--unit", "mm")
        self.assertEqual(b.text("#stacks-result"), out.strip())
        self.assertEqual(b.text("#stacks-distance"), err.strip())
        self.assertEqual(err.strip(), "The stack is 0.001mm under the 1.001mm wanted.")


class AnswersAboveTheKeyboard(PageTestCase):
    """A phone with its keyboard open: 360 x 340 of the page left in view (400 for the dial)."""

    def tearDown(self):
        self.browser.resize(harness.PHONE)

    def test_the_answer_and_its_warning_stay_in_view_while_typing(self):
        b = self.browser
        # tool, entries typed last into the one named, the warning, the
        # height left above the keyboard: the dial's answer in words with
        # its four-line warning takes 365 px from the entry's top.
        cases = [
            ("calculator", {"diameter": "50", "offset": "30", "width": "10"}, "width", "#calculator-warning", 340),
            ("dial", {"diameter": "20", "width": "5", "offset": "9", "packing": "10", "reading": "4.2"},
             "reading", "#dial-warning", 400),
        ]
        for tool, values, last, warning, height in cases:
            with self.subTest(tool=tool):
                b.resize(harness.PHONE)
                app.open_tool(b, tool)
                app.set_unit(b, tool, "mm")
                b.js("window.scrollTo(0, 0)")
                b.resize((360, height))
                order = [name for name in app.TOOLS[tool] if name in values and name != last] + [last]
                app.fill(b, tool, values, order)
                b.wait(lambda: b.visible(warning), message="the warning")

                def in_view(css):
                    return b.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                                "return r.top >= 0 && r.bottom <= window.innerHeight;", css)
                b.wait(lambda: in_view(warning), message="the warning in view while typing")
                self.assertTrue(in_view(app.entry(tool, last)), "the entry typed in stays in view")
                b.screenshot("keyboard-open-" + tool)


class DeepDrawerChart(PageTestCase):
    """A drawer of 2,000 blades: the chart's packings are drawn where they
    are seen, and scrolling brings each row in as the whole table would."""

    def test_only_the_rows_in_view_are_drawn(self):
        b = self.browser
        b.wait_ready()
        drawer = "mm:" + ";".join("%.3f" % (i / 1000) for i in range(1, 2001))
        b.js("localStorage.setItem('kestrova.drawer', arguments[0])", drawer)
        b.reload()
        b.wait_ready()
        app.open_tool(b, "chart")
        app.set_unit(b, "chart", "mm")
        app.fill(b, "chart", {"diameter": "50", "width": "10", "from": "0", "to": "2", "step": "1"})
        rows = "#chart-packings tbody tr:not(.rows-left-out)"

        def drawn():
            return b.js("return [...document.querySelectorAll(arguments[0])]"
                        ".map(tr => [...tr.cells].map(td => td.innerText))", rows)
        # Below the screen, none drawn yet; scrolled to, the rows in view.
        b.js("document.querySelector('#chart-packings').scrollIntoView()")
        b.wait(lambda: drawn() and drawn()[0][0] == "0.001", message="the first blade's row")
        self.assertLess(len(drawn()), 200)
        # The table is as tall as all its rows: scrolled to its end, the last blade's row.
        b.js("const t = document.querySelector('#chart-packings');"
             "window.scrollTo(0, t.getBoundingClientRect().bottom + scrollY - innerHeight)")
        b.wait(lambda: drawn()[-1][0] == "2.000", message="the last blade's row drawn")
        self.assertEqual(drawn()[-1][3], "1")
        _, out, _ = cli("chart", "--diameter", "50", "--jaw-width", "10", "--packings", "2")
        self.assertEqual(harness.figures(" ".join(drawn()[-1][:3])), harness.figures(out.splitlines()[2]))
        self.assertLess(len(drawn()), 200)
        b.screenshot("deep-drawer-chart-end")
