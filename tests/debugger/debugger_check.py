"""The debugger views tried in one debugger in batch mode:
    debugger_check.py gdb|lldb SUBJECT VIEWS_DIR
runs SUBJECT (debugger_subject) under the debugger, which at each of its
stops runs the command the subject names, and compares what each printed
with what the viewer's text form gives for the same data. gdb loads the
views by itself, from the auto-load script beside the library; lldb by one
`command script import` of VIEWS_DIR/brindle_lldb.py.
    debugger_check.py --client gdb|lldb CLIENT LOAD
tries installed views on the C client (tests/c/c_client.c, built with the
installed library): stopped where it first releases a structure, `brindle
show` must print its first line. LOAD is for gdb the directory it may
auto-load the views from, or their auto-load script to source; for lldb
brindle_lldb.py. Exit status 77 when the debugger (or its Python) is
missing."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SKIP = 77


def find_debugger(name):
    for candidate in (name, name + "-14"):
        path = shutil.which(candidate)
        if path:
            return path
    return None


def gdb_command(gdb, subject, expected, actual, views):
    return [gdb, "-nx", "-batch",
            "-iex", "set auto-load safe-path %s" % os.path.dirname(subject),
            "-iex", "set debuginfod enabled off",
            "-ex", "source %s" % os.path.join(HERE, "gdb_driver.py"),
            "-ex", "python drive(%r)" % actual,
            "--args", subject, expected]


def lldb_command(lldb, subject, expected, actual, views):
    return [lldb, "--no-lldbinit", "--batch",
            "-o", "command script import %s" % os.path.join(views, "brindle_lldb.py"),
            "-o", "command script import %s" % os.path.join(HERE, "lldb_driver.py"),
            "-o", "brindle-test-drive %s %s %s" % (subject, expected, actual)]


def lldb_python_path(lldb):
    """Where lldb's own Python module is, when lldb does not find it by
    itself (lldb 14 of Debian 12 looks in a directory that does not exist)."""
    said = subprocess.run([lldb, "-P"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode().strip()
    if os.path.exists(os.path.join(said, "lldb", "__init__.py")):
        return None
    llvm = os.path.dirname(os.path.dirname(os.path.realpath(lldb)))
    found = sorted(glob.glob(os.path.join(llvm, "lib", "python3*", "dist-packages", "lldb", "__init__.py")))
    return os.path.dirname(os.path.dirname(found[-1])) if found else None


def debugger_environment(debugger_name, debugger):
    environment = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    if debugger_name == "lldb":
        if lldb_python_path(debugger):
            environment["PYTHONPATH"] = lldb_python_path(debugger)
        # lldb's Python finds its home through the python3 on the PATH:
        # that must be the system's, whose library lldb is linked with.
        environment["PATH"] = "/usr/bin:" + environment.get("PATH", "")
    # LeakSanitizer cannot run in a traced process.
    environment["ASAN_OPTIONS"] = (environment.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
    return environment


CLIENT_FIRST_STRUCTURE = "Structure 1 of 30 Item1 (GroupNode chain, LetterNode chains, Item1 chains)"


def check_client(debugger_name, debugger, client, load):
    """The C client stopped on entering BrindleReleaseStruct, whose
    arguments are still in their registers (x86-64: kind, type, root)."""
    show = "brindle show $rdx $rdi $rsi"
    if debugger_name == "gdb":
        loading = ["-iex", "set auto-load safe-path %s" % load] if os.path.isdir(load) else ["-ex", "source %s" % load]
        command = [debugger, "-nx", "-batch", "-iex", "set debuginfod enabled off"] + loading + [
            "-ex", "break *BrindleReleaseStruct", "-ex", "run", "-ex", show, "-ex", "kill", client]
    else:
        command = [debugger, "--no-lldbinit", "--batch", "-o", "command script import %s" % load,
                   "-o", "breakpoint set -n BrindleReleaseStruct -K false", "-o", "run", "-o", show, "-o", "kill",
                   client]
    run = subprocess.run(command, cwd=os.path.dirname(client), env=debugger_environment(debugger_name, debugger),
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
    log = run.stdout.decode("utf-8", "replace")
    if CLIENT_FIRST_STRUCTURE not in log.splitlines() or "Traceback" in log:
        print("%s with the views from %s did not show the structure:\n%s" % (debugger_name, load, log[-4000:]))
        return 1
    print("%s: the views from %s show the client's structure" % (debugger_name, load))
    return 0


def sections(path):
    """[(header, [lines])] of a file of "== ACTION ARGUMENT" sections."""
    result = []
    with open(path, encoding="utf-8", errors="replace") as text:
        for line in text.read().splitlines():
            if line.startswith("== "):
                result.append((line, []))
            elif result:
                result[-1][1].append(line)
    return result


def printed(lines):
    """What a print showed: the value's line after "... = ", then each child
    as "[N] LINE", in either debugger's form."""
    if not lines:
        return []
    value = lines[0].split(" = ", 1)[-1]
    value = re.sub(r" (= )?\{$", "", value)
    shown = [value]
    for line in lines[1:]:
        child = re.match(r"^\s*(?:\([^)]*\) )?(\[\d+\]) = (?:0x[0-9a-f]+ )?(.*?),?$", line)
        if child:
            index, text = child.groups()
            # lldb shows a line of text as a quoted character array.
            if len(text) > 1 and text[0] == text[-1] == '"':
                text = text[1:-1]
            shown.append("%s %s" % (index, text))
    return shown


