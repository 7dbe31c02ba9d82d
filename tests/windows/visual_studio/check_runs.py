"""What the checks of the zip's files share: reporting their problems, and
running a check on faults made in a copy of the file it checks."""


def report(problems, passed):
    """Prints the problems, or the line saying what passed; gives the exit
    status, 1 when there are problems."""
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(passed)
    return 0


def missed_faults(text, cases, check_changed):
    """For each case (what is wrong, a part of text, its replacement, a part
    of the problem expected), text with its first such part replaced goes to
    check_changed, which gives the problems found; the cases it missed."""
    missed = []
    for what, old, new, expected in cases:
        if old not in text:
            missed.append(f"{what}: '{old}' is not in the file")
            continue
        problems = "\n".join(check_changed(text.replace(old, new, 1)))
        if expected not in problems:
            missed.append(f"{what}: expected a problem with '{expected}', got:\n{problems or '(none)'}")
    for failure in missed:
        print("FAILED:", failure)
    print(f"{len(cases)} faults made, {len(missed)} missed")
    return missed
