#!/usr/bin/env python3
"""The guide's translation machinery, on a copy of the project's scripts and
guide sources (SOURCE_DIR) with one language, German, fully translated:
`translations.sh check guide` passes it, and fails, naming the language's
file, the paragraph and its English page, on an untranslated or fuzzy
paragraph or on catalogues older than the English; `translations.sh update
guide` marks a changed paragraph fuzzy and changes nothing when nothing
changed; and `guide-sources.sh` shows such a paragraph in English, never
the old translation, with every heading keeping its English anchor."""

import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

SOURCE_DIR = pathlib.Path(os.environ["SOURCE_DIR"])

# A paragraph of the calculator page whose English the tests change.
TOOLS = "Click **Tools** under the calculator"
TOOLS_CHANGED = "Click **Tools** below the calculator"


def mark_translations(po, mark):
    """Puts `mark` before every translation of `po` but the header's."""
    lines, marking = [], False
    for line in po.read_text(encoding="utf-8").splitlines(keepends=True):
        if line.startswith('msgid "'):
            header = line == 'msgid ""\n'
        elif line == 'msgstr ""\n':
            marking = not header
        elif line.startswith('msgstr "'):
            line = line.replace('msgstr "', 'msgstr "' + mark, 1)
        elif marking and line.startswith('"'):
            line = '"' + mark + line[1:]
            marking = False
        lines.append(line)
    po.write_text("".join(lines), encoding="utf-8")


class GuideTranslationsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.template = pathlib.Path(tempfile.mkdtemp())
        for part in ("scripts/translations.sh", "scripts/guide-po4a.sh", "scripts/guide-sources.sh",
                     "docs/guide/po4a.cfg", "docs/guide/po4a", "docs/guide/en"):
            target = cls.template / part
            target.parent.mkdir(parents=True, exist_ok=True)
            (shutil.copytree if (SOURCE_DIR / part).is_dir() else shutil.copy)(SOURCE_DIR / part, target)
        (cls.template / "translations").mkdir()
        (cls.template / "translations/languages.cmake").write_text(
            'set(KESTROVA_LANGUAGES\n    "de|Deutsch"\n    "fr|Français"\n)\n', encoding="utf-8")
        po = cls.template / "docs/guide/po"
        po.mkdir()
        (po / "finished").write_text("# finished\nde\n", encoding="utf-8")
        # The catalogues as the English is now, whether or not the project's
        # are; German then "translated" with the English marked, so a
        # translation is told apart from the English it replaces; French
        # left empty.
        subprocess.run([cls.template / "scripts/translations.sh", "update", "guide"], check=True, capture_output=True)
        subprocess.run(["msgen", "-o", po / "de.po", po / "de.po"], check=True)
        mark_translations(po / "de.po", "DE ")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.template)

    def setUp(self):
        self.work = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.work)
        self.root = self.work / "project"
        shutil.copytree(self.template, self.root)
        self.de = self.root / "docs/guide/po/de.po"

    def run_script(self, *arguments):
        return subprocess.run([self.root / "scripts" / arguments[0], *arguments[1:]], cwd=self.work,
                              capture_output=True, text=True)

    def check(self):
        return self.run_script("translations.sh", "check", "guide")

    def edit(self, path, old, new):
        text = path.read_text(encoding="utf-8")
        self.assertIn(old, text, f"{path} no longer holds {old!r}: update the test")
        path.write_text(text.replace(old, new, 1), encoding="utf-8")

    def assertFails(self, result, *words):
        self.assertNotEqual(result.returncode, 0, result.stdout)
        lines = result.stderr.splitlines()
        self.assertTrue(any(all(word in line for word in words) for line in lines),
                        f"no line naming {words} in:\n{result.stderr}")

    def test_a_finished_language_fully_translated_passes(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("finished: de", result.stdout)

    def test_a_finished_language_with_a_paragraph_left_untranslated(self):
        self.edit(self.de, 'msgid "Using it"\nmsgstr "DE Using it"', 'msgid "Using it"\nmsgstr ""')
        self.assertFails(self.check(), "docs/guide/po/de.po:", "untranslated", "en/calculator.md", "Using it")

    def test_a_finished_language_with_a_fuzzy_paragraph(self):
        self.edit(self.de, 'msgid "Using it"\n', '#, fuzzy\nmsgid "Using it"\n')
        self.assertFails(self.check(), "docs/guide/po/de.po:", "fuzzy", "en/calculator.md", "Using it")

    def test_a_language_not_finished_may_be_empty(self):
        result = self.check()
        self.assertNotIn("fr.po", result.stderr)

    def test_catalogues_older_than_the_english(self):
        self.edit(self.root / "docs/guide/en/calculator.md", TOOLS, TOOLS_CHANGED)
        self.assertFails(self.check(), "docs/guide/po/guide.pot", "not up to date")

    def test_a_changed_paragraph_comes_in_fuzzy_and_is_built_in_english(self):
        self.edit(self.root / "docs/guide/en/calculator.md", TOOLS, TOOLS_CHANGED)
        update = self.run_script("translations.sh", "update", "guide")
        self.assertEqual(update.returncode, 0, update.stderr)
        self.assertFails(self.check(), "docs/guide/po/de.po:", "fuzzy", "en/calculator.md", TOOLS_CHANGED)

        sources = self.run_script("guide-sources.sh", self.work / "out")
        self.assertEqual(sources.returncode, 0, sources.stderr)
        page = (self.work / "out/de/calculator.md").read_text(encoding="utf-8")
        self.assertIn(TOOLS_CHANGED, page)
        self.assertNotIn("DE " + TOOLS, page, "an old translation beside new English")
        self.assertIn("DE Using it", page)

    def test_update_changes_nothing_when_nothing_changed(self):
        before = {path.name: path.read_bytes() for path in (self.root / "docs/guide/po").iterdir()}
        update = self.run_script("translations.sh", "update", "guide")
        self.assertEqual(update.returncode, 0, update.stderr)
        after = {path.name: path.read_bytes() for path in (self.root / "docs/guide/po").iterdir()}
        self.assertEqual(before.keys(), after.keys())
        for name in before:
            self.assertEqual(before[name], after[name], f"{name} changed")

    def test_translated_pages_and_drawings_keep_the_english_anchors_and_leave_the_sources_alone(self):
        before = {path: path.read_bytes() for path in self.root.rglob("*") if path.is_file()}
        sources = self.run_script("guide-sources.sh", self.work / "out")
        self.assertEqual(sources.returncode, 0, sources.stderr)
        page = (self.work / "out/de/calculator.md").read_text(encoding="utf-8")
        self.assertIn("## DE Using it {#using-it}", page)
        self.assertIn("# DE The calculator {#the-calculator}", page)
        drawing = (self.work / "out/de/images/stack.svg").read_text(encoding="utf-8")
        self.assertIn(">DE jaw 1</text>", drawing)
        self.assertIn("<title>DE A stack of four blades", drawing)
        self.assertIn("Using it {#using-it}", (self.work / "out/fr/calculator.md").read_text(encoding="utf-8"))
        after = {path: path.read_bytes() for path in self.root.rglob("*") if path.is_file()}
        self.assertEqual(before, after, "the build changed the sources")


if __name__ == "__main__":
    unittest.main(verbosity=2)
