"""gdb's views of Brindle: pretty-printers for the items, sub-records, nodes
and tables, and the command `brindle show EXPR KIND TYPE`. Loaded by the
library's auto-load script, or by hand:
    python import sys; sys.path.insert(0, "/usr/share/brindle/debugger"); import brindle_gdb; brindle_gdb.register(None)
"""

import gdb
import gdb.printing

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


def _fields(value):
    """A record's own fields, each as the debugger's typed value."""
    for field in value.type.strip_typedefs().fields():
        yield field.name, value[field.name]


# The children of every printer below are typed values, never Python
# strings (which gdb's machine interface hands an IDE as character arrays),
# but for the one line that says why a chain cannot be followed. Pointers
# get printers without children: gdb's machine interface gives a value that
# has children no line ("{...}"), and an IDE that opens nothing a printer
# serves shows only the pointer's own line.

class ItemPrinter:
    """An item in one line; its fields, then the rest of its Next chain as
    pointers to the following items."""

    def __init__(self, record, value):
        self.record, self.value = record, value

    def to_string(self):
        address = _address(self.value)
        if address is None:
            return None
        return view.item_line(Memory(), self.record, address)

    def children(self):
        yield from _fields(self.value)
        address = _address(self.value)
        if address is None:
            return
        items, stop = view.following_items(Memory(), self.record, address)
        pointer = self.value.type.unqualified().pointer()
        for index, (item, _) in enumerate(items, 1):
            yield "[%d]" % index, gdb.Value(item).cast(pointer)
        if stop is not None:
            yield "[%d]" % (len(items) + 1), stop


class SubRecordPrinter:
    """A sub-record in one line, which is all it has to say."""

    def __init__(self, name, value):
        self.name, self.value = name, value

    def to_string(self):
        address = _address(self.value)
        return None if address is None else view.sub_record_line(Memory(), self.name, address)


def _item_table_pointer():
    try:
        return gdb.lookup_type("ItemTable").pointer()
    except gdb.error:
        return None


class NodePrinter:
    """A node with its letter; its fields as children, a TableNode's Table
    as the ItemTable it is where the debugger knows that type."""

    def __init__(self, name, value):
        self.name, self.value = name, value

    def to_string(self):
        address = _address(self.value)
        return None if address is None else view.node_line(Memory(), self.name, address)

    def children(self):
        for name, field in _fields(self.value):
            table = _item_table_pointer() if name == "Table" else None
            yield name, field if table is None else field.cast(table)


class TablePrinter:
    """A 26-slot table as its used slots."""

    def __init__(self, name, value):
        self.name, self.value = name, value

    def to_string(self):
        address = _address(self.value)
        return None if address is None else view.table_line(Memory(), self.name, address)

    def children(self):
        for slot in range(view.TABLE_SLOTS):
            head = self.value[slot]
            if int(head) != 0:
                yield "[%s]" % chr(0x41 + slot), head


class PointerPrinter:
    """A pointer to any of them: its address and the line of what it points
    at (for a node, with the Id of the first item below it), or null."""

    def __init__(self, name, value):
        self.name, self.value = name, value

    def to_string(self):
        address = int(self.value)
        if address == 0:
            return "null"
        return "%#x %s" % (address, view.pointee_line(Memory(), self.name, address))


_PRINTERS = [(view.ITEM_RECORDS, ItemPrinter), (view.SUB_RECORD_NAMES, SubRecordPrinter),
             (view.NODE_NAMES, NodePrinter), (view.TABLE_NAMES, TablePrinter)]


def _part_of(kind):
    """(name, through a pointer) of the record, node or table a type is, or
    points at; (None, False) for any other type."""
    kind = kind.unqualified()
    if kind.name in view.TABLE_NAMES:
        return kind.name, False
    kind = kind.strip_typedefs()
    pointer = kind.code == gdb.TYPE_CODE_PTR
    if pointer:
        kind = kind.target().unqualified()
        if kind.name in view.TABLE_NAMES:
            return kind.name, True
        kind = kind.strip_typedefs()
    if kind.code != gdb.TYPE_CODE_STRUCT:
        return None, False
    return kind.tag or kind.name, pointer


class BrindlePrinters(gdb.printing.PrettyPrinter):
    """Brindle's printers, one for each record, sub-record, node and table
    (and pointers to them), as `info pretty-printer` lists them and `disable
    pretty-printer` takes them."""

    def __init__(self):
        names = sorted(name for names, _ in _PRINTERS for name in names)
        super().__init__("brindle", [gdb.printing.SubPrettyPrinter(name) for name in names])
        self.by_name = {printer.name: printer for printer in self.subprinters}
        self.printer_of = {name: printer for names, printer in _PRINTERS for name in names}

    def __call__(self, value):
        name, pointer = _part_of(value.type)
        subprinter = self.by_name.get(name)
        if subprinter is None or not subprinter.enabled:
            return None
        return (PointerPrinter if pointer else self.printer_of[name])(name, value)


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
    gdb.printing.register_pretty_printer(objfile, BrindlePrinters(), replace=True)
    if not _registered:
        BrindleCommand()
        ShowCommand()
        _registered = True
