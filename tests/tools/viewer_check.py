#!/usr/bin/env python3
"""Runs the brindle viewer as a user would, in a temporary directory holding a
small "Colors.txt", and checks one group of its behaviour.

usage: viewer_check.py CASE VIEWER_COMMAND...
CASE is one of: usage, library_errors, items, text, json, dot, replay,
colors, colors_limits, colors_file, leftovers, clock.
BRINDLE_FAKE_CLOCK, for clock, is the library preloaded to set the clock.
BRINDLE_EXPECTED_VERSION, when set, is the version --version must print.
Exit status: 0 passed, 1 failed, 77 skipped (with the reason printed)."""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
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

ABBREVIATIONS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# Generous: a busy machine, or a sanitizer, slows every run down; only a hang
# should ever reach it.
RUN_TIMEOUT = 300


class Viewer:
    def __init__(self, command, directory, environment=None):
        self.command = command
        self.directory = directory
        self.environment = environment

    def run(self, *arguments):
        result = subprocess.run(self.command + list(arguments), cwd=self.directory, env=self.environment,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=RUN_TIMEOUT)
        return result.returncode, result.stdout, result.stderr

    def output(self, *arguments):
        status, out, err = self.run(*arguments)
        check(status == 0, f"brindle {' '.join(arguments)}: exit {status}, stderr {err!r}, stdout {out[:200]!r}")
        check(err == b"", f"brindle {' '.join(arguments)}: unexpected stderr {err!r}")
        return out


class Kind:
    def __init__(self, number, root, first, second):
        self.number = number
        self.root = root                        # GroupNode ... LetterTable
        self.table_root = first == "of 26 slots"  # the root is a LetterTable
        self.prior = "(with Prior links)" in first
        self.slots = second == "ItemTables of 26 slots"


class ItemType:
    def __init__(self, number, record, field, owned, form):
        self.number = number
        self.record = record  # Item1 ...
        self.field = field    # Clock or Calendar
        self.owned = owned    # through a pointer, not held in place
        self.form = form      # "text" or the sub-record's name


class Description:
    """The structure kinds, item types and item counts as the viewer's --help
    lists them: its tables are made from the library's own description, so
    every loop here covers every kind and type there is."""

    def __init__(self, help_text):
        kinds = re.findall(r"^  (\d+) +(\w+) (.*?) / (LetterNode chains|ItemTables of 26 slots)$", help_text, re.M)
        self.kinds = {int(n): Kind(int(n), root, first, second) for n, root, first, second in kinds}
        types = re.findall(r'^  (\d+) +(Item\d+) +(Clock|Calendar)( -> | )("[^"]*" text|\w+)', help_text, re.M)
        self.types = {int(n): ItemType(int(n), record, field, arrow == " -> ", "text" if form.endswith(" text") else form)
                      for n, record, field, arrow, form in types}
        counts = re.search(r"COUNT \((\d+) to (\d+)\)", help_text)
        check(self.kinds and self.types and counts, f"--help has no tables of kinds and types:\n{help_text}")
        self.min_count, self.max_count = int(counts.group(1)), int(counts.group(2))
        for numbers, what in ((self.kinds, "KIND"), (self.types, "TYPE")):
            check(sorted(numbers) == list(range(min(numbers), min(numbers) + len(numbers))),
                  f"--help's {what} numbers {sorted(numbers)} are not one run")
        for number, item_type in self.types.items():
            check(item_type.record == f"Item{number}", f"--help's TYPE {number} is {item_type.record}")


DESCRIPTION = None


def describe(viewer):
    global DESCRIPTION
    if DESCRIPTION is None:
        DESCRIPTION = Description(viewer.output("--help").decode())
    return DESCRIPTION


def initials(name):
    first, second = name.split(b" ", 1)
    return chr(first[0]), chr(second[0])


# --- usage and exit statuses ---------------------------------------------

BAD_USAGE = [
    [], ["bogus"], ["item"], ["struct"], ["item", ""], ["item", "x"], ["item", "1x"], ["item", " 1"],
    ["item", "+1"], ["item", "0x1"], ["item", "1.0"], ["item", "2147483648"], ["item", "-2147483649"],
    ["item", "99999999999999999999"], ["item", "1", "Amber Blue", "extra"],
    ["struct", "1", "1"], ["struct", "1", "1", "1", "1"], ["struct", "1", "1", "1e1"],
    ["struct", "-1", "1", "1"],
    ["struct", "1", "1", "1", "--format"], ["struct", "1", "1", "1", "--format", "svg"],
    ["struct", "1", "1", "1", "--format=svg"], ["struct", "1", "1", "1", "--format", "dot", "--format", "json"],
    ["struct", "1", "1", "1", "--colour"], ["struct", "1", "1", "1", "-x"], ["item", "1", "--colors"],
    ["colors", "a", "b"], ["colors", "a", "--colors", "b"], ["colors", "--format", "json"],
    ["item", "1", "--no-build"], ["struct", "1", "1", "1", "--no-build"],
    ["replay"], ["replay", "a", "b"], ["replay", "a", "--colors", "b"], ["replay", "a", "--no-build"],
]

