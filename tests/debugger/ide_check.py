"""The debugger views as an IDE shows them, through a real debug adapter
driven by VS Code's DAP test client:
    ide_check.py cdt-gdb-adapter|lldb-vscode SUBJECT DOCS ADAPTERS VIEWS_DIR
SUBJECT is ide_subject, DOCS docs/debugging.md, whose launch.json the
adapter is launched with, ADAPTERS the folder npm installed the adapter and
the client into (tests/debugger/ide/package.json), VIEWS_DIR the views.
cdt-gdb-adapter drives gdb through its machine interface, as Eclipse CDT
does; it opens no value a printer serves, so each part is read from the
locals and from a watch. lldb-vscode opens them as well. Exit status 77 when
node, the adapters or the debugger are missing."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from debugger_check import SKIP, debugger_environment, find_debugger

HERE = os.path.dirname(os.path.abspath(__file__))

# What the launch.json of the manual names, and what stands for it here.
PLACEHOLDERS = ["${workspaceFolder}/build/my_program", "${workspaceFolder}/build", "/opt/brindle/lib",
                "/opt/brindle/share/brindle/debugger"]


def launch_configurations(docs):
    """The configurations of the manual's launch.json, by type."""
    with open(docs, encoding="utf-8") as text:
        blocks = re.findall(r"```json\n(.*?)```", text.read(), re.S)
    for block in blocks:
        if '"configurations"' in block:
            return {entry["type"]: entry for entry in json.loads(block)["configurations"]}
    raise ValueError("%s has no launch.json" % docs)


def substituted(value, places):
    if isinstance(value, str):
        for placeholder in PLACEHOLDERS:
            value = value.replace(placeholder, places[placeholder])
        return value
    if isinstance(value, list):
        return [substituted(entry, places) for entry in value]
    if isinstance(value, dict):
        return {key: substituted(entry, places) for key, entry in value.items()}
    return value


def places_for(subject, views):
    bin_dir = os.path.dirname(subject)
    return dict(zip(PLACEHOLDERS, [subject, bin_dir, bin_dir, views]))


def breakpoint_line(source):
    with open(source, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            if "The tests stop here." in line:
                return number
    raise ValueError("%s marks no line to stop at" % source)


def adapter_setup(adapter, modules, configurations, places, expected, program):
    """(runtime, executable, DAP type, launch arguments); program is the gdb
    that cdt-gdb-adapter drives, or lldb-vscode itself."""
    if adapter == "cdt-gdb-adapter":
        launch = substituted(configurations["gdb"], places)
        launch["gdb"] = program
        launch["arguments"] = expected
        return "node", os.path.join(modules, "cdt-gdb-adapter", "dist", "debugAdapter.js"), "gdb", launch
    launch = substituted(configurations["lldb-vscode"], places)
    launch["args"] = [expected]
    # The client starts runtime with executable as its one argument: env
    # starts the adapter with the environment lldb needs.
    return "env", program, "lldb-vscode", launch


def main():
    adapter, subject, docs, adapters, views = sys.argv[1:6]
    subject, views = os.path.abspath(subject), os.path.abspath(views)
    node = shutil.which("node")
    modules = os.path.join(os.path.abspath(adapters), "node_modules")
    needed = [os.path.join(modules, "@vscode", "debugadapter-testsupport")]
    if adapter == "cdt-gdb-adapter":
        needed.append(os.path.join(modules, adapter))
    if node is None or not all(os.path.isdir(path) for path in needed):
        print("node or %s is not installed in %s (scripts/check/unit.sh installs them): not tried" % (adapter, adapters))
        return SKIP
    debugger = "gdb" if adapter == "cdt-gdb-adapter" else "lldb"
    debugger_path = find_debugger(debugger)
    # lldb-vscode, or Debian's lldb-vscode-14 where there is no plain one.
    program = debugger_path if debugger == "gdb" else find_debugger("lldb-vscode")
    if debugger_path is None or program is None:
        print("%s is not installed: %s is not tried" % (debugger, adapter))
        return SKIP
    with tempfile.TemporaryDirectory() as work:
        # Written by the subject before it stops: its codes and times are drawn
        # afresh in every run.
        expected = os.path.join(work, "expected.txt")
        runtime, executable, dap_type, launch = adapter_setup(
            adapter, modules, launch_configurations(docs), places_for(subject, views), expected, program)
        environment = debugger_environment(debugger, debugger_path)
        # Neither the user's ~/.gdbinit nor ~/.lldbinit, nor a debuginfod server.
        environment["HOME"] = work
        environment.pop("DEBUGINFOD_URLS", None)
        config = {"modules": modules, "runtime": runtime, "executable": executable, "type": dap_type,
                  "env": environment, "launch": launch, "source": os.path.join(HERE, "ide_subject.cpp"),
                  "line": breakpoint_line(os.path.join(HERE, "ide_subject.cpp")), "parts": expected,
                  "opens": adapter == "lldb-vscode", "timeout": 240000}
        config_path = os.path.join(work, "config.json")
        with open(config_path, "w", encoding="utf-8") as text:
            json.dump(config, text)
        run = subprocess.run([node, os.path.join(HERE, "ide_client.js"), config_path], stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, timeout=1100)
        print(run.stdout.decode("utf-8", "replace")[-8000:])
        return run.returncode


if __name__ == "__main__":
    sys.exit(main())
