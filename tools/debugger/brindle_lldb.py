"""lldb's views of Brindle: summaries and children for the items,
sub-records, nodes and tables, and the command `brindle show EXPR KIND TYPE`.
Load it with
    command script import /usr/share/brindle/debugger/brindle_lldb.py
"""

import os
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
    kind = valobj.GetType().GetCanonicalType()
    if kind.IsPointerType():
        kind = kind.GetPointeeType().GetCanonicalType()
    return kind.GetUnqualifiedType().GetName().replace("struct ", "")


def item_summary(valobj, internal_dict):
    address = _pointee(valobj)
    return None if address is None else view.item_line(Memory(valobj.GetTarget()), _type_name(valobj), address)


def sub_record_summary(valobj, internal_dict):
    address = _pointee(valobj)
    return None if address is None else view.sub_record_line(Memory(valobj.GetTarget()), _type_name(valobj), address)


def node_summary(valobj, internal_dict):
    address = _pointee(valobj)
    return None if address is None else view.node_line(Memory(valobj.GetTarget()), _type_name(valobj), address)


def table_summary(valobj, internal_dict):
    table = valobj.GetNonSyntheticValue()
    used = sum(1 for k in range(view.TABLE_SLOTS) if table.GetChildAtIndex(k).GetValueAsUnsigned(0))
    return "%s, %d of %d slots used" % (valobj.GetTypeName(), used, view.TABLE_SLOTS)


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


class ItemChildren:
    """The rest of an item's Next chain: pointers to the following items,
    and a line where the chain cannot be followed."""

    def __init__(self, valobj, internal_dict):
        self.valobj = valobj
        self.items, self.stop = [], None

    def update(self):
        self.items, self.stop = [], None
        address = _pointee(self.valobj)
        if address is not None:
            self.items, self.stop = view.following_items(Memory(self.valobj.GetTarget()), _type_name(self.valobj),
                                                         address)
        return False

    def num_children(self):
        return len(self.items) + (self.stop is not None)

    def get_child_index(self, name):
        try:
            return int(name.strip("[]")) - 1
        except ValueError:
            return -1

    def get_child_at_index(self, index):
        name = "[%d]" % (index + 1)
        if index < len(self.items):
            record = self.valobj.GetTarget().FindFirstType(_type_name(self.valobj))
            return _pointer_value(self.valobj, name, self.items[index][0], record.GetPointerType())
        if index == len(self.items) and self.stop is not None:
            return _text_value(self.valobj, name, self.stop)
        return None

    def has_children(self):
        return self.num_children() > 0


class NodeChildren:
    """A node's links, its letter being in the summary."""

    def __init__(self, valobj, internal_dict):
        self.valobj = valobj

    def _fields(self):
        value = self.valobj.GetNonSyntheticValue()
        return [value.GetChildAtIndex(k) for k in range(value.GetNumChildren())
                if value.GetChildAtIndex(k).GetName() != "Letter"]

    def num_children(self):
        return len(self._fields())

    def get_child_index(self, name):
        names = [field.GetName() for field in self._fields()]
        return names.index(name) if name in names else -1

    def get_child_at_index(self, index):
        fields = self._fields()
        return fields[index] if 0 <= index < len(fields) else None

    def update(self):
        return False

    def has_children(self):
        return True


class TableChildren:
    """A table's used slots."""

    def __init__(self, valobj, internal_dict):
        self.valobj = valobj
        self.slots = []

    def update(self):
        value = self.valobj.GetNonSyntheticValue()
        self.slots = [k for k in range(view.TABLE_SLOTS) if value.GetChildAtIndex(k).GetValueAsUnsigned(0)]
        return False

    def num_children(self):
        return len(self.slots)

    def get_child_index(self, name):
        names = ["[%s]" % chr(0x41 + slot) for slot in self.slots]
        return names.index(name) if name in names else -1

    def get_child_at_index(self, index):
        if not 0 <= index < len(self.slots):
            return None
        slot = self.valobj.GetNonSyntheticValue().GetChildAtIndex(self.slots[index])
        return _pointer_value(self.valobj, "[%s]" % chr(0x41 + self.slots[index]), slot.GetValueAsUnsigned(0),
                              slot.GetType())

    def has_children(self):
        return bool(self.slots)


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
    commands = []
    for name in view.ITEM_RECORDS:
        commands.append("type summary add -e -w %s -F %s.item_summary %s" % (category, module, name))
        commands.append("type synthetic add -w %s -l %s.ItemChildren %s" % (category, module, name))
    for name in view.SUB_RECORD_NAMES:
        commands.append("type summary add -w %s -F %s.sub_record_summary %s" % (category, module, name))
    for name in view.NODE_NAMES:
        commands.append("type summary add -e -w %s -F %s.node_summary %s" % (category, module, name))
        commands.append("type synthetic add -w %s -l %s.NodeChildren %s" % (category, module, name))
    for name in view.TABLE_NAMES:
        commands.append("type summary add -e -w %s -F %s.table_summary %s" % (category, module, name))
        commands.append("type synthetic add -w %s -l %s.TableChildren %s" % (category, module, name))
    commands.append("type category enable %s" % category)
    commands.append("command script add -f %s.brindle_command brindle" % module)
    for line in commands:
        debugger.HandleCommand(line)