# Bad usage that names what is wrong.
USAGE_MESSAGES = [
    (["item", "2147483648"], b"TYPE 2147483648 is out of range"),
    (["item", "-2147483649"], b"TYPE -2147483649 is out of range"),
    (["struct", "1", "1", "99999999999999999999"], b"COUNT 99999999999999999999 is out of range"),
    (["item", "1x"], b'TYPE must be a whole number, not "1x"'),
    (["struct", "1", "1", "1", "-x"], b"unknown option -x"),
    (["item", "1", "--colour=x"], b"unknown option --colour=x"),
]

# Numbers in int's range that the library itself rejects: it prints why.
def library_rejects(d):
    past_type, before_type = str(max(d.types) + 1), str(min(d.types) - 1)
    past_count, before_count = str(d.max_count + 1), str(d.min_count - 1)
    return [
    (["item", past_type], "Illegal item type"),
    (["item", before_type], "Illegal item type"),
    (["item", "-1"], "Illegal item type"),
    (["item", "2147483647"], "Illegal item type"),
    (["item", "-2147483648"], "Illegal item type"),
    (["item", "1", "amber blue"], "Illegal item ID"),
    (["item", "1", "Amber  Blue"], "Illegal item ID"),
    (["item", past_type, "amber blue"], "Illegal item ID"),
    (["item", "1", "--", "-Amber Blue"], "Illegal item ID"),
    (["struct", "1", past_type, "5"], "Illegal item type"),
    (["struct", "2", before_type, "5"], "Illegal item type"),
    (["struct", "2", "3", before_count], "Illegal nuber of items, must be in range 1...100"),
    (["struct", "5", "3", past_count], "Illegal nuber of items, must be in range 1...100"),
    (["struct", "3", "3", "-2147483648", "--format", "json"], "Illegal nuber of items, must be in range 1...100"),
    (["struct", "4", "1", str(len(DRAWABLE) + 1)],
     'Too few different names in "Colors.txt" for this number of items'),
    ]


HELP_POINTER = b"brindle: see brindle --help for the commands, options and exit statuses\n"


def case_usage(viewer):
    # One line saying what is wrong, and where to read more: no help text.
    d = describe(viewer)
    kinds_outside = [["struct", str(min(d.kinds) - 1), "1", "1"], ["struct", str(max(d.kinds) + 1), "1", "1"]]
    for arguments in BAD_USAGE + kinds_outside:
        status, out, err = viewer.run(*arguments)
        check(status == 2, f"{arguments}: exit {status}, expected 2 (bad usage)")
        check(out == b"", f"{arguments}: printed {out!r} on standard output")
        lines = err.splitlines(keepends=True)
        check(len(lines) == 2 and lines[0].startswith(b"brindle: ") and lines[1] == HELP_POINTER,
              f"{arguments}: not one line and a pointer to --help on standard error: {err!r}")
    for arguments, message in USAGE_MESSAGES:
        status, out, err = viewer.run(*arguments)
        check(status == 2 and err.startswith(b"brindle: " + message), f"{arguments}: exit {status}, stderr {err!r}")
    for arguments in (["--help"], ["struct", "-h"]):
        status, out, err = viewer.run(*arguments)
        check(status == 0 and out.startswith(b"usage: brindle") and err == b"",
              f"{arguments}: exit {status}, stdout {out!r}, stderr {err!r}")
    # The help names every structure kind's root and every record, every
    # form of every option and every exit status.
    help_text = viewer.output("--help").decode()
    for arguments in kinds_outside:
        status, out, err = viewer.run(*arguments)
        expected = f"brindle: KIND must be {min(d.kinds)} to {max(d.kinds)}\n".encode()
        check(err.startswith(expected), f"{arguments}: stderr {err!r}")
    for form in ("--format FORMAT, --format=FORMAT", "--colors FILE, --colors=FILE", "-h, --help", "--version",
                 '"--" ends them'):
        check(form in help_text, f"--help does not list {form!r}")
    for status in (0, 1, 2):
        check(re.search(rf"^  {status}  ", help_text, re.M), f"--help does not explain exit status {status}")
    for arguments in (["--format=json", "struct", "1", "3", "2"], ["struct", "1", "3", "2", "--colors=Colors.txt"]):
        status, out, err = viewer.run(*arguments)
        check(status == 0 and err == b"", f"{arguments}: exit {status}, stderr {err!r}")
    version = viewer.output("--version").decode()
    check(re.fullmatch(r"brindle \d+\.\d+\.\d+(~[a-z]+)?\n", version), f"--version printed {version!r}")
    expected = os.environ.get("BRINDLE_EXPECTED_VERSION")
    check(expected is None or version == f"brindle {expected}\n", f"--version printed {version!r}, not {expected}")


