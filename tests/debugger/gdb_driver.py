"""Run inside gdb: drives debugger_subject through its BrindleInspect calls
and writes what each command printed into the file given to drive()."""

import gdb


def _text(frame, name):
    return frame.read_var(name).string()


def drive(actual_path):
    gdb.execute("set pagination off")
    gdb.execute("set confirm off")
    gdb.execute("set print pretty on")
    gdb.Breakpoint("BrindleInspect", internal=True)
    with open(actual_path, "w") as actual:
        gdb.execute("run", to_string=True)
        while gdb.selected_inferior().pid != 0:
            frame = gdb.selected_frame()
            action, argument = _text(frame, "action"), _text(frame, "argument")
            command = ("print " if action == "print" else "brindle show ") + argument
            try:
                output = gdb.execute(command, to_string=True)
            except gdb.error as failure:
                output = "error: %s\n" % failure
            actual.write("== %s %s\n%s" % (action, argument, output))
            actual.flush()
            gdb.execute("continue", to_string=True)
