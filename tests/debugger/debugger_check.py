"""The debugger views tried in one debugger in batch mode:
    debugger_check.py gdb|lldb SUBJECT VIEWS_DIR
runs SUBJECT (debugger_subject) under the debugger, which at each of its
stops runs the command the subject names, and compares what each printed
with what the viewer's text form gives for the same data. gdb loads the
views by itself, from the auto-load script beside the library; lldb by one
`command script import` of VIEWS_DIR/brindle_lldb.py. Exit status 77 when
the debugger (or its Python) is missing."""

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
            shown.append("%s %s" % child.groups())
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
    return problems


def main():
    debugger_name, subject, views = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    debugger = find_debugger(debugger_name)
    if debugger is None:
        print("%s is not installed: its views are not tried" % debugger_name)
        return SKIP
    make = gdb_command if debugger_name == "gdb" else lldb_command
    with tempfile.TemporaryDirectory() as work:
        expected, actual = os.path.join(work, "expected.txt"), os.path.join(work, "actual.txt")
        environment = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
        if debugger_name == "lldb":
            if lldb_python_path(debugger):
                environment["PYTHONPATH"] = lldb_python_path(debugger)
            # lldb's Python finds its home through the python3 on the PATH:
            # that must be the system's, whose library lldb is linked with.
            environment["PATH"] = "/usr/bin:" + environment.get("PATH", "")
        # LeakSanitizer cannot run in a traced process.
        environment["ASAN_OPTIONS"] = (environment.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
        run = subprocess.run(make(debugger, subject, expected, actual, views), env=environment,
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
