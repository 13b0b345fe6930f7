#!/usr/bin/env python3
"""Every translated page of the guide has the English page's structure.

  check_structure.py SOURCES [CODE...]

SOURCES is what scripts/guide-sources.sh made (SOURCES/<code>/<page>.md);
the languages are the CODEs, or every folder of SOURCES but en. po4a wraps
a translated paragraph anew, so a line of it that happens to begin with
"1." or "-" turns the rest of the paragraph into a list, and a stray "#"
or ":" into a heading or a definition; the words are all there, the page
is not. pandoc reads each page, and the blocks it finds (headings with
their level and anchor, lists with their items, tables with their rows and
columns, definition lists, code blocks, pictures) must be the English
page's, block for block. Exits 1 naming each page that differs and where."""

import difflib
import json
import pathlib
import subprocess
import sys


def text_of(inlines):
    """The words of pandoc inlines, roughly, to show where a block is."""
    words = []
    for inline in inlines:
        kind, content = inline["t"], inline.get("c")
        if kind == "Str":
            words.append(content)
        elif kind in ("Space", "SoftBreak", "LineBreak"):
            words.append(" ")
        elif kind in ("Emph", "Strong", "Strikeout", "Superscript", "Subscript", "SmallCaps", "Underline"):
            words.append(text_of(content))
        elif kind in ("Link", "Image", "Span"):
            words.append(text_of(content[1]))
        elif kind == "Quoted":
            words.append(text_of(content[1]))
        elif kind == "Code":
            words.append(content[1])
    return "".join(words)


def pictures(inlines):
    """The targets of the pictures among pandoc inlines, in order."""
    found = []
    for inline in inlines:
        kind, content = inline["t"], inline.get("c")
        if kind == "Image":
            found.append(content[2][0])
        elif kind in ("Emph", "Strong", "Strikeout", "Superscript", "Subscript", "SmallCaps", "Underline"):
            found += pictures(content)
        elif kind in ("Link", "Span", "Quoted"):
            found += pictures(content[1])
    return found


def table_size(content):
    """Rows and columns of a pandoc table: [attr, caption, colspecs, head, bodies, foot]."""
    _, _, colspecs, head, bodies, foot = content
    rows = len(head[1]) + len(foot[1])
    for body in bodies:
        rows += len(body[2]) + len(body[3])
    return rows, len(colspecs)


def outline(blocks, depth=0):
    """The structure of pandoc blocks as (line, words) pairs: the line says
    what the block is, the words where it is, for a reader of the report."""
    lines = []
    indent = "  " * depth
    for block in blocks:
        kind, content = block["t"], block.get("c")
        if kind == "Header":
            level, (anchor, _, _), inlines = content
            lines.append((f"{indent}Header {level} #{anchor}", text_of(inlines)))
        elif kind in ("Para", "Plain"):
            shown = " ".join(pictures(content))
            lines.append((f"{indent}{kind}" + (f" picture {shown}" if shown else ""), text_of(content)))
        elif kind in ("BulletList", "OrderedList"):
            items = content if kind == "BulletList" else content[1]
            start = "" if kind == "BulletList" else f" from {content[0][0]}"
            lines.append((f"{indent}{kind}{start} of {len(items)} items", ""))
            for item in items:
                lines.append((f"{indent}  item", ""))
                lines += outline(item, depth + 2)
        elif kind == "DefinitionList":
            lines.append((f"{indent}DefinitionList of {len(content)} terms", ""))
            for term, definitions in content:
                lines.append((f"{indent}  term with {len(definitions)} definitions", text_of(term)))
                for definition in definitions:
                    lines += outline(definition, depth + 2)
        elif kind == "Table":
            rows, columns = table_size(content)
            lines.append((f"{indent}Table of {rows} rows, {columns} columns", ""))
        elif kind == "CodeBlock":
            lines.append((f"{indent}CodeBlock {' '.join(content[0][1])}".rstrip(), content[1][:40]))
        elif kind in ("BlockQuote", "Div"):
            inner = content if kind == "BlockQuote" else content[1]
            lines.append((f"{indent}{kind}", ""))
            lines += outline(inner, depth + 1)
        elif kind == "LineBlock":
            lines.append((f"{indent}LineBlock of {len(content)} lines", ""))
        else:
            lines.append((f"{indent}{kind}", ""))
    return lines


def page_outline(path):
    made = subprocess.run(["pandoc", "--from=markdown", "--to=json", str(path)],
                          capture_output=True, text=True, check=True)
    return outline(json.loads(made.stdout)["blocks"])


def differences(english, translated, name):
    """Report lines for a translated page whose outline is not the English's."""
    ours = [line for line, _ in english]
    theirs = [line for line, _ in translated]
    if ours == theirs:
        return []
    report = [f"{name}: not the English page's structure"]
    matcher = difflib.SequenceMatcher(a=ours, b=theirs, autojunk=False)
    for tag, a1, a2, b1, b2 in matcher.get_opcodes():
        if tag == "equal":
            continue
        for line, words in english[a1:a2]:
            report.append(f"  English:    {line}  {words[:70]!r}")
        for line, words in translated[b1:b2]:
            report.append(f"  translated: {line}  {words[:70]!r}")
    return report


def main(arguments):
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    sources = pathlib.Path(arguments[0])
    codes = arguments[1:] or sorted(p.name for p in sources.iterdir() if p.is_dir() and p.name != "en")
    pages = sorted((sources / "en").glob("*.md"))
    if not pages:
        print(f"no English pages in {sources / 'en'}", file=sys.stderr)
        return 1
    report, compared = [], 0
    for page in pages:
        english = page_outline(page)
        for code in codes:
            translated = sources / code / page.name
            if not translated.is_file():
                report.append(f"{code}/{page.name}: missing")
                continue
            report += differences(english, page_outline(translated), f"{code}/{page.name}")
            compared += 1
    for line in report:
        print(line)
    failed = sum(1 for line in report if not line.startswith(" "))
    print(f"{compared} pages in {len(codes)} languages compared with the English: {failed} differ")
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