def case_library_errors(viewer):
    for arguments, message in library_rejects(describe(viewer)):
        status, out, err = viewer.run(*arguments)
        check(status == 1, f"{arguments}: exit {status}, expected 1")
        check(out == (message + "\n").encode(), f"{arguments}: printed {out!r}, expected the library's {message!r}")
        check(err == b"", f"{arguments}: unexpected stderr {err!r}")

    # Output that cannot be written, the library's failure line or the
    # viewer's own, is said on standard error.
    if os.path.exists("/dev/full"):
        d = describe(viewer)
        for arguments in (["item", str(max(d.types) + 1)], ["struct", "1", "1", str(d.max_count + 1)],
                          ["item", "1"], ["struct", "2", "3", "4"], ["colors"], ["--help"]):
            with open("/dev/full", "wb") as full:
                result = subprocess.run(viewer.command + arguments, cwd=viewer.directory, stdout=full,
                                        stderr=subprocess.PIPE, timeout=RUN_TIMEOUT)
            check(result.returncode == 1 and result.stderr.endswith(b"brindle: cannot write the output\n"),
                  f"{arguments} >/dev/full: exit {result.returncode}, stderr {result.stderr!r}")

    # Without "Colors.txt" anywhere the library cannot start.
    with tempfile.TemporaryDirectory() as alone, tempfile.TemporaryDirectory() as empty:
        status, out, err = Viewer(lone_viewer(viewer, alone), empty).run("struct", "1", "1", "1")
        check(status == 1 and out == b'Unable to open file "Colors.txt"\n' and err == b"",
              f"without Colors.txt: exit {status}, stdout {out!r}, stderr {err!r}")


def lone_viewer(viewer, directory, colors=None):
    """A copy of the viewer in a directory of its own, with colors beside it
    as Colors.txt when given."""
    copy = os.path.join(directory, "brindle")
    shutil.copy2(viewer.command[-1], copy)
    if colors is not None:
        with open(os.path.join(directory, "Colors.txt"), "wb") as beside:
            beside.write(colors)
    return viewer.command[:-1] + [copy]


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
# The third field's value in the text form, by what carries it.
VALUE_FORMS = {
    ("Clock", "text"): r'"\d\d:\d\d:\d\d"',
    ("Calendar", "text"): r'"\d\d-\d\d-2019"',
    ("Clock", "ClockTime"): r"ClockTime \{ Hour \d+, Min \d+, Sec \d+ \}",
    ("Calendar", "NumDate"): r"NumDate \{ Day \d+, Month \d+, Year 2019 \}",
    ("Calendar", "AbbrDate"): rf'AbbrDate \{{ Day \d+, Month "({"|".join(ABBREVIATIONS)})", Year 2019 \}}',
    ("Calendar", "NameDate"): rf'NameDate \{{ Day \d+, Month -> "({"|".join(MONTHS)})", Year 2019 \}}',
}


def item_line(item_type):
    described = DESCRIPTION.types[item_type]
    form = VALUE_FORMS[(described.field, described.form)]
    third = f"{described.field}{' -> ' if described.owned else ' '}{form}"
    return re.compile(rf"Item{item_type} \{{ Id ({QUOTED}), Code (\d+), {third} \}}")


def case_items(viewer):
    for item_type in describe(viewer).types:
        line = viewer.output("item", str(item_type), "Amber Blue").decode()
        match = item_line(item_type).fullmatch(line.rstrip("\n"))
        check(match, f"item {item_type}: {line!r} is not in the record's form")
        check(unquote(match.group(1)) == b"Amber Blue", f"item {item_type}: the client's ID was not kept: {line!r}")
        drawn = viewer.output("item", str(item_type)).decode()
        check(item_line(item_type).fullmatch(drawn.rstrip("\n")), f"item {item_type} drawn: {drawn!r}")
        text = viewer.output("item", str(item_type), "--format", "json").decode()
        record = json.loads(text)
        check_item_json(record, item_type)
        lines = text.splitlines()
        check(lines[0] == "{" and lines[-1] == "}" and len(lines) == 6 and
              all(line.startswith('  "') and not line.startswith("   ") for line in lines[1:-1]),
              f"item {item_type} --format json is not a field a line, indented by two: {text!r}")
        check(record["Id"].encode() in DRAWABLE, f"item {item_type}: drawn Id {record['Id']!r} is not in the list")


def case_text(viewer):
    count = len(DRAWABLE)
    d = describe(viewer)
    # The first and the last type, and one whose sub-record owns its month text.
    shown_types = sorted({min(d.types), max(d.types)} |
                         {next(n for n, t in d.types.items() if t.form == "NameDate" and t.owned)})
    for kind, described in d.kinds.items():
        for item_type in shown_types:
            text = viewer.output("struct", str(kind), str(item_type), str(count)).decode("utf-8")
            lines = text.splitlines()
            check(lines[0].startswith(f"Structure {kind} of {count} Item{item_type} "), f"header {lines[0]!r}")
            first_form = described.root + (" slot" if described.table_root else "")
            second_form = "ItemTable slot" if described.slots else "LetterNode"
            first_line = re.compile(rf"{first_form} ([A-Z])(, Prior (null|[A-Z]))?")
            second_line = re.compile(rf"  {second_form} ([A-Z])")
            item = item_line(item_type)
            ids, firsts, seconds, first, second, chains = [], [], [], None, None, {}
            for line in lines[1:]:
                if (match := first_line.fullmatch(line)):
                    check((match.group(2) is not None) == described.prior, f"kind {kind}: Prior shown wrongly: {line}")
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
    described = DESCRIPTION.types[item_type]
    check(record["record"] == f"Item{item_type}", f"record {record}")
    check(isinstance(record["Id"], str) and isinstance(record["Code"], int) and 0 <= record["Code"] < 2**32,
          f"Id or Code of {record}")
    name = described.field
    value = record[name]
    sub = described.form
    if sub == "text":
        check(re.fullmatch(VALUE_FORMS[(name, "text")][1:-1], value), f"{name} {value!r}")
    else:
        check(value["record"] == sub and value["owned"] == described.owned, f"{name} {value}")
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
    d = describe(viewer)
    for kind, described in d.kinds.items():
        for item_type in d.types:
            where = f"struct {kind} {item_type}"
            data = json.loads(viewer.output("struct", str(kind), str(item_type), str(count), "--format", "json"))
            check((data["kind"], data["itemType"], data["itemCount"], data["root"]) ==
                  (kind, item_type, count, described.root), f"{where}: header {data}")
            below_key = "slots" if described.slots else "letters"
            ids, letters = [], [entry["Letter"] for entry in data["first"]]
            check(letters == sorted(set(letters)), f"{where}: first level {letters}")
            for position, first in enumerate(data["first"]):
                if described.table_root:
                    check(first["slot"] == ord(first["Letter"]) - ord("A"), f"{where}: slot {first}")
                else:
                    check(first["node"] == described.root, f"{where}: node {first}")
                if described.prior:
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


