"""lldb's views of Brindle: summaries and children for the items,
sub-records, nodes and tables, and the command `brindle show EXPR KIND TYPE`.
Load it with
    command script import /usr/share/brindle/debugger/brindle_lldb.py
"""

import os
import re
import sys

import lldb

_modules = os.path.dirname(os.path.abspath(__file__))
if _modules not in sys.path:
    sys.path.insert(0, _modules)
import brindle_view as view  # noqa: E402


class Memory:
    """The process's memory, as brindle_view reads it."""

    def __init__(self, target):
        self.process = target.GetProcess()
        self.pointer_size = target.GetAddressByteSize()

    def read(self, address, size):
        error = lldb.SBError()
        data = self.process.ReadMemory(address, size, error)
        return None if error.Fail() or data is None else bytes(data)


def _pointee(valobj):
    """The address of the record a value is, or points at; None for none."""
    value = valobj.GetNonSyntheticValue()
    if value.GetType().IsPointerType():
        address = value.GetValueAsUnsigned(0)
        return address or None
    address = value.GetLoadAddress()
    return None if address == lldb.LLDB_INVALID_ADDRESS else address


def _type_name(valobj):
    kind = valobj.GetType()
    if kind.IsPointerType():
        kind = kind.GetPointeeType()
    # A table is known by its typedef's name, a record by its own.
    name = re.sub(r"^const |^volatile | const$| volatile$", "", kind.GetName())
    if name in view.TABLE_NAMES:
        return name
    return kind.GetCanonicalType().GetUnqualifiedType().GetName().replace("struct ", "")


def _is_pointer(valobj):
    return valobj.GetNonSyntheticValue().GetType().IsPointerType()


def _summary(line):
    """A summary function: null for a null pointer, else line(memory, name,
    address)."""
    def summary(valobj, internal_dict):
        address = _pointee(valobj)
        if address is None:
            return "null" if _is_pointer(valobj) else None
        return line(Memory(valobj.GetTarget()), _type_name(valobj), address)
    return summary


item_summary = _summary(view.item_line)
sub_record_summary = _summary(view.sub_record_line)
table_summary = _summary(view.table_line)
_node_record_summary = _summary(view.node_line)
_node_pointer_summary = _summary(view.node_pointer_line)


def node_summary(valobj, internal_dict):
    """A node: its record and letter; through a pointer, which may be all an
    IDE shows of it, also the Id of the first item below it."""
    summary = _node_pointer_summary if _is_pointer(valobj) else _node_record_summary
    return summary(valobj, internal_dict)


def _pointer_value(parent, name, address, pointer_type):
    """A child that is a pointer of pointer_type holding address."""
    target = parent.GetTarget()
    data = lldb.SBData.CreateDataFromUInt64Array(target.GetByteOrder(), target.GetAddressByteSize(), [address])
    return parent.CreateValueFromData(name, data, pointer_type)


def _text_value(parent, name, text):
    """A child that shows a line of text."""
    target = parent.GetTarget()
    chars = text.encode("utf-8") + b"\0"
    data, error = lldb.SBData(), lldb.SBError()
    data.SetData(error, chars, target.GetByteOrder(), target.GetAddressByteSize())
    return parent.CreateValueFromData(name, data, target.FindFirstType("char").GetArrayType(len(chars)))


def _record_fields(valobj):
    """The fields of the record a value is or points at, as lldb's own
    children."""
    value = valobj.GetNonSyntheticValue()
    if value.GetType().IsPointerType():
        if not value.GetValueAsUnsigned(0):
            return []
        value = value.Dereference().GetNonSyntheticValue()
    return [value.GetChildAtIndex(k) for k in range(value.GetNumChildren())]


class _Children:
    """Synthetic children from a list the subclass makes in update()."""

    def __init__(self, valobj, internal_dict):
        self.valobj = valobj
        self.children = []

    def num_children(self):
        return len(self.children)

    def get_child_index(self, name):
        names = [child.GetName() for child in self.children]
        return names.index(name) if name in names else -1

    def get_child_at_index(self, index):
        return self.children[index] if 0 <= index < len(self.children) else None

    def has_children(self):
        return True


# An item reached from another one (its Next, an entry of a chain) shows its
# fields only: listing the rest of the chain at every item would make each
# level of expansion cost the whole chain again.
_LINK = re.compile(r"Next|\[\d+\]")


class ItemChildren(_Children):
    """An item's fields; for an item not reached from another, then the rest
    of its Next chain as pointers to the following items, and a line where
    the chain cannot be followed."""

    def update(self):
        self.children = _record_fields(self.valobj)
        address = _pointee(self.valobj)
        if address is None or _LINK.fullmatch(self.valobj.GetName() or ""):
            return False
        record = _type_name(self.valobj)
        items, stop = view.following_items(Memory(self.valobj.GetTarget()), record, address)
        pointer = self.valobj.GetTarget().FindFirstType(record).GetPointerType()
        for index, (item, _) in enumerate(items, 1):
            self.children.append(_pointer_value(self.valobj, "[%d]" % index, item, pointer))
        if stop is not None:
            self.children.append(_text_value(self.valobj, "[%d]" % (len(items) + 1), stop))
        return False


