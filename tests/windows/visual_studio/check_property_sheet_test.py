#!/usr/bin/env python3
"""The check of brindle.props catches what it is there for: the shipped
sheet, changed in one place each, in a copy of the zip's folder, must fail
with the problem named.

usage: check_property_sheet_test.py FOLDER PLATFORM OTHER_SHEET
Exit status: 0 passed, 1 failed."""

import os
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_property_sheet  # noqa: E402
import check_runs  # noqa: E402

# (what is wrong, the text replaced where it first stands, its replacement,
# a part of the problem reported; {platform} stands for the zip's)
CASES = [
    ("the library linked for the other platform", "<ItemDefinitionGroup Condition=\"'$(Platform)' == '{platform}'\">",
     "<ItemDefinitionGroup Condition=\"'$(Platform)' != '{platform}'\">", "gets library"),
    ("a path the zip lacks", "lib\\brindle.lib;", "lib\\brindle.dll.lib;", "names lib\\brindle.dll.lib"),
    ("the project's own libraries dropped", ";%(AdditionalDependencies)", "", "drops the project's own"),
    ("a property nothing defines", "$(BrindleFolder_{platform})include", "$(BrindleDir)include", "$(BrindleDir)"),
    ("no stop for the other platform", "'$(BrindleReportingSheet)' == '{platform}' and",
     "'$(BrindleReportingSheet)' == 'ARM64' and", "is not stopped"),
    ("Colors.txt not copied", "$(BrindleFolder_{platform})share\\brindle\\Colors.txt", "$(BrindleFolder_{platform})LICENSE",
     "gets copy"),
    ("an element of no MSBuild namespace", "<Natvis Include", "<Natvis xmlns=\"\" Include",
     "not in the namespace"),
    ("the project's own working directory replaced",
     " and '$(LocalDebuggerWorkingDirectory)' == ''\">", "\">", "gets working directory"),
    ("the other zip's sheet not imported", "and Exists('$(BrindleSheet_", "and !Exists('$(BrindleSheet_",
     "gets include"),
]


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    folder, platform, other_sheet = os.path.abspath(argv[0]), argv[1], os.path.abspath(argv[2])
    with open(os.path.join(folder, "brindle.props"), encoding="utf-8") as file:
        sheet = file.read()

    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(folder))
        os.mkdir(copy)
        for name in os.listdir(folder):
            if name != "brindle.props":
                os.symlink(os.path.join(folder, name), os.path.join(copy, name))

        def check_changed(text):
            with open(os.path.join(copy, "brindle.props"), "w", encoding="utf-8") as file:
                file.write(text)
            return check_property_sheet.check(copy, platform, other_sheet)

        cases = [(what, old.format(platform=platform), new.format(platform=platform), expected)
                 for what, old, new, expected in CASES]
        return 1 if check_runs.missed_faults(sheet, cases, check_changed) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