# --- replay ----------------------------------------------------------------

def case_replay(viewer):
    """What the viewer saved with --format json, replayed: the same JSON byte
    for byte, and the structure or item in the other formats; a file that is
    not a saved structure or item is refused saying where."""
    d = describe(viewer)
    count = len(DRAWABLE)
    saved = os.path.join(viewer.directory, "saved.json")
    for kind in d.kinds:
        for item_type in d.types:
            where = f"struct {kind} {item_type}"
            text = viewer.output("struct", str(kind), str(item_type), str(count), "--format", "json")
            with open(saved, "wb") as file:
                file.write(text)
            check(viewer.output("replay", saved, "--format", "json") == text, f"{where}: replayed JSON differs")
            if item_type != kind * 2:
                continue
            lines = viewer.output("replay", saved).decode("utf-8", errors="replace").splitlines()
            check(lines[0].startswith(f"Structure {kind} of {count} Item{item_type} ("), f"{where}: {lines[0]!r}")
            check(sum(line.startswith(f"    Item{item_type} {{ Id ") for line in lines) == count,
                  f"{where}: not {count} item lines in {lines}")
            dot = viewer.output("replay", saved, "--format", "dot").decode("utf-8", errors="replace")
            check(dot.startswith("digraph") and f'"GetStruct{kind}({item_type}, {count}) replayed"' in dot,
                  f"{where}: dot {dot[:200]!r}")
    for item_type in d.types:
        text = viewer.output("item", str(item_type), "--format", "json")
        with open(saved, "wb") as file:
            file.write(text)
        check(viewer.output("replay", saved, "--format", "json") == text, f"item {item_type}: replayed JSON differs")
        check(viewer.output("replay", saved).startswith(f"Item{item_type} {{ Id ".encode()), f"item {item_type}")

    good = viewer.output("struct", "4", "9", "3", "--format", "json")
    broken = os.path.join(viewer.directory, "broken.json")
    for changed, message in ((good.replace(b'"Year": 2019', b'"Year": 2018', 1),
                              rb"line 9, field first\[0\]\.letters\[0\]\.items\[0\]\.Calendar\.Year: 2018 is not 2019"),
                             (good[:-10], rb"line \d+, field [^:]+: the text is cut short"),
                             (b"", rb"line 1: not JSON: the text is empty")):
        with open(broken, "wb") as file:
            file.write(changed)
        status, out, err = viewer.run("replay", broken)
        check(status == 1 and out == b"", f"a broken file: exit {status}, stdout {out!r}")
        check(re.fullmatch(rb'brindle: "' + re.escape(broken.encode()) + rb'" is not a saved structure or item: ' +
                           message + rb".*\n", err), f"a broken file: stderr {err!r}")
    for missing in (os.path.join(viewer.directory, "missing.json"), viewer.directory):
        status, out, err = viewer.run("replay", missing)
        check(status == 1 and out == b"" and err.startswith(b"brindle: cannot read "),
              f"replay {missing}: exit {status}, stderr {err!r}")


# --- dot -------------------------------------------------------------------

def case_dot(viewer):
    dot = shutil.which("dot")
    if dot is None:
        print("Graphviz's dot is not installed: the rendering of the dot output is not checked")
        return SKIP
    # In a label, control characters become U+FFFD like bytes that are not UTF-8.
    expected_ids = {re.sub(r"[\x00-\x1f]", "\ufffd", as_json_text(name)) for name in DRAWABLE}
    for kind, described in describe(viewer).kinds.items():
        graph = viewer.output("struct", str(kind), "9", str(len(DRAWABLE)), "--format", "dot")
        rendered = subprocess.run([dot, "-Tsvg"], input=graph, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  timeout=RUN_TIMEOUT)
        check(rendered.returncode == 0 and rendered.stderr == b"",
              f"kind {kind}: dot failed ({rendered.returncode}): {rendered.stderr!r}")
        svg = ElementTree.fromstring(rendered.stdout)
        texts = [element.text for element in svg.iter() if element.tag.endswith("}text") and element.text]
        check(expected_ids <= set(texts), f"kind {kind}: items missing from the picture: {expected_ids - set(texts)}")
        check(texts.count("Item9") == len(DRAWABLE), f"kind {kind}: {texts.count('Item9')} items drawn")
        if described.prior:
            check(b'"Next / Prior"' in graph, f"kind {kind}: no Prior links drawn")
    rendered = subprocess.run([dot, "-Tsvg"], input=viewer.output("item", "10", "--format", "dot"),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=RUN_TIMEOUT)
    check(rendered.returncode == 0 and b"Item10" in rendered.stdout, "an item's graph does not render")


