"""gdb's views of Brindle: pretty-printers for the items, sub-records, nodes
and tables, and the command `brindle show EXPR KIND TYPE`. Loaded by the
library's auto-load script, or by hand:
    python import sys; sys.path.insert(0, "/usr/share/brindle/debugger"); import brindle_gdb; brindle_gdb.register(None)
"""

import gdb

import brindle_view as view


class Memory:
    """The inferior's memory, as brindle_view reads it."""

    def __init__(self):
        self.inferior = gdb.selected_inferior()
        self.pointer_size = gdb.lookup_type("void").pointer().sizeof

    def read(self, address, size):
        try:
            return bytes(self.inferior.read_memory(address, size))
        except (gdb.MemoryError, gdb.error, OverflowError, ValueError):
            return None


def _address(value):
    address = value.address
    return None if address is None else int(address)


class ItemPrinter:
    """An item in one line, and the rest of its Next chain as children."""

    def __init__(self, record, value):
        self.record, self.value = record, value

    def to_string(self):
        address = _address(self.value)
        if address is None:
            return None
        return view.item_line(Memory(), self.record, address)

    def children(self):
        address = _address(self.value)
        if address is None:
            return
        items, stop = view.following_items(Memory(), self.record, address)
        for index, (_, line) in enumerate(items, 1):
            yield "[%d]" % index, line
        if stop is not None:
            yield "[%d]" % (len(items) + 1), stop


class SubRecordPrinter:
    def __init__(self, name, value):
        self.name, self.value = name, value

    def to_string(self):
        address = _address(self.value)
        return None if address is None else view.sub_record_line(Memory(), self.name, address)


class NodePrinter:
    """A node with its letter; its links stay pointers (Items is a void*)."""

    def __init__(self, name, value):
        self.name, self.value = name, value

    def to_string(self):
        address = _address(self.value)
        return None if address is None else view.node_line(Memory(), self.name, address)

    def children(self):
        for field in self.value.type.strip_typedefs().fields():
            if field.name != "Letter":
                yield field.name, self.value[field.name]


class TablePrinter:
    """A 26-slot table as its used slots."""

    def __init__(self, name, value):
        self.name, self.value = name, value

    def to_string(self):
        used = sum(1 for _ in self.children())
        return "%s, %d of %d slots used" % (self.name, used, view.TABLE_SLOTS)

    def children(self):
        for slot in range(view.TABLE_SLOTS):
            head = self.value[slot]
            if int(head) != 0:
                yield "[%s]" % chr(0x41 + slot), head


def lookup(value):
    kind = value.type.unqualified()
    if kind.name in view.TABLE_NAMES:
        return TablePrinter(kind.name, value)
    kind = kind.strip_typedefs()
    if kind.code != gdb.TYPE_CODE_STRUCT:
        return None
    name = kind.tag or kind.name
    if name in view.ITEM_RECORDS:
        return ItemPrinter(name, value)
    if name in view.SUB_RECORD_NAMES:
        return SubRecordPrinter(name, value)
    if name in view.NODE_NAMES:
        return NodePrinter(name, value)
    return None


def _number(word, what):
    try:
        return int(gdb.parse_and_eval(word))
    except gdb.error as failure:
        raise gdb.GdbError("brindle show: %s \"%s\": %s" % (what, word, failure))


def _root(expression):
    try:
        value = gdb.parse_and_eval(expression)
    except gdb.error as failure:
        raise gdb.GdbError("brindle show: %s" % failure)
    code = value.type.strip_typedefs().code
    if code in (gdb.TYPE_CODE_PTR, gdb.TYPE_CODE_INT):
        return int(value.cast(gdb.lookup_type("unsigned long long")) if code == gdb.TYPE_CODE_INT else value)
    address = value.address
    if address is None:
        raise gdb.GdbError("brindle show: \"%s\" is neither a pointer nor in memory" % expression)
    return int(address)


class BrindleCommand(gdb.Command):
    """Brindle's structures: brindle show EXPR KIND TYPE."""

    def __init__(self):
        super().__init__("brindle", gdb.COMMAND_DATA, gdb.COMPLETE_NONE, True)


class ShowCommand(gdb.Command):
    """Prints the structure at EXPR as `brindle struct` prints it.
Usage: brindle show EXPR KIND TYPE
EXPR is the root GetStructKIND returned, KIND the structure kind (1 to 5),
TYPE the item type (1 to 10). A cycle, a letter other than A to Z or a part
that cannot be read ends the print with a line that says so."""

    def __init__(self):
        super().__init__("brindle show", gdb.COMMAND_DATA, gdb.COMPLETE_EXPRESSION)

    def invoke(self, argument, from_tty):
        try:
            expression, kind_word, type_word = view.show_arguments("show " + argument)
        except ValueError as failure:
            raise gdb.GdbError(str(failure))
        root = _root(expression)
        try:
            lines = view.structure_lines(Memory(), root, _number(kind_word, "KIND"), _number(type_word, "TYPE"))
        except ValueError as failure:
            raise gdb.GdbError("brindle show: %s" % failure)
        gdb.write("\n".join(lines) + "\n")


_registered = False


def register(objfile):
    """The printers for objfile (every program's values, as gdb looks them
    up), and the command once."""
    global _registered
    holder = objfile if objfile is not None else gdb
    if lookup not in holder.pretty_printers:
        holder.pretty_printers.append(lookup)
    if not _registered:
        BrindleCommand()
        ShowCommand()
        _registered = True
