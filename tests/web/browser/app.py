"""The web app as the tests meet it: its tools, their controls' ids, and how
a user reaches them. Every id the tests use is named here, so a renamed
control is one line to change."""

# Each tool: its name in the address (#calculator), and its entries in the
# order the page lists them, by the id suffix of each input ("within" and
# "tolerance" are the same entry, the stacks' tolerance, in two tools each).
TOOLS = {
    "calculator": ["diameter", "offset", "width"],
    "offset": ["diameter", "packing", "width"],
    "chart": ["diameter", "width", "from", "to", "step", "within"],
    "stacks": ["thickness", "within"],
    "drawer": ["thickness"],
    "dial": ["diameter", "width", "offset", "packing", "reading", "tolerance"],
    "anyjaw": ["diameter", "width", "offset", "toward", "used1", "used2",
               "used3", "reading", "high-spot", "tolerance"],
}

CALCULATOR_RESULT = "#calculator-result"


def entry(tool, name):
    return "#%s-%s" % (tool, name)


def present_tools(browser):
    """The tools the page's tool choice lists, in its order."""
    return browser.js("return [...document.querySelectorAll('#tool-choice option')]"
                      ".map(o => o.value)")


def open_tool(browser, tool):
    """Puts a tool on the page through its address, as a bookmark would."""
    browser.js("location.hash = arguments[0]", "#" + tool)
    browser.wait(lambda: browser.exists("main [id^='%s-']" % tool),
                 message="the tool %s on the page" % tool)


def set_language(browser, code):
    """Chooses a language in the page's language choice, as a user does."""
    if browser.js("return document.documentElement.lang") == code.replace("_", "-"):
        return
    browser.select("#language-choice", code)
    browser.wait(lambda: browser.js("return document.documentElement.lang")
                 == code.replace("_", "-") and browser.exists("#tool-title"),
                 message="the page in " + code)


def set_unit(browser, tool, unit):
    """Chooses inch or mm in the tool's unit choice (a click on its label)."""
    radio = "#%s-unit-%s" % (tool, "inch" if unit == "inch" else "mm")
    if not browser.find(radio).is_selected():
        browser.click("label[for='%s']" % radio[1:])


def fill(browser, tool, values, order=None):
    """Empties the tool's entries, then types the values given ({name:
    text}) key by key, in the order given (default: the page's)."""
    held = browser.js(
        "return arguments[0].map(id => { const e = document.getElementById(id);"
        " return e ? e.value : null; });",
        ["%s-%s" % (tool, name) for name in TOOLS[tool]])
    for name, text in zip(TOOLS[tool], held):
        if text:
            browser.clear(entry(tool, name))
    for name in order or [n for n in TOOLS[tool] if n in values]:
        if values[name]:
            browser.type(entry(tool, name), values[name])


def start_from_set(browser, index):
    """Replaces the drawer with one of the common sets (0 the first feeler
    set, 1 metric feelers, 2 inch feelers, 3 the 103 gauge blocks),
    saying yes when the page asks first."""
    open_tool(browser, "drawer")
    browser.select("#drawer-set", str(index))
    browser.click("#drawer-start")
    if browser.visible("#drawer-confirm-yes"):
        browser.click("#drawer-confirm-yes")


def shown(browser, css):
    """An element's text if it is on screen, else ''."""
    return browser.text(css) if browser.visible(css) else ""


def calculator_answer(browser):
    return shown(browser, CALCULATOR_RESULT)


def fill_calculator(browser, values):
    open_tool(browser, "calculator")
    fill(browser, "calculator", values)


# What the benchmark loads and types.
BENCH_CALCULATOR = {"diameter": "50", "offset": "2", "width": "10"}
BENCH_TOOLS = ["chart", "anyjaw"]


def bench_keys(browser, tool):
    """Sets a tool up with the 103-piece gauge-block drawer on a large part
    (long stacks), and says which entry to type into, which region shows
    the answer, and a cycle of keys to type there, each changing what the
    tool shows."""
    start_from_set(browser, 3)
    open_tool(browser, tool)
    set_unit(browser, tool, "mm")
    if tool == "chart":
        fill(browser, "chart", {"diameter": "600", "width": "120", "from": "200",
                                "to": "260", "step": "2"})
        return entry("chart", "step"), "#chart-tool", [".", "5", "\b", "\b"]
    if tool == "anyjaw":
        fill(browser, "anyjaw", {"diameter": "600", "width": "120",
                                 "offset": "150", "toward": "75"})
        return entry("anyjaw", "toward"), "#anyjaw-tool", [".", "5", "\b", "\b"]
    raise ValueError(tool)
