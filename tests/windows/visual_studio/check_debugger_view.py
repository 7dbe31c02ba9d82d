#!/usr/bin/env python3
"""Checks brindle.natvis, the view of the records in Visual Studio's
debugger, without that debugger:

- it is well-formed XML of the natvis namespace, each element one the
  format allows where it stands;
- every expression in it is valid C for the type it is evaluated on: each
  is compiled as sizeof(expression) with the MSVC-ABI C compiler against
  the public headers, its free names being members of that type (or
  variables of its list), the nodes of a linked list taken as the type its
  head points at; a format specifier after the expression is one the
  debugger knows;
- each view's line starts with its record's name, as the viewer's do.
The views are written from item_types.hpp and struct_kinds.hpp when the
library is built (brindle_description), so that every item type, sub-record
and node has its view by construction; this checks what was written.

usage: check_debugger_view.py NATVIS INCLUDE_DIR --c "C COMPILER..."
Exit status: 0 passed, 1 failed, 2 bad usage."""

import argparse
import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_runs  # noqa: E402
import xml_lines  # noqa: E402

NAMESPACE = "http://schemas.microsoft.com/vstudio/debugger/natvis/2010"

# The elements a view may use here, with their children and attributes.
VIEW_ITEMS = {"Item", "Synthetic", "LinkedListItems", "CustomListItems", "ArrayItems", "IndexListItems",
              "ExpandedItem"}
LIST_STEPS = {"Exec", "Loop", "If", "Elseif", "Else", "Break", "Item"}
SHOWN = {"Name", "Condition", "Optional", "IncludeView", "ExcludeView"}
GRAMMAR = {
    "AutoVisualizer": ({"Type"}, set()),
    "Type": ({"AlternativeType", "DisplayString", "StringView", "Expand"}, {"Name", "Priority", "Inheritable"}),
    "AlternativeType": (set(), {"Name", "Inheritable"}),
    "DisplayString": (set(), {"Condition", "Optional", "IncludeView", "ExcludeView"}),
    "StringView": (set(), {"Condition", "Optional", "IncludeView", "ExcludeView"}),
    "Expand": (VIEW_ITEMS, {"HideRawView"}),
    "Item": (set(), SHOWN),
    "ExpandedItem": (set(), {"Condition", "Optional"}),
    "Synthetic": ({"DisplayString", "StringView", "Expand"}, SHOWN | {"Expression"}),
    "LinkedListItems": ({"Size", "HeadPointer", "NextPointer", "ValueNode"}, SHOWN - {"Name"}),
    "CustomListItems": ({"Variable", "Size"} | LIST_STEPS, SHOWN - {"Name"} | {"MaxItemsPerView"}),
    "ArrayItems": ({"Size", "ValuePointer"}, SHOWN - {"Name"}),
    "IndexListItems": ({"Size", "ValueNode"}, SHOWN - {"Name"}),
    "Variable": (set(), {"Name", "InitialValue"}),
    "Loop": (LIST_STEPS, {"Condition"}),
    "If": (LIST_STEPS, {"Condition"}),
    "Elseif": (LIST_STEPS, {"Condition"}),
    "Else": (LIST_STEPS, set()),
    "Break": (set(), {"Condition"}),
    "Exec": (set(), {"Condition"}),
    "Size": (set(), {"Condition", "Optional"}),
    "HeadPointer": (set(), set()),
    "NextPointer": (set(), set()),
    "ValueNode": (set(), {"Name"}),
    "ValuePointer": (set(), {"Condition"}),
}

# The debugger's format specifiers, written after an expression and a comma.
FORMATS = {"d", "o", "x", "X", "h", "H", "xb", "Xb", "b", "bb", "e", "g", "c", "s", "sb", "s8", "s8b", "su", "sub",
           "s32", "s32b", "bstr", "en", "hr", "wc", "wm", "na", "nd", "nr", "nvo", "!", "view"}
FORMAT = re.compile(r"^(?:%s|\d+|\[[^\]]+\][a-z0-9]*)$" % "|".join(re.escape(f) for f in sorted(FORMATS)))

TOKEN = re.compile(r"\s+|'(?:\\.|[^'\\])+'|\"(?:\\.|[^\"\\])*\"|\d[\w.]*|[A-Za-z_]\w*|->|\S")
C_WORDS = {"sizeof", "char", "signed", "unsigned", "short", "int", "long", "void", "const", "struct", "this"}


class Expression:
    """One expression of the view, and where it stands."""

    def __init__(self, text, line, statement=False):
        self.text = text.strip()
        self.line = line
        self.statement = statement

    def names(self):
        """The names the expression uses that are not members of something
        else, nor words of C."""
        tokens = [t for t in TOKEN.findall(self.text) if not t.isspace()]
        return {t for i, t in enumerate(tokens)
                if re.match(r"[A-Za-z_]\w*$", t) and t not in C_WORDS and (i == 0 or tokens[i - 1] not in (".", "->"))}


def split_format(text, line, problems):
    """The expression of "expression,format" (the format checked)."""
    depth = 0
    for i in range(len(text) - 1, -1, -1):
        c = text[i]
        if c in ")]":
            depth += 1
        elif c in "([":
            depth -= 1
        elif c == "," and depth == 0:
            suffix = text[i + 1:].strip()
            if not FORMAT.match(suffix):
                problems.append(f"line {line}: unknown format specifier ',{suffix}' in '{text}'")
            return text[:i]
    return text


def formatted_parts(text, line, problems):
    """The expressions in braces of a DisplayString or a Name."""
    parts = []
    for match in re.finditer(r"\{\{|\}\}|\{([^{}]*)\}", text):
        if match.group(1) is not None:
            parts.append(Expression(split_format(match.group(1), line, problems), line))
    return parts


