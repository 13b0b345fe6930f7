#!/usr/bin/env python3
"""Checks the built guide as a reader and the program would use it.

    check_guide.py GUIDE_FOLDER HELP_HEADER [LANGUAGE...]

Fails, naming each fault, when a page of help_page (HELP_HEADER, the
program's src/ui/help.h) is not in the guide in English or in one of the
LANGUAGEs (the codes of the guide's language folders: de, pt_BR), or lacks
the section it names there, or when a page of any language links a page, a
section or a picture that is not there. Links to other sites are not
followed: the guide is read offline and must not need them.
"""

import html.parser
import pathlib
import re
import sys
import urllib.parse


class Page(html.parser.HTMLParser):
    """The anchors a page offers and the links and pictures it uses."""

    def __init__(self):
        super().__init__()
        self.ids = set()
        self.links = []  # (what, address)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for name in ("id", "name" if tag == "a" else None):
            if name and attrs.get(name):
                self.ids.add(attrs[name])
        if tag == "a" and attrs.get("href") is not None:
            self.links.append(("link", attrs["href"]))
        elif tag == "img" and attrs.get("src") is not None:
            self.links.append(("picture", attrs["src"]))
        elif tag == "link" and attrs.get("href") is not None:
            self.links.append(("style sheet", attrs["href"]))


def read_pages(guide):
    pages = {}
    for path in sorted(guide.rglob("*.html")):
        page = Page()
        page.feed(path.read_text(encoding="utf-8"))
        pages[path.resolve()] = page
    return pages


def help_pages(header):
    """The pages the windows' Help opens, from the help_page namespace."""
    text = header.read_text(encoding="utf-8")
    block = re.search(r"namespace help_page \{(.*?)\}", text, re.S)
    if not block:
        raise SystemExit(f"{header}: no help_page namespace")
    return re.findall(r'char16_t\s+(\w+)\[\]\s*=\s*u"([^"]*)"', block.group(1))


def check(guide, header, languages=()):
    faults = []
    pages = read_pages(guide)
    if not pages:
        return [f"{guide}: no pages"]

    def has_section(path, section):
        return section in pages[path].ids

    for language in ["en", *(code for code in languages if code != "en")]:
        for name, page in help_pages(header):
            file, _, section = page.partition("#")
            path = (guide / language / f"{file}.html").resolve()
            if path not in pages:
                faults.append(f"help_page::{name} opens {language}/{file}.html, which the guide does not have")
            elif section and not has_section(path, section):
                faults.append(f"help_page::{name} opens {language}/{file}.html#{section}, which has no such section")

    for path, page in pages.items():
        where = path.relative_to(guide.resolve())
        for what, address in page.links:
            parts = urllib.parse.urlsplit(address)
            if parts.scheme or parts.netloc:
                if what != "link":
                    faults.append(f"{where}: the {what} {address} is not in the guide (it is read offline)")
                continue
            target = path if not parts.path else (path.parent / urllib.parse.unquote(parts.path)).resolve()
            if guide.resolve() not in target.parents:
                faults.append(f"{where}: the {what} {address} points outside the guide")
            elif not target.is_file():
                faults.append(f"{where}: the {what} {address} is missing")
            elif parts.fragment and target.suffix == ".html" and not has_section(target, parts.fragment):
                faults.append(f"{where}: the link {address} names a section the page does not have")
    for path in sorted(guide.rglob("*.svg")):
        where = path.relative_to(guide)
        for address in re.findall(r'href="([^"]*)"', path.read_text(encoding="utf-8")):
            if urllib.parse.urlsplit(address).scheme:
                faults.append(f"{where}: the drawing uses {address}, which is not in the guide (it is read offline)")
    return faults


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    guide, header, languages = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3:]
    faults = check(guide, header, languages)
    for fault in faults:
        print(f"FAIL: {fault}", file=sys.stderr)
    if faults:
        return 1
    print(f"guide: {len(read_pages(guide))} pages in {', '.join(['en', *languages])}, "
          "every Help page, link and picture there")
    return 0


if __name__ == "__main__":
    sys.exit(main())
