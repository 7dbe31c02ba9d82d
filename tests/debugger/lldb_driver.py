"""Imported into lldb: the command `brindle-test-drive SUBJECT EXPECTED
ACTUAL` runs debugger_subject through its BrindleInspect calls and writes
what each command printed into ACTUAL."""

import os

import lldb


def _text(process, frame, name):
    error = lldb.SBError()
    address = frame.FindVariable(name).GetValueAsUnsigned(0)
    return process.ReadCStringFromMemory(address, 4096, error)


def drive(debugger, command, exe_ctx, result, internal_dict):
    subject, expected_path, actual_path = command.split()
    debugger.SetAsync(False)
    target = debugger.CreateTarget(subject)
    debugger.SetSelectedTarget(target)
    target.BreakpointCreateByName("BrindleInspect")
    launch = lldb.SBLaunchInfo([expected_path])
    launch.SetEnvironmentEntries(["%s=%s" % entry for entry in os.environ.items()], True)
    launch.SetWorkingDirectory(os.getcwd())
    error = lldb.SBError()
    process = target.Launch(launch, error)
    if error.Fail():
        result.SetError("cannot start %s: %s" % (subject, error))
        return
    interpreter = debugger.GetCommandInterpreter()
    with open(actual_path, "w") as actual:
        while process.GetState() == lldb.eStateStopped:
            thread = process.GetSelectedThread()
            frame = thread.GetFrameAtIndex(0)
            if "BrindleInspect" not in (frame.GetFunctionName() or ""):
                actual.write("== stopped in %s\n" % frame.GetFunctionName())
                break
            action, argument = _text(process, frame, "action"), _text(process, frame, "argument")
            command = ("expression -- " if action == "print" else "brindle show ") + argument
            outcome = lldb.SBCommandReturnObject()
            interpreter.HandleCommand(command, lldb.SBExecutionContext(frame), outcome, False)
            output = outcome.GetOutput() if outcome.Succeeded() else "error: %s" % outcome.GetError()
            actual.write("== %s %s\n%s" % (action, argument, output if output.endswith("\n") else output + "\n"))
            actual.flush()
            process.Continue()
    result.AppendMessage("exit status %d" % process.GetExitStatus())


def __lldb_init_module(debugger, internal_dict):
    debugger.HandleCommand("command script add -f %s.drive brindle-test-drive" % __name__)