def compare(expected, actual):
    problems = []
    if len(actual) != len(expected):
        problems.append("%d commands expected, %d run" % (len(expected), len(actual)))
    for (header, want), (ran, got) in zip(expected, actual):
        if ran != header:
            problems.append("expected %r, the debugger ran %r" % (header, ran))
            break
        action = header.split()[1]
        if action == "show" and got != want:
            problems.append("%s:\n  expected:\n    %s\n  printed:\n    %s"
                            % (header, "\n    ".join(want), "\n    ".join(got)))
        elif action == "print" and printed(got) != want:
            problems.append("%s:\n  expected: %s\n  printed: %s\n  read as: %s" % (header, want, got, printed(got)))
        elif action == "broken":
            if not got or not got[0].startswith("Structure "):
                problems.append("%s: printed %s" % (header, got))
            elif want[0] and not got[-1].startswith(want[0]):
                problems.append("%s: ends with %r, not with a line starting %r" % (header, got[-1], want[0]))
            elif want[0] and not got[0].endswith("items read before the walk stopped"):
                # What a walk that stopped read is not the structure's count.
                problems.append("%s: starts with %r, as if the structure were whole" % (header, got[0]))
    return problems


def main():
    client = sys.argv[1] == "--client"
    arguments = sys.argv[2:] if client else sys.argv[1:]
    debugger_name, subject, views = arguments[0], os.path.abspath(arguments[1]), os.path.abspath(arguments[2])
    debugger = find_debugger(debugger_name)
    if debugger is None:
        print("%s is not installed: its views are not tried" % debugger_name)
        return SKIP
    if client:
        return check_client(debugger_name, debugger, subject, views)
    make = gdb_command if debugger_name == "gdb" else lldb_command
    with tempfile.TemporaryDirectory() as work:
        expected, actual = os.path.join(work, "expected.txt"), os.path.join(work, "actual.txt")
        run = subprocess.run(make(debugger, subject, expected, actual, views),
                             env=debugger_environment(debugger_name, debugger),
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=1100)
        log = run.stdout.decode("utf-8", "replace")
        if not os.path.exists(actual):
            if "Python scripting is not supported" in log or "No module named" in log:
                print("%s has no Python: its views are not tried\n%s" % (debugger_name, log))
                return SKIP
            print("%s ran no command (status %d):\n%s" % (debugger_name, run.returncode, log))
            return 1
        problems = []
        with open(actual, encoding="utf-8", errors="replace") as text:
            if "Traceback" in text.read() or "Traceback" in log or "Python Exception" in log:
                problems.append("a Python error reached the user")
        cases = sections(expected)
        problems += compare(cases, sections(actual))
        if problems:
            print("\n".join(problems))
            print("--- %s said:\n%s" % (debugger_name, log[-6000:]))
            return 1
    print("%s: %d commands printed what the viewer prints" % (debugger_name, len(cases)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
