"""The guide in the web app: each tool's Help opens its page of the guide in
the page's language, the way back brings the tool back with every entry,
the guide is there offline after one visit, every page fits a phone's
screen in every language, and every link and picture of every page
resolves on the site itself."""

import os
import pathlib
import re
import sys
import unittest
import urllib.parse

import app
import harness
from harness import Browser, PageTestCase, SiteServer

sys.path.insert(0, os.path.join(harness.ROOT, "tests", "guide"))
import check_guide  # noqa: E402  the desktop guide's reading of a page

GUIDE = os.path.join(harness.SITE, "guide")


def help_pages():
    """Each tool's page and section, as web/src/help.ts lists them."""
    with open(os.path.join(harness.ROOT, "web", "src", "help.ts"), encoding="utf-8") as f:
        block = re.search(r"kHelpPages[^{]*\{(.*?)\}", f.read(), re.S).group(1)
    return dict(re.findall(r"(\w+):\s*'([^']*)'", block))


def guide_languages():
    return sorted(name for name in os.listdir(GUIDE)
                  if os.path.isfile(os.path.join(GUIDE, name, "index.html")))


def shown_language(code, page):
    """The language the guide shows a page in for the app's language: its
    own where the site has the page, else English."""
    return code if os.path.isfile(os.path.join(GUIDE, code, page + ".html")) else "en"


def wait_for_guide_page(browser):
    browser.wait(lambda: browser.js(
        "return document.readyState === 'complete' && location.pathname.includes('/guide/')"
        " && !!document.querySelector('main h1')"), timeout=20, message="a page of the guide")


def pictures_missing(browser):
    return browser.js(
        "return [...document.images].filter(i => !i.complete || i.naturalWidth === 0)"
        ".map(i => i.getAttribute('src'));")


# An entry of each tool typed before Help and looked for after the way back.
TYPED = "12"


class HelpOpensItsPage(PageTestCase):
    """Help in each tool, in English, German and Polish: its page in the
    language (English where that language has no such page), at the tool's
    section, and the way back to the tool with what was typed."""

    def test_each_tools_help_and_the_way_back(self):
        b = self.browser
        pages = help_pages()
        for code in ("en", "de", "pl"):
            for tool in app.present_tools(b):
                with self.subTest(language=code, tool=tool):
                    app.set_language(b, code)
                    app.open_tool(b, tool)
                    self.assertIn(tool, pages, "a tool without its page of the guide")
                    page, _, section = pages[tool].partition("#")
                    first = TOOLS_FIRST_ENTRY[tool]
                    b.type(app.entry(tool, first), TYPED)
                    title = b.text("#tool-title")

                    link = "#%s-help" % tool
                    size = b.js("const r = document.querySelector(arguments[0])"
                                ".getBoundingClientRect(); return [r.width, r.height];", link)
                    self.assertGreaterEqual(min(size), 47.5, "the Help link is too small a target")
                    self.assertIn(title, b.find(link).get_attribute("aria-label"))
                    self.assertEqual(b.text(link), harness.translation(code, "Web", "Help"))
                    b.click(link)
                    wait_for_guide_page(b)

                    expected = shown_language(code, page)
                    path = urllib.parse.urlsplit(b.driver.current_url).path
                    self.assertTrue(path.endswith("/guide/%s/%s.html" % (expected, page)), path)
                    self.assertEqual(b.js("return document.documentElement.lang"),
                                     harness.browser_tag(expected))
                    if section:
                        self.assertTrue(b.exists("#" + section), "no section " + section)
                        self.assertEqual(b.js("return location.hash"), "#" + section)
                    self.assertEqual(pictures_missing(b), [])
                    self.assertEqual(b.overflowing(), [])
                    back = b.text("#back-to-tool")
                    self.assertIn(title, back, "the way back does not name the tool")

                    b.click("#back-to-tool")
                    b.wait_ready()
                    self.assertEqual(b.text("#tool-title"), title)
                    self.assertEqual(b.value(app.entry(tool, first)), TYPED)
        # Nothing was asked of another host.
        self.assertEqual([u for u in b.requested_urls() if u.startswith(("http:", "https:"))
                          and not u.startswith(self.server.origin)], [])


# The entry typed into before Help, one each tool has.
TOOLS_FIRST_ENTRY = {tool: names[0] for tool, names in app.TOOLS.items()}