# --- colors ----------------------------------------------------------------

# One line each: the line, the name the library keeps of it, and what the
# check says of it (None: drawable as it stands).
LONG = b"X" * 1100
LINES = [
    (b"Amber Blue", b"Amber Blue", None),
    (b" Amber Blue", b" Amber Blue", "a leading space"),
    (b"Amber Blue ", b"Amber Blue ", "a trailing space"),
    (b"Amber  Blue", b"Amber  Blue", "a doubled space"),
    (b"Amber\tBlue", b"Amber\tBlue", "a tab"),
    (b"Amber\x0bBlue", b"Amber\x0bBlue", "a control character (0B)"),
    (b"Amber\xc2\xa0Blue", b"Amber\xc2\xa0Blue", "a no-break space (UTF-8 C2 A0)"),
    (b"Amber\xa0Blue", b"Amber\xa0Blue", "a no-break space (Latin-1 A0)"),
    (b"\xef\xbb\xbfAmber Blue", b"\xef\xbb\xbfAmber Blue", "a byte-order mark (EF BB BF) at the start of the line"),
    (b"amber Blue", b"amber Blue", "the first word does not start with a capital"),
    (b"Amber blue", b"Amber blue", "the second word does not start with a capital"),
    (b"Amber", b"Amber", "not two words"),
    (b"Amber Blue Green", b"Amber Blue Green", "not two words"),
    (b"Long" + LONG + b" Tail", (b"Long" + LONG)[:1023], "over 1023 characters"),
    (b"\x00Amber Blue", b"", "a NUL byte at the start"),
    (b"", b"", "empty"),
    # Drawable, some of them not quite as they read.
    (b"Long " + LONG, (b"Long " + LONG)[:1023], None),
    (b"Nul Red\x00 and more", b"Nul Red", None),
    (b"Crlf Teal\r", b"Crlf Teal", None),
    (b"Caf\xc3\xa0 Rose", b"Caf\xc3\xa0 Rose", None),  # its A0 is part of a letter
    (b"Tab\tX Zinc", b"Tab\tX Zinc", None),
    (b"Amber Blue", b"Amber Blue", None),
    # At the limit: a CR LF line end of a line of 1023 characters, and a line
    # of 1024 whose last character is the second word's initial.
    (b"Edge " + LONG[:1018] + b"\r", b"Edge " + LONG[:1018], None),
    (b"Cut" + LONG[:1019] + b" Y", b"Cut" + LONG[:1019] + b" ", "a trailing space"),
]


def colors_report(viewer, content, *arguments):
    with open(os.path.join(viewer.directory, "list.txt"), "wb") as colors:
        colors.write(content)
    status, out, err = viewer.run("colors", "list.txt", *arguments)
    return status, out.decode("utf-8", errors="replace"), err


