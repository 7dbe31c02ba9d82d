#!/usr/bin/env python3
"""Checks that every sample run of the viewer shown in the manual (README.md,
CHANGELOG.md and docs/*.md under ROOT) is what the viewer prints today. A
sample is a line "$ ./brindle ARGUMENTS" inside a fenced block, followed by
its output up to the next "$ " line or the end of the block. Each is run in
a temporary directory holding the default colour list. An item's code, time
and date vary from run to run, so in the lines that show an item (a
structure's item is one line with its Code in every format; the output of
`item` is the item alone) numbers and month names are masked; identifiers,
node letters, the shape and every other line follow the colour list alone
and must match. A line "..." in a sample stands for any number of lines.

usage: manual_samples_check.py ROOT COLORS_FILE VIEWER_COMMAND...
Exit status: 0 passed, 1 failed."""

import collections
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

from manual_pages import manual_pages, report

MONTHS = ("January|February|March|April|May|June|July|August|September|October|November|December|"
          "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec")
# What varies from run to run in an item's line: every number (its code,
# time or date) and month names. Identifiers hold no digit, so they stay.
VARYING = re.compile(rf"\d+|\b(?:{MONTHS})\b")
CODE = re.compile(r'Code"?:? (\d+)')
ALL_ONES = "4294967295"  # about one code in twenty-two is this one


def samples(page):
    """Yields (line number, arguments, expected output lines) for every sample."""
    fence, command, output = None, None, []
    for number, line in enumerate(page.splitlines(), 1):
        stripped = line.strip()
        if stripped.startswith("```"):
            if fence is not None and command:
                yield command + (output,)
            fence = None if fence is not None else len(line) - len(line.lstrip())
            command, output = None, []
            continue
        if fence is None:
            continue
        text = line[fence:] if line[:fence].strip() == "" else line
        if text.startswith("$ "):
            if command:
                yield command + (output,)
            words = shlex.split(text[2:])
            command = (number, words[1:]) if words and words[0] == "./brindle" else None
            output = []
        elif command:
            output.append(text)


def masked(line, item_alone):
    return VARYING.sub("#", line) if item_alone or "Code" in line else line


def matches(expected, actual, item_alone=False):
    """Whether the expected lines, "..." standing for any run of lines, are
    the actual lines."""
    if not expected:
        return not actual
    if expected[0] == "...":
        return any(matches(expected[1:], actual[k:], item_alone) for k in range(len(actual) + 1))
    return (bool(actual) and masked(expected[0], item_alone) == masked(actual[0], item_alone) and
            matches(expected[1:], actual[1:], item_alone))


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    root, colors = sys.argv[1], sys.argv[2]
    viewer = sys.argv[3:-1] + [os.path.abspath(sys.argv[-1])]
    found = []
    for path in manual_pages(root):
        with open(path, encoding="utf-8") as page:
            name = os.path.relpath(path, root)
            for number, arguments, expected in samples(page.read()):
                found.append((f"{name} line {number}", arguments, expected))
    if not found:
        print(f"FAILED: no sample run of the viewer in the manual under {root}")
        return 1
    failures, codes = [], collections.defaultdict(list)
    with tempfile.TemporaryDirectory() as directory:
        shutil.copyfile(colors, os.path.join(directory, "Colors.txt"))
        for place, arguments, expected in found:
            result = subprocess.run(viewer + arguments, cwd=directory, stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT, timeout=300)
            actual = result.stdout.decode("utf-8", errors="replace").splitlines()
            if not matches(expected, actual, bool(arguments) and arguments[0] == "item"):
                failures.append(f"{place}: ./brindle {shlex.join(arguments)} prints today:\n" +
                                "\n".join(actual[:40]))
            for line in expected:
                for code in CODE.findall(line):
                    if code != ALL_ONES:
                        codes[code].append(place)
    for code, lines in codes.items():
        if len(lines) > 1:
            failures.append(f"code {code} is shown for two items (samples at {', '.join(lines)}): "
                            "runs started in the same second draw the same codes, so take samples apart")
    return report(failures, f"{len(found)} samples checked")


if __name__ == "__main__":
    sys.exit(main())
