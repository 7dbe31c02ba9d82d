#!/usr/bin/env python3
"""The check of brindle.natvis catches what it is there for: the shipped
view, changed in one place each, must fail with the problem named.

usage: check_debugger_view_test.py NATVIS INCLUDE_DIR --c "C COMPILER..."
Exit status: 0 passed, 1 failed."""

import argparse
import os
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_debugger_view  # noqa: E402
import check_runs  # noqa: E402

# (what is wrong, the text replaced where it first stands, its replacement,
# a part of the problem reported)
CASES = [
    ("a view of no public record", '<Type Name="Item3">', '<Type Name="Item11">', "Item11"),
    ("a line naming another record", "<DisplayString>Item7 {{", "<DisplayString>Item5 {{",
     "the view of Item7 does not start its line"),
    ("a member the node lacks", "[{node->Letter,c}]", "[{node->Leter,c}]", "no member named 'Leter'"),
    ("a member of another record", "Clock {Clock} }}", "Clock {Calendar} }}", "no member named 'Calendar'"),
    ("an unknown format specifier", "{Clock,s8} }}", "{Clock,s9} }}", "unknown format specifier ',s9'"),
    ("an element the format lacks", "<Break Condition=\"node == 0\"/>", "<Stop Condition=\"node == 0\"/>",
     "<Stop> does not belong here"),
    ("XML that is not well-formed", "</AutoVisualizer>", "</AutoVisualiser>", "not well-formed XML"),
]


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("natvis")
    parser.add_argument("include")
    parser.add_argument("--c", required=True)
    arguments = parser.parse_args(argv)
    with open(arguments.natvis) as file:
        view = file.read()

    with tempfile.TemporaryDirectory() as folder:
        changed = os.path.join(folder, "brindle.natvis")

        def check_changed(text):
            with open(changed, "w") as file:
                file.write(text)
            return check_debugger_view.check(changed, arguments.include, arguments.c.split())

        return 1 if check_runs.missed_faults(view, CASES, check_changed) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
