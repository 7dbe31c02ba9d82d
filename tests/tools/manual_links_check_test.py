#!/usr/bin/env python3
"""The manual's link check on small manuals of its own: what it must find,
and what it must leave alone."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "manual_links_check.py")

PAGE = """# A page

## Second heading

## Second heading

## `brindle/release.hpp`

## The calendar draws' seam
"""

# (README text, the problems it must give; none when it is sound)
CASES = [
    ("[ok](docs/page.md) [up](docs/page.md#a-page) [here](#title)\n\n# Title\n", []),
    ("[split\nover lines](docs/page.md#second-heading-1)", []),
    ("[code](docs/page.md#brindlereleasehpp) [quote](docs/page.md#the-calendar-draws-seam)", []),
    ("[web](https://example.org/missing) [mail](mailto:a@example.org)", []),
    ("```\n[in a block](missing.md)\n```\n`[in a span](missing.md)` <!-- [in a comment](missing.md) -->", []),
    ("[gone](docs/missing.md)", ["README.md line 1: docs/missing.md: no such file"]),
    ("\n[bad](docs/page.md#no-such)", ["README.md line 2: docs/page.md#no-such: docs/page.md has no heading #no-such"]),
    ("[twice](docs/page.md#second-heading-2)", ["has no heading #second-heading-2"]),
    ("[self](#nowhere)", ["README.md has no heading #nowhere"]),
    ("[out](../outside.md)", ["../outside.md leads out of the project"]),
    ("[ref]: docs/missing.md", ["docs/missing.md: no such file"]),
    ("`src/present.cpp` `src/pre*.cpp` `build/anything`", []),
    ("`src/absent.cpp`", ["README.md line 1: `src/absent.cpp`: no such path in the project"]),
]


def run(readme, links_only=False):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "docs"))
        os.makedirs(os.path.join(root, "src"))
        with open(os.path.join(root, "src", "present.cpp"), "w", encoding="utf-8"):
            pass
        with open(os.path.join(root, "docs", "page.md"), "w", encoding="utf-8") as page:
            page.write(PAGE)
        with open(os.path.join(root, "README.md"), "w", encoding="utf-8") as page:
            page.write(readme)
        arguments = [sys.executable, "-B", CHECK] + (["--links-only"] if links_only else []) + [root]
        return subprocess.run(arguments, stdout=subprocess.PIPE, text=True, check=False)


class ManualLinksCheck(unittest.TestCase):
    def test_cases(self):
        for readme, problems in CASES:
            with self.subTest(readme=readme):
                result = run(readme)
                self.assertEqual(result.returncode, 1 if problems else 0, result.stdout)
                for problem in problems:
                    self.assertIn(problem, result.stdout)
                self.assertEqual(result.stdout.count("FAILED"), len(problems), result.stdout)

    def test_links_only_leaves_cited_paths_alone(self):
        self.assertEqual(run("`src/absent.cpp`", links_only=True).returncode, 0)
        self.assertEqual(run("[gone](docs/missing.md)", links_only=True).returncode, 1)


if __name__ == "__main__":
    unittest.main()
