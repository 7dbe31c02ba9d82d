#!/usr/bin/env python3
"""Runs the brindle viewer as a user would, in a temporary directory holding a
small "Colors.txt", and checks one group of its behaviour.

usage: viewer_check.py CASE VIEWER_COMMAND...
CASE is one of: usage, library_errors, items, text, json, dot.
Exit status: 0 passed, 1 failed, 77 skipped (with the reason printed)."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SKIP = 77

# Names the library can draw, with quotes, a backslash, markup, a tab,
# multi-byte UTF-8 and a byte that is not UTF-8, and three names sharing the
# initials A and B so that one item chain holds three items.
DRAWABLE = [
    b"Amber Blue", b"Amber Brown", b"Ash Bronze", b"Amber Dusk", b"Cobalt Blue",
    b'Quote R"ed', b"Back S\\lash", b"Markup T&<x>", "Caf\u00e9 Cr\u00e8me".encode(),
    b"Latin Gr\xe9y", b"Tab\tX Zinc", b"Xenon Yellow", b"Zinc Amber",
]
# Lines the library skips when it draws identifiers.
NOT_DRAWABLE = [b"lower case", b"Three Word Name", b"Single", b"", b"Amber  Double"]
COLORS = b"\n".join(DRAWABLE[:6] + NOT_DRAWABLE + DRAWABLE[6:]) + b"\n"

FIRST_FORMS = {1: "GroupNode", 2: "TableNode", 3: "LetterTable", 4: "DoubleGroupNode", 5: "DoubleTableNode"}
ABBREVIATIONS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Viewer:
    def __init__(self, command, directory):
        self.command = command
        self.directory = directory

    def run(self, *arguments):
        result = subprocess.run(self.command + list(arguments), cwd=self.directory,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        return result.returncode, result.stdout, result.stderr

    def output(self, *arguments):
        status, out, err = self.run(*arguments)
        check(status == 0, f"brindle {' '.join(arguments)}: exit {status}, stderr {err!r}, stdout {out[:200]!r}")
        check(err == b"", f"brindle {' '.join(arguments)}: unexpected stderr {err!r}")
        return out


def initials(name):
    first, second = name.split(b" ", 1)
    return chr(first[0]), chr(second[0])


# --- usage and exit statuses ---------------------------------------------

BAD_USAGE = [
    [], ["bogus"], ["item"], ["struct"], ["item", ""], ["item", "x"], ["item", "1x"], ["item", " 1"],
    ["item", "+1"], ["item", "0x1"], ["item", "1.0"], ["item", "2147483648"], ["item", "-2147483649"],
    ["item", "99999999999999999999"], ["item", "1", "Amber Blue", "extra"],
    ["struct", "1", "1"], ["struct", "1", "1", "1", "1"], ["struct", "1", "1", "1e1"],
    ["struct", "0", "1", "1"], ["struct", "6", "1", "1"], ["struct", "-1", "1", "1"],
    ["struct", "1", "1", "1", "--format"], ["struct", "1", "1", "1", "--format", "svg"],
    ["struct", "1", "1", "1", "--format=svg"], ["struct", "1", "1", "1", "--format", "dot", "--format", "json"],
    ["struct", "1", "1", "1", "--colour"],
]

# Numbers in int's range that the library itself rejects: it prints why.
LIBRARY_REJECTS = [
    (["item", "11"], "Illegal item type"),
    (["item", "0"], "Illegal item type"),
    (["item", "-1"], "Illegal item type"),
    (["item", "2147483647"], "Illegal item type"),
    (["item", "-2147483648"], "Illegal item type"),
    (["item", "1", "amber blue"], "Illegal item ID"),
    (["item", "1", "Amber  Blue"], "Illegal item ID"),
    (["item", "11", "amber blue"], "Illegal item ID"),
    (["struct", "1", "11", "5"], "Illegal item type"),
    (["struct", "2", "0", "5"], "Illegal item type"),
    (["struct", "2", "3", "0"], "Illegal nuber of items, must be in range 1...100"),
    (["struct", "5", "3", "101"], "Illegal nuber of items, must be in range 1...100"),
    (["struct", "3", "3", "-2147483648", "--format", "json"], "Illegal nuber of items, must be in range 1...100"),
    (["struct", "4", "1", str(len(DRAWABLE) + 1)],
     'Too few different names in "Colors.txt" for this number of items'),
]


def case_usage(viewer):
    for arguments in BAD_USAGE:
        status, out, err = viewer.run(*arguments)
        check(status == 2, f"{arguments}: exit {status}, expected 2 (bad usage)")
        check(out == b"", f"{arguments}: printed {out!r} on standard output")
        check(b"usage: brindle item TYPE" in err and b"brindle struct KIND" in err,
              f"{arguments}: no usage text on standard error: {err!r}")
    for arguments in (["--help"], ["struct", "-h"]):
        status, out, err = viewer.run(*arguments)
        check(status == 0 and out.startswith(b"usage: brindle") and err == b"",
              f"{arguments}: exit {status}, stdout {out!r}, stderr {err!r}")


def case_library_errors(viewer):
    for arguments, message in LIBRARY_REJECTS:
        status, out, err = viewer.run(*arguments)
        check(status == 1, f"{arguments}: exit {status}, expected 1")
        check(out == (message + "\n").encode(), f"{arguments}: printed {out!r}, expected the library's {message!r}")
        check(err == b"", f"{arguments}: unexpected stderr {err!r}")

    # Without "Colors.txt" the library cannot start.
    with tempfile.TemporaryDirectory() as empty:
        status, out, err = Viewer(viewer.command, empty).run("struct", "1", "1", "1")
        check(status == 1 and out == b'Unable to open file "Colors.txt"\n',
              f"without Colors.txt: exit {status}, stdout {out!r}")


# --- text ------------------------------------------------------------------

def unquote(text):
    """Reads a text written by the viewer in double quotes back into bytes."""
    check(text.startswith('"') and text.endswith('"'), f"not a quoted text: {text}")
    out, k, body = bytearray(), 0, text[1:-1]
    while k < len(body):
        c = body[k]
        if c != "\\":
            out += c.encode()
            k += 1
            continue
        code = body[k + 1]
        if code == "x":
            out.append(int(body[k + 2:k + 4], 16))
            k += 4
        else:
            out += {"\"": b'"', "\\": b"\\", "t": b"\t", "n": b"\n", "r": b"\r"}[code]
            k += 2
    return bytes(out)


QUOTED = r'"(?:[^"\\]|\\.)*"'
ITEM_FORMS = {
    1: rf'Clock -> "\d\d:\d\d:\d\d"',
    2: r"Clock -> ClockTime \{ Hour \d+, Min \d+, Sec \d+ \}",
    3: r"Clock ClockTime \{ Hour \d+, Min \d+, Sec \d+ \}",
    4: r'Calendar -> "\d\d-\d\d-2019"',
    5: r"Calendar -> NumDate \{ Day \d+, Month \d+, Year 2019 \}",
    6: r"Calendar NumDate \{ Day \d+, Month \d+, Year 2019 \}",
    7: rf'Calendar -> AbbrDate \{{ Day \d+, Month "({"|".join(ABBREVIATIONS)})", Year 2019 \}}',
    8: rf'Calendar AbbrDate \{{ Day \d+, Month "({"|".join(ABBREVIATIONS)})", Year 2019 \}}',
    9: rf'Calendar -> NameDate \{{ Day \d+, Month -> "({"|".join(MONTHS)})", Year 2019 \}}',
    10: rf'Calendar NameDate \{{ Day \d+, Month -> "({"|".join(MONTHS)})", Year 2019 \}}',
}


def item_line(item_type):
    return re.compile(rf"Item{item_type} \{{ Id ({QUOTED}), Code (\d+), {ITEM_FORMS[item_type]} \}}")


def case_items(viewer):
    for item_type in range(1, 11):
        line = viewer.output("item", str(item_type), "Amber Blue").decode()
        match = item_line(item_type).fullmatch(line.rstrip("\n"))
        check(match, f"item {item_type}: {line!r} is not in the record's form")
        check(unquote(match.group(1)) == b"Amber Blue", f"item {item_type}: the client's ID was not kept: {line!r}")
        drawn = viewer.output("item", str(item_type)).decode()
        check(item_line(item_type).fullmatch(drawn.rstrip("\n")), f"item {item_type} drawn: {drawn!r}")
        record = json.loads(viewer.output("item", str(item_type), "--format", "json"))
        check_item_json(record, item_type)
        check(record["Id"].encode() in DRAWABLE, f"item {item_type}: drawn Id {record['Id']!r} is not in the list")


def case_text(viewer):
    count = len(DRAWABLE)
    for kind in range(1, 6):
        for item_type in (1, 9, 10):
            text = viewer.output("struct", str(kind), str(item_type), str(count)).decode("utf-8")
            lines = text.splitlines()
            check(lines[0].startswith(f"Structure {kind} of {count} Item{item_type} "), f"header {lines[0]!r}")
            first_form = FIRST_FORMS[kind] + (" slot" if kind == 3 else "")
            second_form = "ItemTable slot" if kind in (2, 5) else "LetterNode"
            first_line = re.compile(rf"{first_form} ([A-Z])(, Prior (null|[A-Z]))?")
            second_line = re.compile(rf"  {second_form} ([A-Z])")
            item = item_line(item_type)
            ids, firsts, seconds, first, second, chains = [], [], [], None, None, {}
            for line in lines[1:]:
                if (match := first_line.fullmatch(line)):
                    check((match.group(2) is not None) == (kind in (4, 5)), f"kind {kind}: Prior shown wrongly: {line}")
                    if match.group(3):
                        expected = firsts[-1] if firsts else "null"
                        check(match.group(3) == expected, f"kind {kind}: {line} after {firsts}")
                    first, second = match.group(1), None
                    firsts.append(first)
                    seconds = []
                elif (match := second_line.fullmatch(line)):
                    check(first is not None, f"second level outside the first: {line}")
                    second = match.group(1)
                    check(not seconds or seconds[-1] < second, f"second level not ascending at {line}")
                    seconds.append(second)
                elif (match := item.fullmatch(line[4:])) and line.startswith("    "):
                    check(second is not None, f"item outside a second level: {line}")
                    name = unquote(match.group(1))
                    check(initials(name) == (first, second), f"{name!r} filed under {first}, {second}")
                    ids.append(name)
                    chains.setdefault((first, second), []).append(name)
                else:
                    raise Failure(f"kind {kind}, type {item_type}: unexpected line {line!r}")
            check(firsts == sorted(set(firsts)), f"first level not ascending: {firsts}")
            check(sorted(ids) == sorted(DRAWABLE), f"kind {kind}: items {ids} are not the whole list")
            check(len(chains[("A", "B")]) == 3, f"kind {kind}: the chain A B holds {chains[('A', 'B')]}")


# --- json ------------------------------------------------------------------

def check_item_json(record, item_type):
    check(record["record"] == f"Item{item_type}", f"record {record}")
    check(isinstance(record["Id"], str) and isinstance(record["Code"], int) and 0 <= record["Code"] < 2**32,
          f"Id or Code of {record}")
    name = "Clock" if item_type <= 3 else "Calendar"
    value = record[name]
    if item_type == 1:
        check(re.fullmatch(r"\d\d:\d\d:\d\d", value), f"Clock {value!r}")
    elif item_type == 4:
        check(re.fullmatch(r"\d\d-\d\d-2019", value), f"Calendar {value!r}")
    else:
        sub = {2: "ClockTime", 3: "ClockTime", 5: "NumDate", 6: "NumDate", 7: "AbbrDate", 8: "AbbrDate",
               9: "NameDate", 10: "NameDate"}[item_type]
        check(value["record"] == sub and value["owned"] == (item_type in (2, 5, 7, 9)), f"{name} {value}")
        if sub == "ClockTime":
            check(0 <= value["Hour"] <= 23 and 0 <= value["Min"] <= 59 and 0 <= value["Sec"] <= 59, f"{value}")
        else:
            check(1 <= value["Day"] <= 31 and value["Year"] == 2019, f"{value}")
            months = {"NumDate": range(1, 13), "AbbrDate": ABBREVIATIONS, "NameDate": MONTHS}[sub]
            check(value["Month"] in months, f"Month of {value}")
    check(len(record) == 4, f"{record} has other fields")


def as_json_text(name):
    return name.decode("utf-8", errors="replace")


def case_json(viewer):
    count = len(DRAWABLE)
    expected_ids = sorted(as_json_text(name) for name in DRAWABLE)
    for kind in range(1, 6):
        for item_type in range(1, 11):
            where = f"struct {kind} {item_type}"
            data = json.loads(viewer.output("struct", str(kind), str(item_type), str(count), "--format", "json"))
            check((data["kind"], data["itemType"], data["itemCount"], data["root"]) ==
                  (kind, item_type, count, FIRST_FORMS[kind]), f"{where}: header {data}")
            below_key = "slots" if kind in (2, 5) else "letters"
            ids, letters = [], [entry["Letter"] for entry in data["first"]]
            check(letters == sorted(set(letters)), f"{where}: first level {letters}")
            for position, first in enumerate(data["first"]):
                if kind == 3:
                    check(first["slot"] == ord(first["Letter"]) - ord("A"), f"{where}: slot {first}")
                else:
                    check(first["node"] == FIRST_FORMS[kind], f"{where}: node {first}")
                if kind in (4, 5):
                    check(first["Prior"] == (letters[position - 1] if position else None), f"{where}: Prior")
                else:
                    check("Prior" not in first, f"{where}: Prior in a singly linked kind")
                seconds = [entry["Letter"] for entry in first[below_key]]
                check(seconds and seconds == sorted(set(seconds)), f"{where}: second level {seconds}")
                for second in first[below_key]:
                    check(second["items"], f"{where}: empty chain")
                    for record in second["items"]:
                        check_item_json(record, item_type)
                        name = record["Id"]
                        check((name[0], name.split(" ", 1)[1][0]) == (first["Letter"], second["Letter"]),
                              f"{where}: {name!r} filed under {first['Letter']}, {second['Letter']}")
                        ids.append(name)
            check(sorted(ids) == expected_ids, f"{where}: items {ids}")


# --- dot -------------------------------------------------------------------

def case_dot(viewer):
    dot = shutil.which("dot")
    if dot is None:
        print("Graphviz's dot is not installed: the rendering of the dot output is not checked")
        return SKIP
    # In a label, control characters become U+FFFD like bytes that are not UTF-8.
    expected_ids = {re.sub(r"[\x00-\x1f]", "\ufffd", as_json_text(name)) for name in DRAWABLE}
    for kind in range(1, 6):
        graph = viewer.output("struct", str(kind), "9", str(len(DRAWABLE)), "--format", "dot")
        rendered = subprocess.run([dot, "-Tsvg"], input=graph, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  timeout=60)
        check(rendered.returncode == 0 and rendered.stderr == b"",
              f"kind {kind}: dot failed ({rendered.returncode}): {rendered.stderr!r}")
        svg = ElementTree.fromstring(rendered.stdout)
        texts = [element.text for element in svg.iter() if element.tag.endswith("}text") and element.text]
        check(expected_ids <= set(texts), f"kind {kind}: items missing from the picture: {expected_ids - set(texts)}")
        check(texts.count("Item9") == len(DRAWABLE), f"kind {kind}: {texts.count('Item9')} items drawn")
        if kind in (4, 5):
            check(b'"Next / Prior"' in graph, f"kind {kind}: no Prior links drawn")
    rendered = subprocess.run([dot, "-Tsvg"], input=viewer.output("item", "10", "--format", "dot"),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    check(rendered.returncode == 0 and b"Item10" in rendered.stdout, "an item's graph does not render")


CASES = {"usage": case_usage, "library_errors": case_library_errors, "items": case_items, "text": case_text,
         "json": case_json, "dot": case_dot}


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    # An emulator, if any, comes before the viewer.
    command = sys.argv[2:-1] + [os.path.abspath(sys.argv[-1])]
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "Colors.txt"), "wb") as colors:
            colors.write(COLORS)
        try:
            return CASES[sys.argv[1]](Viewer(command, directory)) or 0
        except Failure as failure:
            print(f"FAILED: {failure}")
            return 1


if __name__ == "__main__":
    sys.exit(main())
