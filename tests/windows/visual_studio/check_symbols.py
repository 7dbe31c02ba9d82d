#!/usr/bin/env python3
"""Checks brindle.pdb beside brindle.dll as Visual Studio's debugger needs
them: the DLL's debug directory has a CodeView entry naming brindle.pdb
alone (no path of the build), with the signature and age of the PDB; the
PDB holds the six entry points as procedures whose code has source lines,
and every record, sub-record and node of the headers as a complete type,
and the two tables by their names.

usage: check_symbols.py DLL PDB OBJDUMP PDBUTIL
Exit status: 0 passed, 1 failed, 2 bad usage."""

import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_runs  # noqa: E402

ENTRY_POINTS = ["GetItem"] + [f"GetStruct{kind}" for kind in range(1, 6)]
RECORDS = [f"Item{n}" for n in range(1, 11)] + ["ClockTime", "NumDate", "AbbrDate", "NameDate", "LetterNode",
                                               "GroupNode", "TableNode", "DoubleGroupNode", "DoubleTableNode"]
TABLES = ["ItemTable", "LetterTable"]


def output(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def check(dll, pdb, objdump, pdbutil):
    problems = []
    entry = re.search(r"\(format RSDS signature ([0-9a-f]+) age (\d+) pdb ([^)]*)\)", output(objdump, "-p", dll))
    summary = output(pdbutil, "dump", "-summary", pdb)
    guid = re.search(r"GUID: \{([0-9A-F-]+)\}", summary)
    age = re.search(r"Age: (\d+)", summary)
    if entry is None:
        problems.append(f"{dll} has no CodeView entry in its debug directory")
    else:
        if entry.group(3) != "brindle.pdb":
            problems.append(f"{dll} names its symbols '{entry.group(3)}', not brindle.pdb alone")
        if guid is None or age is None or guid.group(1).replace("-", "").lower() != entry.group(1) \
                or age.group(1) != entry.group(2):
            problems.append(f"{pdb} is not the one {dll} names: signature {entry.group(1)} age {entry.group(2)}, "
                            f"the PDB's {guid and guid.group(1)} age {age and age.group(1)}")

    # Each entry point a procedure, its first address in a block of source lines.
    symbols = output(pdbutil, "dump", "-symbols", pdb)
    lines = output(pdbutil, "dump", "-l", pdb)
    blocks = [(int(s, 16), int(start, 16), int(end, 16))
              for s, start, end in re.findall(r"(\d{4}):([0-9A-F]{8})-([0-9A-F]{8}), line/addr entries", lines)]
    for name in ENTRY_POINTS:
        procedure = re.search(r"S_GPROC32 \[size = \d+\] `%s`\n[^\n]*addr = (\d{4}):(\d+)" % name, symbols)
        if procedure is None:
            problems.append(f"{pdb} has no procedure {name}")
            continue
        section, offset = int(procedure.group(1)), int(procedure.group(2))
        if not any(s == section and start <= offset < end for s, start, end in blocks):
            problems.append(f"{pdb} has no source lines for {name}")

    types = output(pdbutil, "dump", "-types", pdb)
    for name in RECORDS:
        complete = re.search(r"LF_STRUCTURE \[size = \d+\] `%s`\n(?:[^\n]*\n){2}\s*options: (?!forward ref)" % name,
                             types)
        if complete is None:
            problems.append(f"{pdb} has no complete type {name}")
    globals_ = output(pdbutil, "dump", "-globals", pdb)
    for name in TABLES:
        if not re.search(r"S_UDT \[size = \d+\] `%s`" % name, globals_):
            problems.append(f"{pdb} does not name the type {name}")
    return problems


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    dll, pdb, objdump, pdbutil = argv
    return check_runs.report(check(dll, pdb, objdump, pdbutil),
                             f"{pdb}: named by {os.path.basename(dll)} alone and matching it, with the entry points, "
                             "their source lines and the records', nodes' and tables' types")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
