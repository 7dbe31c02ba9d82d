"""The packaged library's debug file, as gdb and lldb find it:
    symbols_check.py gdb|lldb CLIENT VERSION VIEWS_DIR [DEBUG_DIR]
CLIENT is the C client (tests/c/c_client.c) built against the packaged,
stripped library; VIEWS_DIR the packaged debugger views, whose tables name
the records, nodes and tables; DEBUG_DIR the directory of separate debug files the
debugger is to search by build ID (the unpacked /usr/lib/debug of the
Debian package), or none where the debug file lies beside the library
(the archive's lib/.debug/). Stopped where the client releases its
LetterTable, the debugger must know every record, node and table, the
tables included, which the client never names, read the table through
its type, and place the library's code in its sources under
/usr/src/brindle-VERSION. Exit status 77 when the debugger is missing."""

import os
import subprocess
import sys

from debugger_check import SKIP, debugger_environment, find_debugger

sys.path.insert(0, os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else "")
import brindle_view as view  # noqa: E402

TYPES = view.ITEM_RECORDS + view.SUB_RECORD_NAMES + view.NODE_NAMES + view.TABLE_NAMES
# The client's BrindleReleaseStruct(kind, type, root) at its entry, where
# the arguments are still in their registers (x86-64): a kind 3 root.
TABLE_ROOT = "$rdx"


def gdb_command(gdb, client, debug_dir):
    command = [gdb, "-nx", "-batch", "-iex", "set debuginfod enabled off"]
    if debug_dir:
        command += ["-iex", "set debug-file-directory %s" % debug_dir]
    command += ["-ex", "break *BrindleReleaseStruct if $rdi == 3", "-ex", "run"]
    for name in TYPES:
        command += ["-ex", "echo == ptype %s\\n" % name, "-ex", "ptype %s" % name]
    command += ["-ex", "echo == table\\n", "-ex", "print *(LetterTable *) %s" % TABLE_ROOT,
                "-ex", "echo == source\\n", "-ex", "info line GetItem", "-ex", "kill", client]
    return command


def lldb_command(lldb, client, debug_dir):
    command = [lldb, "--no-lldbinit", "--batch", "-o", "settings set interpreter.stop-command-source-on-error false"]
    if debug_dir:
        # Before the target: a target takes its search paths when it is made.
        command += ["-o", "settings set target.debug-file-search-paths %s" % debug_dir]
    command += ["-o", "target create %s" % client, "-o", "breakpoint set -n BrindleReleaseStruct -K false -c '$rdi == 3'",
                "-o", "run"]
    for name in TYPES:
        command += ["-o", "script print('== ptype %s')" % name, "-o", "image lookup -t %s" % name]
    command += ["-o", "script print('== table')", "-o", "expression -- *(LetterTable *) %s" % TABLE_ROOT,
                "-o", "script print('== source')", "-o", "image lookup -v -n GetItem", "-o", "kill"]
    return command


def sections(log):
    found, current = {}, None
    for line in log.splitlines():
        if line.startswith("== "):
            current = line[3:]
            found[current] = []
        elif current is not None and not line.startswith("(lldb)"):
            found[current].append(line)
    return {name: "\n".join(lines) for name, lines in found.items()}


def main():
    debugger_name, client, version = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    debug_dir = sys.argv[5] if len(sys.argv) > 5 else ""
    debugger = find_debugger(debugger_name)
    if debugger is None:
        print("%s is not installed: the debug file is not tried in it" % debugger_name)
        return SKIP
    make = gdb_command if debugger_name == "gdb" else lldb_command
    run = subprocess.run(make(debugger, client, debug_dir), cwd=os.path.dirname(client),
                         env=debugger_environment(debugger_name, debugger), stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, timeout=600)
    log = run.stdout.decode("utf-8", "replace")
    shown = sections(log)
    problems = []
    for name in TYPES:
        text = shown.get("ptype %s" % name, "")
        known = ("type = " in text) if debugger_name == "gdb" else ('name = "%s"' % name in text)
        if not known:
            problems.append("%s does not know %s: %s" % (debugger_name, name, text.strip()[:200]))
    for name in view.TABLE_NAMES:
        # The client never names a table: only the library's debug file does.
        if debugger_name == "lldb" and "libbrindle.so" not in shown.get("ptype %s" % name, ""):
            problems.append("lldb finds %s elsewhere than in the library's debug file" % name)
    if "0x" not in shown.get("table", ""):
        problems.append("%s cannot read the LetterTable: %s" % (debugger_name, shown.get("table", "").strip()[:300]))
    prefix = "/usr/src/brindle-%s/src/" % version
    if prefix not in shown.get("source", ""):
        problems.append("%s places GetItem outside %s: %s" % (debugger_name, prefix, shown.get("source", "")[:300]))
    if problems:
        print("\n".join(problems))
        print("--- %s said:\n%s" % (debugger_name, log[-4000:]))
        return 1
    print("%s: the library's debug file gives every type and the sources under %s" % (debugger_name, prefix))
    return 0


if __name__ == "__main__":
    sys.exit(main())