def case_colors(viewer):
    status, report, err = colors_report(viewer, b"\n".join(line for line, _, _ in LINES) + b"\n")
    check(status == 0 and err == b"", f"colors: exit {status}, stderr {err!r}")
    drawable = [name for _, name, fault in LINES if fault is None]
    different = sorted(set(drawable))
    summary = f"{len(LINES)} lines (1 empty), {len(drawable)} drawable names, {len(different)} different"
    check(summary in report, f"colors: summary is not {summary!r}:\n{report}")
    check(f"largest structure it fills: {len(different)} items" in report, f"colors: largest structure:\n{report}")
    never = report.split("lines never drawn", 1)[1].split("lines drawn, but", 1)[0]
    for number, (_, _, fault) in enumerate(LINES, 1):
        entry = re.search(rf"^  line {number}: .*$", never, re.M)
        if fault is None or fault == "empty":
            check(entry is None, f"colors: line {number} reported as never drawn: {entry and entry.group(0)}")
        else:
            check(entry and fault in entry.group(0), f"colors: line {number} not reported with {fault!r}:\n{never}")
    for number, note in ((17, "over 1023 characters"), (18, "a NUL byte after 7 characters"), (21, "a tab")):
        check(re.search(rf"^  line {number}: .*{re.escape(note)}", report, re.M), f"colors: no note {note!r}")

    # Without asking the library, the same report but for the largest structure.
    status, skipped, err = colors_report(viewer, b"\n".join(line for line, _, _ in LINES) + b"\n", "--no-build")
    check(status == 0 and err == b"" and "largest structure it fills: not asked (--no-build)\n" in skipped,
          f"colors --no-build: exit {status}, stderr {err!r}:\n{skipped}")
    check(re.sub(r"^largest structure it fills: .*$", "", skipped, flags=re.M) ==
          re.sub(r"^largest structure it fills: .*$", "", report, flags=re.M), f"colors --no-build:\n{skipped}")

    # The library draws exactly these names from the same list.
    status, out, _ = viewer.run("struct", "1", "1", str(len(different)), "--format", "json", "--colors", "list.txt")
    check(status == 0, f"struct of {len(different)} from the list: exit {status}: {out!r}")
    ids = sorted(item["Id"] for first in json.loads(out)["first"] for second in first["letters"]
                 for item in second["items"])
    check(ids == sorted(as_json_text(name) for name in different), f"the library drew {ids}, not {different}")
    status, out, _ = viewer.run("struct", "1", "1", str(len(different) + 1), "--colors", "list.txt")
    check(status == 1 and b"Too few different names" in out, f"struct of {len(different) + 1}: {status} {out!r}")

    # Whole-file faults, and lists with nothing to draw.
    for content, expected_status, says in [
        (b"\xef\xbb\xbfAmber Blue\n", 0, "note: a byte-order mark (EF BB BF) at the start: skipped"),
        ("Amber Blue\nRed Rose\n".encode("utf-16"), 1, "warning: the file starts with a UTF-16 byte-order mark"),
        ("Amber Blue\n".encode("utf-16-be"), 1, "bytes are NUL: it looks like UTF-16"),
        (b"Amber Blue\rRed Rose\r", 1, "warning: the lines end in CR only"),
        (b"", 1, "largest structure it fills: none"),
    ]:
        status, report, err = colors_report(viewer, content)
        check(status == expected_status and says in report, f"colors of {content!r}: exit {status}:\n{report}")
    # The library skips the mark at the start as the check says: its first name is drawn whole.
    colors_report(viewer, b"\xef\xbb\xbfAmber Blue\n")
    status, out, _ = viewer.run("item", "1", "--format", "json", "--colors", "list.txt")
    check(status == 0 and json.loads(out)["Id"] == "Amber Blue", f"after a byte-order mark: {status} {out!r}")
    status, report, err = viewer.run("colors", "missing.txt")
    check(status == 1 and b'cannot read the colour list "missing.txt"' in err, f"colors of a missing list: {status} {err!r}")


def special_files(directory):
    """A directory, a FIFO without a writer and a link to an endless device,
    each with what the viewer calls it."""
    os.mkdir(os.path.join(directory, "folder"))
    os.mkfifo(os.path.join(directory, "fifo"))
    os.symlink("/dev/zero", os.path.join(directory, "zero"))
    return [("folder", "a directory"), ("fifo", "a FIFO"), ("zero", "a character device")]


