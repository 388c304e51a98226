#!/usr/bin/env python3
"""Writes the tables of the user's pages, in English (docs/) and in Chinese (docs/zh/), from docs/tables.txt.

What both languages share, such as command names, Chinese titles, keys, ids, file names and exit statuses, stands in
docs/tables.txt once, so that the two pages of a table cannot drift apart. A page asks for a table with the line
`<!-- table NAME -->`; the table follows it, up to the first line that does not start with "|".

    scripts/doc_tables.py            rewrites the tables of every page
    scripts/doc_tables.py --check    changes nothing; fails when a page differs from what it would write, when an
                                     English page has no Chinese one, when the two ask for other tables, or when a
                                     link of a page leads nowhere
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DOCS = ROOT / "docs"
CHINESE = DOCS / "zh"
DATA = DOCS / "tables.txt"
# Pages for those who work on the program itself; they stay in English.
ENGLISH_ONLY = {"architecture.md", "dialogs.md", "network-editing.md"}

MARKER = re.compile(r"^<!-- table (\S+) -->$")
LANGUAGES = ("en", "zh")


def read_tables(path):
    """Table name -> rows of cells, the header first; a cell is a pair (English, Chinese)."""
    tables, name = {}, None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            name = line[1:-1]
            if name in tables:
                sys.exit(f"{path}:{number}: the table {name} is there twice")
            tables[name] = []
            continue
        if name is None:
            sys.exit(f"{path}:{number}: a row before the first table")
        cells = []
        for cell in line.split(" | "):
            english, _, chinese = cell.strip().partition(" // ")
            english = "" if english == "~" else english
            cells.append((english, chinese.strip() if chinese else english))
        if tables[name] and len(cells) != len(tables[name][0]):
            sys.exit(f"{path}:{number}: {len(cells)} cells where the header of {name} has {len(tables[name][0])}")
        tables[name].append(cells)
    return tables


def markdown(rows, language):
    index = LANGUAGES.index(language)
    lines = ["| " + " | ".join(cell[index] for cell in row) + " |" for row in rows]
    lines.insert(1, "|" + "---|" * len(rows[0]))
    return [line.replace("|  |", "| |") for line in lines]


def rewrite(text, tables, language, problems, page):
    """The page with its tables written anew, and the names of the tables that it asks for."""
    lines, out, names = text.split("\n"), [], []
    i = 0
    while i < len(lines):
        out.append(lines[i])
        marker = MARKER.match(lines[i])
        i += 1
        if not marker:
            continue
        name = marker.group(1)
        names.append(name)
        while i < len(lines) and lines[i].startswith("|"):
            i += 1
        if name in tables:
            out.extend(markdown(tables[name], language))
        else:
            problems.append(f"{page}: no table {name} in {DATA.relative_to(ROOT)}")
    return "\n".join(out), names


def broken_links(page, text):
    for target in re.findall(r"\]\(([^)#\s]+)(?:#[^)]*)?\)", text):
        if not re.match(r"[a-z]+:", target) and not (page.parent / target).exists():
            yield target


def main():
    check = sys.argv[1:] == ["--check"]
    tables = read_tables(DATA)
    problems, used = [], set()
    english = sorted(p for p in DOCS.rglob("*.md") if CHINESE not in p.parents)
    for page in english:
        relative = page.relative_to(DOCS)
        pages = [(page, "en")]
        if str(relative) not in ENGLISH_ONLY:
            pages.append((CHINESE / relative, "zh"))
        asked = []
        for path, language in pages:
            if not path.exists():
                problems.append(f"{page.relative_to(ROOT)} has no Chinese page {path.relative_to(ROOT)}")
                continue
            text = path.read_text(encoding="utf-8")
            written, names = rewrite(text, tables, language, problems, path.relative_to(ROOT))
            asked.append(names)
            used.update(names)
            problems.extend(f"{path.relative_to(ROOT)}: the link {t} leads nowhere" for t in broken_links(path, text))
            if written != text:
                if check:
                    problems.append(f"{path.relative_to(ROOT)}: a table differs from {DATA.relative_to(ROOT)}")
                else:
                    path.write_text(written, encoding="utf-8")
        if len(asked) == 2 and asked[0] != asked[1]:
            problems.append(f"{page.relative_to(ROOT)} and its Chinese page ask for other tables: {asked[0]} {asked[1]}")
    for page in sorted(CHINESE.rglob("*.md")):
        if not (DOCS / page.relative_to(CHINESE)).exists():
            problems.append(f"{page.relative_to(ROOT)} has no English page")
    for readme in ("README.md", "README.zh.md"):
        problems.extend(f"{readme}: the link {t} leads nowhere" for t in broken_links(ROOT / readme,
                                                                                       (ROOT / readme).read_text()))
    problems.extend(f"{DATA.relative_to(ROOT)}: no page asks for the table {name}" for name in tables if name not in used)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems and check:
        print("Edit the table in docs/tables.txt, then run scripts/doc_tables.py.", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