class GuideOfflineAfterOneVisit(unittest.TestCase):
    """One visit to the app in a language keeps that language's guide: with
    the server gone, Help still opens the page, pictures and all, and the
    way back still finds the tool and its entries."""

    def check_offline(self, code, tool):
        server = SiteServer()
        browser = Browser(harness.PHONE, lang=harness.browser_tag(code))
        self.addCleanup(browser.quit)
        self.addCleanup(server.stop)
        b = browser
        b.open(server.url())
        self.assertEqual(b.js("return document.documentElement.lang"), harness.browser_tag(code))
        app.open_tool(b, tool)
        b.type(app.entry(tool, TOOLS_FIRST_ENTRY[tool]), TYPED)
        page = help_pages()[tool].partition("#")[0]
        shown = shown_language(code, page)
        files = ["guide/%s/%s" % (shown, name) for name in
                 sorted(os.listdir(os.path.join(GUIDE, shown))) if name.endswith(".html")]
        files += ["guide/%s/images/%s" % (shown, name) for name in
                  sorted(os.listdir(os.path.join(GUIDE, shown, "images")))]
        b.wait(lambda: b.js(
            "return Promise.all(arguments[0].map(f => caches.match(f)))"
            ".then(found => found.every(Boolean));", files),
            timeout=60, message="the guide in %s kept for offline use" % shown)

        server.stop()
        b.click("#%s-help" % tool)
        wait_for_guide_page(b)
        self.assertTrue(b.driver.current_url.split("#")[0].endswith(
            "/guide/%s/%s.html" % (shown, page)))
        self.assertEqual(pictures_missing(b), [])
        # Another page of the same language, offline too.
        b.click("a.contents")
        wait_for_guide_page(b)
        self.assertEqual(pictures_missing(b), [])
        b.click("#back-to-tool")
        b.wait_ready()
        self.assertEqual(b.value(app.entry(tool, TOOLS_FIRST_ENTRY[tool])), TYPED)

    def test_german(self):
        self.check_offline("de", "dial")

    def test_polish(self):
        self.check_offline("pl", "chart")


class GuidePagesFitAPhone(PageTestCase):
    """Every page of every language on a 360 px screen: nothing wider than
    the screen, every picture there. German and Polish are kept as
    screenshots, on the phone and on the desktop."""

    def test_no_page_wider_than_the_screen(self):
        b = self.browser
        for code in guide_languages():
            for name in sorted(os.listdir(os.path.join(GUIDE, code))):
                if not name.endswith(".html"):
                    continue
                with self.subTest(page="%s/%s" % (code, name)):
                    b.driver.get(self.server.url("/guide/%s/%s" % (code, name)))
                    wait_for_guide_page(b)
                    self.assertEqual(b.overflowing(), [])
                    self.assertEqual(pictures_missing(b), [])
                    self.assertEqual(b.csp_violations(), [])

    def test_screenshots_in_german_and_polish(self):
        b = self.browser
        codes = [code for code in ("de", "pl") if code in guide_languages()]
        if not codes:
            self.skipTest("the site has no German or Polish guide")
        try:
            for size_name, size in harness.SIZES.items():
                b.resize(size)
                for code in codes:
                    for page in ("calculator", "dial-correction", "stacks"):
                        b.driver.get(self.server.url("/guide/%s/%s.html" % (code, page)))
                        wait_for_guide_page(b)
                        b.screenshot("guide-%s-%s-%s" % (code, page, size_name))
        finally:
            b.resize(harness.PHONE)


class GuideLinksResolve(unittest.TestCase):
    """Read from the built site: every link, picture and style sheet of every
    page of every language is on the site, a section named in a link is
    on its page, no picture or script comes from another site, and each
    tool's section is on its page in every language."""

    def test_every_link_and_picture_resolves(self):
        faults = []
        guide = os.path.realpath(GUIDE)
        site = os.path.realpath(harness.SITE)
        pages = check_guide.read_pages(pathlib.Path(guide))
        for path, page in pages.items():
            for what, address in page.links:
                parts = urllib.parse.urlsplit(address)
                if parts.scheme or parts.netloc:
                    if what != "link":
                        faults.append("%s: the %s %s is from another site" % (path, what, address))
                    continue
                target = os.path.realpath(os.path.join(os.path.dirname(str(path)),
                                                       urllib.parse.unquote(parts.path)))
                if parts.path in ("../../", "../../index.html"):
                    target = os.path.join(site, "index.html")
                if not target.startswith(site + os.sep):
                    faults.append("%s: %s is not on the site" % (path, address))
                elif not os.path.isfile(target):
                    faults.append("%s: the %s %s is missing" % (path, what, address))
                elif parts.fragment and target.endswith(".html") and \
                        parts.fragment not in pages.get(pathlib.Path(target), check_guide.Page()).ids:
                    faults.append("%s: %s names a section the page does not have" % (path, address))
            with open(path, encoding="utf-8") as f:
                for script in re.findall(r'<script[^>]*src="([^"]*)"', f.read()):
                    if urllib.parse.urlsplit(script).netloc:
                        faults.append("%s: the script %s is from another site" % (path, script))
        self.assertEqual(faults, [])

    def test_each_tools_section_in_every_language(self):
        for code in guide_languages():
            for tool, target in help_pages().items():
                page, _, section = target.partition("#")
                path = os.path.join(GUIDE, shown_language(code, page), page + ".html")
                with self.subTest(language=code, tool=tool):
                    self.assertTrue(os.path.isfile(path), path)
                    if section:
                        with open(path, encoding="utf-8") as f:
                            self.assertIn('id="%s"' % section, f.read())


if __name__ == "__main__":
    unittest.main()