class Block:
    """The expressions evaluated on one type: the viewed type, or the nodes
    of a linked list (head: the expression giving the first node), with the
    variables of a custom list declared before them."""

    def __init__(self, head=None):
        self.head = head
        self.variables = []  # (name, initial expression)
        self.expressions = []
        self.blocks = []


def collect(element, block, problems):
    """Fills block with the expressions of element and what it holds."""
    line = element.line
    if "Condition" in element.attributes:
        block.expressions.append(Expression(element.attributes["Condition"], line))
    if "Name" in element.attributes and element.name in ("Item", "Synthetic"):
        block.expressions.extend(formatted_parts(element.attributes["Name"], line, problems))
    name = element.name
    if name in ("DisplayString", "StringView"):
        block.expressions.extend(formatted_parts(element.text, line, problems))
    elif name in ("Item", "ExpandedItem", "Size", "ValuePointer", "HeadPointer"):
        block.expressions.append(Expression(split_format(element.text, line, problems), line))
    elif name == "Exec":
        block.expressions.append(Expression(element.text, line, statement=True))
    elif name == "LinkedListItems":
        head = next((c for c in element.children if c.name == "HeadPointer"), None)
        if head is None:
            problems.append(f"line {line}: a linked list without a HeadPointer")
            return
        nodes = Block(Expression(head.text, head.line))
        for child in element.children:
            if child.name in ("NextPointer", "ValueNode"):
                nodes.expressions.append(Expression(split_format(child.text, child.line, problems), child.line))
            else:
                collect(child, block, problems)
        block.blocks.append(nodes)
        return
    elif name == "CustomListItems":
        listed = Block()
        for child in element.children:
            if child.name == "Variable":
                listed.variables.append((child.attributes.get("Name", ""),
                                         Expression(child.attributes.get("InitialValue", ""), child.line)))
            else:
                collect(child, listed, problems)
        block.blocks.append(listed)
        return
    for child in element.children:
        collect(child, block, problems)


def c_block(block, members, out, indent):
    """C statements that compile when every expression of block is valid:
    its free names declared as members of the type this points at."""
    pad = " " * indent
    variables = {name for name, _ in block.variables}
    names = set()
    for expression in block.expressions + [initial for _, initial in block.variables]:
        names |= expression.names()
    for name in sorted(names - variables - members):
        out.append(f"{pad}__typeof__(this->{name}) {name};")
    for name, initial in block.variables:
        out.append(f'#line {initial.line} "brindle.natvis"')
        out.append(f"{pad}__typeof__({initial.text}) {name}; (void)sizeof({name} = {initial.text});")
    for expression in block.expressions:
        out.append(f'#line {expression.line} "brindle.natvis"')
        out.append(f"{pad}(void)sizeof({expression.text});")
    in_scope = members | names | variables
    for inner in block.blocks:
        out.append(pad + "{")
        if inner.head is not None:
            # The nodes' expressions are evaluated on each node.
            out.append(f'#line {inner.head.line} "brindle.natvis"')
            out.append(f"{pad}  __typeof__(*({inner.head.text}))* this = 0;")
            c_block(inner, set(), out, indent + 2)
        else:
            c_block(inner, in_scope, out, indent + 2)
        out.append(pad + "}")


def compile_source(command, source, suffix, problems, what):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "view_check" + suffix)
        with open(path, "w") as file:
            file.write(source)
        result = subprocess.run(command + [path], capture_output=True, text=True)
        if result.returncode != 0:
            problems.append(f"{what}:\n{result.stdout}{result.stderr}")


def one_line(view):
    """The view's DisplayString for the sound case, the one without a condition."""
    return next((c.text.strip() for c in view.children if c.name == "DisplayString" and "Condition" not in c.attributes),
                "")


def check(natvis, include, c_compiler):
    """The problems of the view, empty when it passes."""
    try:
        root = xml_lines.read(natvis)
    except ValueError as error:
        return [str(error)]
    problems = xml_lines.check_form(root, NAMESPACE, "AutoVisualizer", GRAMMAR, os.path.basename(natvis))
    if problems:
        return problems

    c_lines = ['#include "brindle.h"']
    for number, view in enumerate(c for c in root.children if c.name == "Type"):
        names = [view.attributes["Name"]] + [c.attributes["Name"] for c in view.children if c.name == "AlternativeType"]
        # Each line starts with its record's name, as the viewer's do.
        if not one_line(view).startswith(names[0] + " ") or len(names) > 1:
            problems.append(f"line {view.line}: the view of {' and '.join(names)} does not start its line with "
                            "the one record's name")
        block = Block()
        for child in view.children:
            if child.name != "AlternativeType":
                collect(child, block, problems)
        for name in names:
            if not re.match(r"[A-Za-z_]\w*$", name):
                problems.append(f"line {view.line}: '{name}' is no record or node name")
                continue
            c_lines.append(f"void View{number}_{name}({name}* this) {{")
            c_block(block, set(), c_lines, 2)
            c_lines.append("}")

    # An Exec or a list variable's start is an assignment, which sizeof
    # never runs.
    compile_source(c_compiler + ["-Wno-unevaluated-expression", f"-I{include}"], "\n".join(c_lines) + "\n", ".c",
                   problems, "an expression of the view is no valid C for its type")
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description="Checks a natvis file of Brindle's records.")
    parser.add_argument("natvis")
    parser.add_argument("include")
    parser.add_argument("--c", required=True, help="the C compiler and its options, syntax check only")
    arguments = parser.parse_args(argv)
    problems = check(arguments.natvis, arguments.include, arguments.c.split())
    return check_runs.report(problems, f"{arguments.natvis}: well-formed, every expression valid C for its type")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
