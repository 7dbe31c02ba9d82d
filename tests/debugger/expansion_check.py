"""The views as an IDE's debugger back end reads them, stopped in ide_subject
where it holds one of each part (see ide_subject.cpp):
    expansion_check.py gdb|lldb SUBJECT DOCS VIEWS_DIR
gdb: its machine interface, as VS Code's C++ extension, CLion and Eclipse
drive it, set up with the C++ extension's setupCommands from DOCS (the
manual's launch.json): variable objects and their children, with
--all-values and --simple-values. Every child is a typed value with a value
of its own; a pointer's value is the line of what it points at; opening an
item costs its fields and its chain, never the chain again below each entry.
lldb: `frame variable -P` (pointer depth) on a chain of 100 items grows with
the chain, level by level, not with its square.
Exit status 77 when the debugger is missing."""

import os
import re
import subprocess
import sys
import tempfile

from debugger_check import SKIP, debugger_environment, find_debugger
from ide_check import breakpoint_line, launch_configurations, places_for, substituted

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "ide_subject.cpp")


def parts(path):
    with open(path, encoding="utf-8") as text:
        rows = [line.rstrip("\n").split("\t") for line in text if line.strip()]
    return {part: line for part, _, line in rows}


# ---- gdb's machine interface ---------------------------------------------------

class Mi:
    """A gdb running its machine interface, one command at a time."""

    def __init__(self, command, environment, cwd):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, env=environment, cwd=cwd)
        self.token = 0
        self.log = []

    def _line(self):
        line = self.process.stdout.readline().decode("utf-8", "replace")
        if not line:
            raise RuntimeError("gdb ended:\n" + "".join(self.log[-40:]))
        self.log.append(line)
        return line.rstrip("\n")

    def send(self, command):
        """The result record of command: (class, {results})."""
        self.token += 1
        self.process.stdin.write(("%d%s\n" % (self.token, command)).encode())
        self.process.stdin.flush()
        prefix = "%d^" % self.token
        while True:
            line = self._line()
            if line.startswith(prefix):
                kind, _, rest = line[len(prefix):].partition(",")
                return kind, parse_results(rest)

    def console(self, command):
        """What a console command wrote, through the machine interface."""
        self.token += 1
        self.process.stdin.write(('%d-interpreter-exec console "%s"\n' % (self.token, command)).encode())
        self.process.stdin.flush()
        written = []
        while True:
            line = self._line()
            if line.startswith("~"):
                written.append(_value(line, 1)[0])
            elif line.startswith("%d^" % self.token):
                return "".join(written)

    def wait_stopped(self):
        while True:
            line = self._line()
            if line.startswith("*stopped"):
                return parse_results(line.partition(",")[2])

    def close(self):
        try:
            self.process.stdin.write(b"-gdb-exit\n")
            self.process.stdin.flush()
            self.process.wait(timeout=60)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()


def parse_results(text):
    """MI results, name=value pairs, into a dict; values are strings, dicts
    and lists."""
    value, at = _results(text, 0, "")
    return value


def _results(text, at, end):
    found = {}
    while at < len(text) and text[at] != end:
        name = re.match(r"[\w-]+", text[at:]).group(0)
        at += len(name) + 1
        found[name], at = _value(text, at)
        if at < len(text) and text[at] == ",":
            at += 1
    return found, at


def _value(text, at):
    if text[at] == '"':
        out, at = [], at + 1
        while text[at] != '"':
            if text[at] == "\\":
                at += 1
                out.append({"n": "\n", "t": "\t"}.get(text[at], text[at]))
            else:
                out.append(text[at])
            at += 1
        return "".join(out), at + 1
    if text[at] == "{":
        found, at = _results(text, at + 1, "}")
        return found, at + 1
    # A list: of values, or of name=value results (kept as their values).
    items, at = [], at + 1
    while text[at] != "]":
        named = re.match(r"[\w-]+=", text[at:])
        if named:
            at += len(named.group(0))
        item, at = _value(text, at)
        items.append(item)
        if text[at] == ",":
            at += 1
    return items, at + 1


def pointer_line(value):
    """A pointer's value without its address: what it points at, or null."""
    return re.sub(r"^0x[0-9a-f]+ ", "", value)


