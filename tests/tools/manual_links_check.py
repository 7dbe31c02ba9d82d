#!/usr/bin/env python3
"""Checks that every relative link of the manual (README.md, CHANGELOG.md and
docs/*.md under ROOT) leads to a file or folder inside ROOT, and a link with
an anchor to a heading of its page (anchors as the usual Markdown hosts make
them from headings). Unless --links-only is given, every project path a
page cites in a code span (`src/...`, `tests/...`, a glob such as
`src/core/platform/report_*.cpp`) must exist under ROOT too. Links and code
spans inside fenced blocks and HTML comments are no part of the page's text
and are not checked.

usage: manual_links_check.py [--links-only] ROOT
Exit status: 0 passed, 1 failed, 2 bad usage."""

import glob
import os
import re
import sys

from manual_pages import manual_pages, report

# The folders of the project whose paths a page may cite in a code span.
PROJECT_FOLDERS = ("bench", "cmake", "data", "docs", "examples", "fuzz", "include", "scripts", "src", "tests",
                   "tools", ".ci")
CITED_PATH = re.compile(r"(?:%s)/[^\s`]*" % "|".join(re.escape(folder) for folder in PROJECT_FOLDERS))
FENCE = re.compile(r"^\s*(```|~~~)")
COMMENT = re.compile(r"<!--.*?-->", re.S)
CODE_SPAN = re.compile(r"(`+)(.+?)\1", re.S)
LINK = re.compile(r"!?\[[^\[\]]*\]\(\s*(<[^>]*>|[^()\s]*)(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(\S+)", re.M)
HEADING = re.compile(r"^ {0,3}#{1,6}\s+(.*?)\s*#*\s*$", re.M)
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def prose(text):
    """The page without its fenced blocks and HTML comments, line numbers kept."""
    lines, fence = [], None
    for line in text.split("\n"):
        opened = FENCE.match(line)
        if fence is None and opened:
            fence = opened.group(1)
            lines.append("")
        elif fence is not None:
            if line.strip().startswith(fence):
                fence = None
            lines.append("")
        else:
            lines.append(line)
    return COMMENT.sub(lambda comment: "\n" * comment.group(0).count("\n"), "\n".join(lines))


def without_code(text):
    """The text with every code span's content blanked (its length and line
    breaks kept), so that nothing in a code span reads as a link."""
    return CODE_SPAN.sub(lambda span: re.sub(r"[^\n]", " ", span.group(0)), text)


def slug(heading):
    """The anchor a heading gets: its text without markup, lower case, with
    punctuation dropped and spaces turned into hyphens."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = re.sub(r"[^\w\- ]", "", text.replace("`", "").lower())
    return text.replace(" ", "-")


def anchors(path):
    """Every anchor of a Markdown page, a repeated heading's with -1, -2, ..."""
    with open(path, encoding="utf-8") as page:
        text = prose(page.read())
    found, seen = set(), {}
    for heading in HEADING.findall(text):
        base = slug(heading)
        count = seen.get(base, 0)
        seen[base] = count + 1
        found.add(base if count == 0 else f"{base}-{count}")
    return found


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def link_problems(root, page, text):
    root = os.path.realpath(root)
    for match in list(LINK.finditer(text)) + list(REFERENCE.finditer(text)):
        target = match.group(1).strip("<>")
        if not target or SCHEME.match(target):
            continue
        where = line_of(text, match.start())
        path, _, anchor = target.partition("#")
        resolved = os.path.realpath(os.path.join(os.path.dirname(page), path)) if path else os.path.realpath(page)
        if os.path.commonpath([root, resolved]) != root:
            yield where, f"{target} leads out of the project"
        elif not os.path.exists(resolved):
            yield where, f"{target}: no such file"
        elif anchor and not resolved.endswith(".md"):
            yield where, f"{target}: an anchor into a file that is not a page"
        elif anchor and anchor not in anchors(resolved):
            yield where, f"{target}: {os.path.relpath(resolved, root)} has no heading #{anchor}"


def path_problems(root, text):
    for match in CODE_SPAN.finditer(text):
        cited = match.group(2).strip()
        if not CITED_PATH.fullmatch(cited):
            continue
        if not glob.glob(os.path.join(root, cited.rstrip("/"))):
            yield line_of(text, match.start()), f"`{cited}`: no such path in the project"


def main():
    arguments = sys.argv[1:]
    links_only = "--links-only" in arguments
    arguments = [argument for argument in arguments if argument != "--links-only"]
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    root = arguments[0]
    pages = manual_pages(root)
    if not os.path.isfile(os.path.join(root, "README.md")):
        print(f"FAILED: no README.md in {root}")
        return 1
    problems = []
    for page in pages:
        with open(page, encoding="utf-8") as source:
            text = prose(source.read())
        found = list(link_problems(root, page, without_code(text)))
        if not links_only:
            found += path_problems(root, text)
        name = os.path.relpath(page, root)
        problems += [f"{name} line {line}: {problem}" for line, problem in sorted(found)]
    return report(problems, f"{len(pages)} pages checked")


if __name__ == "__main__":
    sys.exit(main())