def case_colors_limits(viewer):
    """Lists of any size in small memory, a list whose few names are drawn far
    more often than the rest, and files that are no list at all."""
    # Only the first lines of each fault are shown, and the rest counted.
    lines = [b"Word%d" % k for k in range(30000)] + [b" Lead Space%d" % k for k in range(12)] + \
            [b"Amber Blue", b"Cobalt Red"] + [b"Tab\tX Zinc%d" % k for k in range(12)]
    status, report, err = colors_report(viewer, b"\n".join(lines) + b"\n")
    check(status == 0 and err == b"", f"colors of a long list: exit {status}, stderr {err!r}")
    shown = [int(number) for number in re.findall(r"^  line (\d+): ", report, re.M)]
    expected = list(range(1, 11)) + list(range(30001, 30011)) + list(range(30015, 30025))
    check(shown == expected, f"colors of a long list shows lines {shown}:\n{report}")
    for says in ("30026 lines (0 empty), 14 drawable names, 14 different", "lines never drawn (30012):",
                 "  29992 more not shown: a leading space (2), not two words split by one space (29992)",
                 "lines drawn, but not quite as they read (12):", "  2 more not shown: a tab (2)"):
        check(says in report, f"colors of a long list does not say {says!r}:\n{report}")

    # 20,000 lines of one name and 99 others: the library gives up before it
    # has drawn all 100 different names, and the check says where.
    others = [b"%c%s Name%c" % (65 + k % 26, b"x" * (k // 26), 65 + k // 26) for k in range(99)]
    status, report, err = colors_report(viewer, b"Same Name\n" * 20000 + b"\n".join(others) + b"\n")
    largest = re.search(r"^largest structure it fills: (\d+) items, though there are 100 different names: "
                        r"the library's build of (\d+) items ends with "
                        r'"Too many duplicate IDs drawn from \\"Colors.txt\\""$', report, re.M)
    check(status == 0 and largest, f"colors of a skewed list: exit {status}:\n{report}")
    count = int(largest.group(1))
    check(count < 100 and int(largest.group(2)) == count + 1, f"colors of a skewed list: {largest.group(0)}")
    check("a few names of this list are" in report, f"colors of a skewed list does not say why:\n{report}")
    # The library agrees: that many items build, one more does not.
    status, out, _ = viewer.run("struct", "2", "3", str(count), "--colors", "list.txt")
    check(status == 0, f"struct of {count} from the skewed list: exit {status}: {out[:200]!r}")
    status, out, _ = viewer.run("struct", "5", "9", str(count + 1), "--colors", "list.txt")
    check(status == 1 and out == b'Too many duplicate IDs drawn from "Colors.txt"\n',
          f"struct of {count + 1} from the skewed list: exit {status}: {out[:200]!r}")

    # What is not a regular file is refused, as the library refuses it, at once.
    for name, kind in special_files(viewer.directory):
        status, out, err = viewer.run("colors", name)
        check(status == 2 and out == b"" and f'the colour list "{name}" is {kind}'.encode() in err,
              f"colors of {kind}: exit {status}, stderr {err!r}")
        status, out, err = viewer.run("struct", "1", "1", "1", "--colors", name)
        check(status == 1 and out == b'Unable to open file "Colors.txt"\n' and
              f'the library\'s "Colors.txt" was the colour list "{name}"'.encode() in err,
              f"struct --colors {kind}: exit {status}, stdout {out!r}, stderr {err!r}")
    with tempfile.TemporaryDirectory() as directory:
        os.mkfifo(os.path.join(directory, "Colors.txt"))
        status, out, err = Viewer(viewer.command, directory).run("item", "1")
        check(status == 1 and out == b'Unable to open file "Colors.txt"\n',
              f"a FIFO as ./Colors.txt: exit {status}, stdout {out!r}")


def case_colors_file(viewer):
    """--colors FILE from any directory, whatever TMPDIR holds, the list
    beside the program, and no trace of any of it left behind."""
    listed = os.path.join(viewer.directory, "Colors.txt")
    with tempfile.TemporaryDirectory() as elsewhere, tempfile.TemporaryDirectory() as scratch:
        other = Viewer(viewer.command, elsewhere, dict(os.environ, TMPDIR=scratch))
        for arguments in (["struct", "2", "4", str(len(DRAWABLE)), "--colors", listed],
                          ["item", "3", f"--colors={os.path.relpath(listed, elsewhere)}"], ["colors", listed]):
            status, out, err = other.run(*arguments)
            check(status == 0 and err == b"" and out, f"{arguments}: {status} {err!r} {out[:100]!r}")
        check(os.listdir(scratch) == [], f"--colors left {os.listdir(scratch)} in the temporary directory")
        check(os.listdir(elsewhere) == [], f"--colors left {os.listdir(elsewhere)} in the current directory")
        status, out, err = other.run("item", "1", "--colors", "no-such-list.txt")
        check(status == 1 and out == b"" and b'there is no colour list "no-such-list.txt"' in err,
              f"a missing list: {status} {err!r}")
        # A failure about the library's "Colors.txt" says which list that was.
        with open(os.path.join(elsewhere, "empty.txt"), "wb"):
            pass
        status, out, err = other.run("struct", "1", "1", "3", "--colors", "empty.txt")
        check(status == 1 and out == b'No two-word name with capital initials in "Colors.txt"\n' and
              err == b'brindle: the library\'s "Colors.txt" was the colour list "empty.txt"\n',
              f"an empty list: exit {status}, stdout {out!r}, stderr {err!r}")
        check(os.listdir(scratch) == [], f"--colors left {os.listdir(scratch)} in the temporary directory")

    # TMPDIR empty, missing, relative or unset: /tmp serves.
    shutil.copyfile(listed, os.path.join(viewer.directory, "list.txt"))
    for tmpdir in ("", "/no/such/directory", "relative", None):
        environment = {name: value for name, value in os.environ.items() if name != "TMPDIR"}
        if tmpdir is not None:
            environment["TMPDIR"] = tmpdir
        status, out, err = Viewer(viewer.command, viewer.directory, environment).run("item", "3", "--colors",
                                                                                      "list.txt")
        check(status == 0 and err == b"" and out.startswith(b"Item3 "), f"TMPDIR={tmpdir!r}: {status} {err!r}")

    # A current directory that is gone matters only to a relative path.
    with tempfile.TemporaryDirectory() as scratch:
        gone = os.path.join(scratch, "gone")
        script = 'cd "$1" && rmdir "$1" && shift && exec "$@"'
        for arguments, expected in ((["item", "3", "--colors", listed], 0), (["colors", listed], 0),
                                    (["item", "3", "--colors", "list.txt"], 1)):
            os.mkdir(gone)
            result = subprocess.run(["sh", "-c", script, "sh", gone] + viewer.command + arguments,
                                    env=dict(os.environ, TMPDIR=scratch), stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, timeout=RUN_TIMEOUT)
            check(result.returncode == expected, f"{arguments} in a deleted directory: exit {result.returncode}, "
                                                 f"stderr {result.stderr!r}")
            if expected == 1:
                check(b'there is no colour list "list.txt"' in result.stderr, f"{arguments}: {result.stderr!r}")
        check(os.listdir(scratch) == [], f"left {os.listdir(scratch)} in the temporary directory")

    # Without ./Colors.txt, the list beside the program, and it says so.
    with tempfile.TemporaryDirectory() as alone, tempfile.TemporaryDirectory() as empty:
        command = lone_viewer(viewer, alone, b"Xenon Yellow\n")
        beside = os.path.join(alone, "Colors.txt")
        note = f'brindle: no Colors.txt in the current directory: using the list beside the program "{beside}"\n'
        status, out, err = Viewer(command, empty).run("item", "1", "--format", "json")
        check(status == 0 and json.loads(out)["Id"] == "Xenon Yellow" and err == note.encode(),
              f"the list beside the program: exit {status}, stdout {out!r}, stderr {err!r}")
        status, out, err = Viewer(command, empty).run("colors")
        check(status == 0 and f'"{beside}": 1 line (0 empty)'.encode() in out and err == note.encode(),
              f"colors of the list beside the program: exit {status}, stdout {out!r}, stderr {err!r}")
        check(os.listdir(empty) == [], f"left {os.listdir(empty)} in the current directory")


def full_pipe():
    """A pipe whose buffer is full, so that the next write to it waits."""
    read_end, write_end = os.pipe()
    os.set_blocking(write_end, False)
    for size in (65536, 1):
        try:
            while True:
                os.write(write_end, b"x" * size)
        except BlockingIOError:
            pass
    os.set_blocking(write_end, True)
    return read_end, write_end


def wait_until(condition, process, what):
    deadline = time.monotonic() + RUN_TIMEOUT
    while not condition():
        check(process.poll() is None, f"the viewer ended ({process.returncode}) before {what}")
        check(time.monotonic() < deadline, f"no {what} within {RUN_TIMEOUT} s")
        time.sleep(0.01)


def case_leftovers(viewer):
    """The temporary directory of --colors goes when a signal ends the viewer
    in its call to the library, and when its output is cut off."""
    shutil.copyfile(os.path.join(viewer.directory, "Colors.txt"), os.path.join(viewer.directory, "list.txt"))
    too_many = str(describe(viewer).max_count + 1)
    with tempfile.TemporaryDirectory() as scratch:
        environment = dict(os.environ, TMPDIR=scratch)
        # The library reports the bad count on a full pipe, so the call waits
        # inside the library, the directory in place, until the signal comes.
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
            name = signal.Signals(number).name
            read_end, write_end = full_pipe()
            process = subprocess.Popen(viewer.command + ["struct", "1", "1", too_many, "--colors", "list.txt"],
                                       cwd=viewer.directory, env=environment, stdout=write_end,
                                       stderr=subprocess.DEVNULL)
            os.close(write_end)
            try:
                wait_until(lambda: os.listdir(scratch), process, "temporary directory")
                process.send_signal(number)
                process.wait(timeout=RUN_TIMEOUT)
            finally:
                if process.poll() is None:
                    process.kill()
                    process.wait()
                os.close(read_end)
            check(process.returncode == -number, f"{name}: exit {process.returncode}, expected the signal")
            check(os.listdir(scratch) == [], f"{name} left {os.listdir(scratch)}")
        # Output into a pipe nobody reads any more: the library's own message
        # during the call, and the viewer's output after it.
        for arguments in (["struct", "1", "1", too_many], ["struct", "5", "9", str(len(DRAWABLE))], ["colors"]):
            read_end, write_end = os.pipe()
            os.close(read_end)
            result = subprocess.run(viewer.command + arguments + ["--colors", "list.txt"], cwd=viewer.directory,
                                    env=environment, stdout=write_end, stderr=subprocess.PIPE, timeout=RUN_TIMEOUT)
            os.close(write_end)
            check(result.returncode == -signal.SIGPIPE, f"{arguments} into a closed pipe: exit {result.returncode}")
            check(os.listdir(scratch) == [], f"{arguments} into a closed pipe left {os.listdir(scratch)}")


# --- the clock past 2038 ----------------------------------------------------

# A second past 19 January 2038, which a 32-bit time_t cannot hold.
AFTER_2038 = 2_200_000_000


def case_clock(viewer):
    """Processes whose clock a preloaded library (BRINDLE_FAKE_CLOCK) sets past
    2038: codes that agree between processes started in one second and differ
    between two seconds, and drawn dates that stay in 2019."""
    shim = os.environ.get("BRINDLE_FAKE_CLOCK")
    if not shim:
        print("BRINDLE_FAKE_CLOCK names no library that sets the clock: the clock is not checked")
        return SKIP
    # AddressSanitizer's runtime is then not the first library loaded, which
    # works all the same.
    asan_options = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))

    def draw(second):
        environment = dict(os.environ, LD_PRELOAD=os.path.abspath(shim), BRINDLE_FAKE_SECONDS=str(second),
                           ASAN_OPTIONS=asan_options)
        text = Viewer(viewer.command, viewer.directory, environment).output("struct", "1", "6", "12").decode()
        codes = re.findall(r"Code (\d+)", text)
        years = set(re.findall(r"Year (-?\d+)", text))
        check(len(codes) == 12, f"at second {second}: not 12 codes in {text!r}")
        check(years == {"2019"}, f"at second {second}: dates of the years {sorted(years)}, not of 2019 alone")
        return codes

    first = draw(AFTER_2038)
    check(draw(AFTER_2038) == first, "two processes started in one second past 2038 drew different codes: "
          "the clock was not the one set")
    check(draw(AFTER_2038 + 1) != first, "processes started in two seconds past 2038 drew the same codes")


CASES = {"usage": case_usage, "library_errors": case_library_errors, "items": case_items, "text": case_text,
         "json": case_json, "dot": case_dot, "replay": case_replay, "colors": case_colors,
         "colors_limits": case_colors_limits, "colors_file": case_colors_file, "leftovers": case_leftovers,
         "clock": case_clock}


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
