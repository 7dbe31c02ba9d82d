#!/usr/bin/env python3
"""Checks the zip's manual and README.txt on the unpacked folder:

- the manual is there as the repository has it: LICENSE, README.md and
  CHANGELOG.md at the top, the pages and their picture in docs\\ and
  nothing else there, every link of it leading to a file in the folder;
- README.txt names everything in the folder (each file by its path; the
  folders include\\, docs\\ and lib\\cmake\\Brindle\\ as folders) and only
  pages of docs\\ that are there;
- it shows the property sheet's one step before the manual steps, and
  quotes the library's message for a list without a drawable name as the
  library writes it.

usage: check_readme.py FOLDER SOURCE_DIR
Exit status: 0 passed, 1 failed, 2 bad usage."""

import filecmp
import glob
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_runs  # noqa: E402

# Folders README.txt names as a whole.
NAMED_FOLDERS = ("include", "docs", os.path.join("lib", "cmake", "Brindle"))


def manual_problems(folder, source):
    problems = []
    pages = sorted(os.path.relpath(p, source) for pattern in ("docs/*.md", "docs/*.svg")
                   for p in glob.glob(os.path.join(source, pattern)))
    for path in ["LICENSE", "README.md", "CHANGELOG.md"] + pages:
        shipped = os.path.join(folder, path)
        if not os.path.isfile(shipped) or not filecmp.cmp(os.path.join(source, path), shipped, shallow=False):
            problems.append(f"the zip's {path} is not the repository's")
    shipped_docs = sorted(os.path.join("docs", name) for name in os.listdir(os.path.join(folder, "docs")))
    if shipped_docs != pages:
        problems.append(f"the zip's docs\\ holds {shipped_docs}, not the manual's pages {pages}")
    links = subprocess.run([sys.executable, "-B", os.path.join(source, "tests", "tools", "manual_links_check.py"),
                            "--links-only", folder], capture_output=True, text=True)
    if links.returncode != 0:
        problems.append(f"links of the zip's manual lead nowhere:\n{links.stdout}{links.stderr}")
    return problems


def readme_problems(folder, source):
    with open(os.path.join(folder, "README.txt"), encoding="ascii") as file:
        readme = file.read()
    problems = []
    for top, folders, files in os.walk(folder):
        relative = os.path.relpath(top, folder)
        if relative in NAMED_FOLDERS or relative.startswith(NAMED_FOLDERS):
            folders[:] = []
            if relative in NAMED_FOLDERS and relative.replace(os.sep, "\\") + "\\" not in readme:
                problems.append(f"README.txt does not name the folder {relative}\\")
            continue
        for name in files:
            path = os.path.normpath(os.path.join(relative, name)).replace(os.sep, "\\")
            if not re.search(r"(^|\s)%s\s" % re.escape(path), readme):
                problems.append(f"README.txt does not name {path}")
    for page in sorted(set(re.findall(r"docs\\(\w+\.md)", readme))):
        if not os.path.isfile(os.path.join(folder, "docs", page)):
            problems.append(f"README.txt points at docs\\{page}, which the zip lacks")

    sheet_step = readme.find("Import brindle.props")
    manual_step = readme.find("Additional Include Directories")
    if sheet_step < 0 or manual_step < 0 or sheet_step > manual_step:
        problems.append("README.txt does not show importing brindle.props before the manual steps")

    with open(os.path.join(source, "src", "core", "failure.h")) as file:
        message = re.search(r'NoDrawableId\[\] = "((?:\\.|[^"\\])*)"', file.read()).group(1).replace('\\"', '"')
    if message not in readme:
        problems.append(f"README.txt does not quote the library's message '{message}'")
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    folder, source = argv
    return check_runs.report(manual_problems(folder, source) + readme_problems(folder, source),
                             f"{folder}: the manual as the repository has it, README.txt naming all there is")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