class NodeChildren(_Children):
    """A node's fields, its letter among them; a TableNode's Table as the
    ItemTable it is where the target knows that type."""

    def update(self):
        self.children = _record_fields(self.valobj)
        for index, field in enumerate(self.children):
            if field.GetName() != "Table":
                continue
            # Looked up only for a node that has a Table: the search covers
            # every module's debug information.
            table = self.valobj.GetTarget().FindFirstType("ItemTable")
            if table.IsValid():
                self.children[index] = _pointer_value(self.valobj, "Table", field.GetValueAsUnsigned(0),
                                                      table.GetPointerType())
        return False


class TableChildren(_Children):
    """A table's used slots, by letter."""

    def update(self):
        self.children = []
        address = _pointee(self.valobj)
        if address is None:
            return False
        name = _type_name(self.valobj)
        target = self.valobj.GetTarget()
        if name == "LetterTable":
            slot_type = target.FindFirstType("LetterNode").GetPointerType()
        else:
            slot_type = target.GetBasicType(lldb.eBasicTypeVoid).GetPointerType()
        for letter, head in view.used_slots(Memory(target), name, address):
            self.children.append(_pointer_value(self.valobj, "[%s]" % letter, head, slot_type))
        return False


def _number(frame, word, what):
    try:
        return int(word, 0)
    except ValueError:
        pass
    value = _evaluate(frame, word)
    if value is None:
        raise ValueError("brindle show: %s \"%s\" cannot be evaluated" % (what, word))
    return value.GetValueAsSigned()


def _evaluate(frame, expression):
    if frame is not None and frame.IsValid():
        value = frame.GetValueForVariablePath(expression)
        if not value.IsValid() or value.GetError().Fail():
            value = frame.EvaluateExpression(expression)
    else:
        value = lldb.debugger.GetSelectedTarget().EvaluateExpression(expression)
    if value is None or not value.IsValid() or value.GetError().Fail():
        return None
    return value


def _root(frame, expression):
    value = _evaluate(frame, expression)
    if value is None:
        raise ValueError("brindle show: \"%s\" cannot be evaluated" % expression)
    kind = value.GetType().GetCanonicalType()
    if kind.IsPointerType() or kind.GetTypeClass() in (lldb.eTypeClassBuiltin, lldb.eTypeClassEnumeration):
        return value.GetValueAsUnsigned()
    address = value.GetLoadAddress()
    if address == lldb.LLDB_INVALID_ADDRESS:
        raise ValueError("brindle show: \"%s\" is neither a pointer nor in memory" % expression)
    return address


def brindle_command(debugger, command, exe_ctx, result, internal_dict):
    """brindle show EXPR KIND TYPE: prints the structure at EXPR as `brindle
    struct` prints it (KIND 1 to 5, TYPE 1 to 10); a cycle, a letter other
    than A to Z or a part that cannot be read ends the print with a line
    that says so."""
    try:
        expression, kind_word, type_word = view.show_arguments(command)
        frame = exe_ctx.GetFrame()
        root = _root(frame, expression)
        lines = view.structure_lines(Memory(exe_ctx.GetTarget()), root, _number(frame, kind_word, "KIND"),
                                     _number(frame, type_word, "TYPE"))
    except ValueError as failure:
        message = str(failure)
        result.SetError(message if message.startswith(("brindle", "usage")) else "brindle show: " + message)
        return
    result.AppendMessage("\n".join(lines))
    result.SetStatus(lldb.eReturnStatusSuccessFinishResult)


def __lldb_init_module(debugger, internal_dict):
    module = __name__
    category = "brindle"
    views = [(view.ITEM_RECORDS, "item_summary", "ItemChildren"), (view.SUB_RECORD_NAMES, "sub_record_summary", None),
             (view.NODE_NAMES, "node_summary", "NodeChildren"), (view.TABLE_NAMES, "table_summary", "TableChildren")]
    commands = []
    for names, summary, children in views:
        for name in names:
            # -e: the summary beside the children, as one line an IDE shows.
            commands.append("type summary add -e -w %s -F %s.%s %s" % (category, module, summary, name))
            if children:
                commands.append("type synthetic add -w %s -l %s.%s %s" % (category, module, children, name))
    commands.append("type category enable %s" % category)
    commands.append("command script add -f %s.brindle_command brindle" % module)
    for line in commands:
        debugger.HandleCommand(line)