def check_mi(gdb, subject, docs, views, expected):
    problems = []

    def expect(what, got, want):
        if got != want:
            problems.append("%s: %r, not %r" % (what, got, want))

    environment = debugger_environment("gdb", gdb)
    environment.pop("DEBUGINFOD_URLS", None)
    mi = Mi([gdb, "-nx", "--interpreter=mi2", subject], environment, os.path.dirname(subject))
    try:
        setup = substituted(launch_configurations(docs)["cppdbg"]["setupCommands"], places_for(subject, views))
        for command in setup:
            kind, results = mi.send(command["text"])
            expect("setup command %r" % command["text"], kind, "done")
        mi.send("-environment-cd %s" % os.path.dirname(subject))
        mi.send("-exec-arguments %s" % expected)
        mi.send("-break-insert %s:%d" % (SOURCE, breakpoint_line(SOURCE)))
        mi.send("-exec-run")
        mi.wait_stopped()
        want = parts(expected)

        def create(expression):
            kind, results = mi.send("-var-create - * %s" % expression)
            if kind != "done":
                raise RuntimeError("-var-create %s: %s" % (expression, results))
            return results

        def children(name, values="--all-values"):
            return mi.send("-var-list-children %s %s" % (values, name))[1].get("children", [])

        # A pointer's value is all an adapter that opens nothing shows.
        for part in ("lone", "chain", "group", "tableNode", "table", "none", "longChain"):
            expect("the value of %s" % part, pointer_line(create(part)["value"]), want[part])

        # The printers go by Brindle's name, one for each record, node and table.
        listed = mi.console("info pretty-printer .* brindle")
        if not re.search(r"^  brindle$", listed, re.M) or not re.search(r"^    LetterTable$", listed, re.M):
            problems.append("info pretty-printer lists: %s" % listed.strip()[:300])

        # An item opens into its typed fields, then the rest of its chain.
        chain = create("*chain")
        expect("*chain opens", chain.get("has_more"), "1")
        listed = children(chain["name"])
        expect("*chain's children", [(c["exp"], c["type"]) for c in listed],
               [("Id", "char *"), ("Code", "uint32_t"), ("Calendar", "NameDate *"), ("Next", "Item9 *"),
                ("[1]", "Item9 *"), ("[2]", "Item9 *")])
        shown = {c["exp"]: pointer_line(c.get("value", "")) for c in listed}
        for child, part in (("Calendar", "chain/Calendar"), ("Next", "chain/Next"), ("[1]", "chain/[1]"),
                            ("[2]", "chain/[2]")):
            expect("*chain's %s" % child, shown.get(child), want[part])
        for child in children(chain["name"], "--simple-values"):
            if "value" not in child:
                problems.append("*chain's %s has no value with --simple-values" % child["exp"])

        # A lone item opens too: its fields, its time as its line.
        lone = create("*lone")
        expect("*lone opens", lone.get("has_more"), "1")
        shown = {c["exp"]: c.get("value") for c in children(lone["name"])}
        expect("*lone's fields", sorted(shown), sorted(["Id", "Code", "Clock", "Next"]))
        expect("*lone's Clock", shown.get("Clock"), want["lone/Clock"])
        expect("*lone's Next", shown.get("Next"), "null")

        # A node's children: its letter and its links.
        group = create("*group")
        shown = {c["exp"]: c.get("value", "") for c in children(group["name"])}
        expect("*group's fields", sorted(shown), sorted(["Letters", "Letter", "Next"]))
        expect("*group's Letter", re.sub(r"^-?\d+ ", "", shown.get("Letter", "")), want["group/Letter"])
        expect("*group's Letters", pointer_line(shown.get("Letters", "")), want["group/Letters"])

        # Opening a chain of 100 costs its 100 entries once: each entry is a
        # line that opens nothing further.
        listed = children(create("*longChain")["name"])
        expect("*longChain's children", len(listed), 4 + 99)
        for child in listed[4:]:
            if child.get("numchild") != "0" or child.get("has_more", "0") != "0" or "\n" in child.get("value", ""):
                problems.append("*longChain's %s is more than a line: %s" % (child["exp"], child))
                break
    finally:
        mi.close()
    return problems


# ---- lldb's pointer depth -----------------------------------------------------

def check_lldb_depth(lldb, subject, views, expected):
    problems = []
    command = [lldb, "--no-lldbinit", "--batch",
               "-o", "command script import %s" % os.path.join(views, "brindle_lldb.py"),
               "-o", "breakpoint set -f ide_subject.cpp -l %d" % breakpoint_line(SOURCE),
               "-o", "process launch -- %s" % expected]
    depths = (1, 2)
    for depth in depths:
        command += ["-o", "script print('== depth %d')" % depth, "-o", "frame variable -P %d *longChain" % depth]
    run = subprocess.run(command + [subject], cwd=os.path.dirname(subject),
                         env=debugger_environment("lldb", lldb), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         timeout=1100)
    log = run.stdout.decode("utf-8", "replace")
    shown = re.split(r"^== depth (\d)$", log, flags=re.M)
    printed = {int(shown[k]): shown[k + 1].splitlines() for k in range(1, len(shown) - 1, 2)}
    for depth in depths:
        lines = [line for line in printed.get(depth, []) if line.strip() and not line.startswith("(lldb)")]
        # Each level shows an item's fields (a line each, a sub-record's three
        # more, the braces): about 10 lines an item and level, 15 at most.
        if not lines or len(lines) > 15 * depth * 100:
            problems.append("frame variable -P %d *longChain printed %d lines" % (depth, len(lines)))
    if problems:
        problems.append("lldb said:\n" + log[-3000:])
    return problems


def main():
    debugger_name, subject, docs, views = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3], sys.argv[4]
    debugger = find_debugger(debugger_name)
    if debugger is None:
        print("%s is not installed: not tried" % debugger_name)
        return SKIP
    with tempfile.TemporaryDirectory() as work:
        expected = os.path.join(work, "expected.txt")
        if debugger_name == "gdb":
            problems = check_mi(debugger, subject, docs, os.path.abspath(views), expected)
        else:
            problems = check_lldb_depth(debugger, subject, os.path.abspath(views), expected)
    if problems:
        print("\n".join(problems))
        return 1
    print("%s: every part opens as an IDE needs it, one level at a time" % debugger_name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
