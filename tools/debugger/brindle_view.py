"""Brindle's items and structures read from a debugged program's memory and
written in the viewer's text form (`brindle struct`): the walk and the
formatting the gdb and lldb adapters share. An adapter hands in a Memory:
read(address, size) giving the bytes or None where they cannot be read, and
the target's pointer size. Everything is read little-endian, as on the x86
targets the library is built for."""

import brindle_records as records

# Texts longer than this are cut, so that a wild pointer ends the read.
TEXT_LIMIT = 4096
# More items than any structure holds: past this the walk has left the structure.
ITEM_LIMIT = 100000


class Stop(Exception):
    """Ends a walk: the one line that says why."""


class Reader:
    def __init__(self, memory):
        self.memory = memory
        self.layout = records.Layout(memory.pointer_size)

    def bytes(self, address, size, what):
        data = self.memory.read(address, size) if address else None
        if data is None or len(data) != size:
            raise Stop("cannot read the %s at %#x" % (what, address))
        return data

    def number(self, address, size, signed, what):
        return int.from_bytes(self.bytes(address, size, what), "little", signed=signed)

    def pointer(self, address, what):
        return self.number(address, self.layout.pointer_size, False, what)

    def text(self, address, what):
        """A NUL-terminated text, read in pieces that never cross a page."""
        data = b""
        while len(data) < TEXT_LIMIT:
            at = address + len(data)
            piece = self.bytes(at, 64 - at % 64, what)
            end = piece.find(b"\0")
            if end >= 0:
                return data + piece[:end], False
            data += piece
        return data[:TEXT_LIMIT], True


# ---- Texts, as the viewer writes them ---------------------------------------

def _utf8_length(text, at):
    lead = text[at]
    if lead < 0x80:
        return 1
    low, high = 0x80, 0xBF
    if 0xC2 <= lead <= 0xDF:
        length = 2
    elif 0xE0 <= lead <= 0xEF:
        length = 3
        if lead == 0xE0:
            low = 0xA0
        if lead == 0xED:
            high = 0x9F
    elif 0xF0 <= lead <= 0xF4:
        length = 4
        if lead == 0xF0:
            low = 0x90
        if lead == 0xF4:
            high = 0x8F
    else:
        return 0
    if at + length > len(text) or not low <= text[at + 1] <= high:
        return 0
    if any(not 0x80 <= text[at + k] <= 0xBF for k in range(2, length)):
        return 0
    return length


_ESCAPES = {0x22: '\\"', 0x5C: "\\\\", 0x09: "\\t", 0x0A: "\\n", 0x0D: "\\r"}


def quoted(text, cut=False):
    """Bytes in double quotes with the viewer's escapes; "..." after a cut text."""
    out, at = [], 0
    while at < len(text):
        length = _utf8_length(text, at)
        if length == 0:
            out.append("\\x%02X" % text[at])
            length = 1
        elif length == 1:
            byte = text[at]
            if byte in _ESCAPES:
                out.append(_ESCAPES[byte])
            elif byte < 0x20 or byte == 0x7F:
                out.append("\\x%02X" % byte)
            else:
                out.append(chr(byte))
        else:
            out.append(text[at:at + length].decode("utf-8"))
        at += length
    return '"' + "".join(out) + '"' + ("..." if cut else "")


def letter_text(letter):
    """A node's letter: the capital itself, anything else quoted."""
    byte = letter & 0xFF
    return chr(byte) if 0x41 <= byte <= 0x5A else quoted(bytes([byte]))


def is_capital(letter):
    return 0x41 <= (letter & 0xFF) <= 0x5A


# ---- Items --------------------------------------------------------------------

def _owned_text(reader, address, what):
    if address == 0:
        return "null"
    text, cut = reader.text(address, what)
    return quoted(text, cut)


def sub_record_text(reader, name, address):
    """A sub-record at address: NameDate { Day 29, Month -> "June", Year 2019 }."""
    fields = reader.layout.sub_record_fields(name)
    offsets = reader.layout.offsets(fields)
    parts = []
    for field, kind in fields:
        at = address + offsets[field]
        if kind == "i32":
            parts.append("%s %d" % (field, reader.number(at, 4, True, name)))
        elif kind == "chars4":
            chars = reader.bytes(at, 4, name)
            end = chars.find(b"\0")
            parts.append("%s %s" % (field, quoted(chars if end < 0 else chars[:end])))
        else:
            pointer = reader.pointer(at, name)
            parts.append("%s -> %s" % (field, _owned_text(reader, pointer, "%s text of the %s" % (field, name))))
    return "%s { %s }" % (name, ", ".join(parts))


def item_text(reader, entry, address):
    """One item at address in the viewer's form, and its Next."""
    layout = reader.layout
    what = entry.record
    offsets = layout.offsets(layout.item_fields(entry))
    size = layout.size_of(entry.record)
    reader.bytes(address, size, what)
    ident = reader.pointer(address + offsets["Id"], what)
    code = reader.number(address + offsets["Code"], 4, False, what)
    third_at = address + offsets[entry.third]
    if entry.holds == "OwnedText":
        third = "-> " + _owned_text(reader, reader.pointer(third_at, what), "%s text of the %s" % (entry.third, what))
    elif entry.holds == "OwnedSubRecord":
        pointer = reader.pointer(third_at, what)
        third = "-> " + ("null" if pointer == 0 else sub_record_text(reader, entry.value, pointer))
    else:
        third = sub_record_text(reader, entry.value, third_at)
    ident_text = _owned_text(reader, ident, "Id text of the %s" % what)
    line = "%s { Id %s, Code %d, %s %s }" % (entry.record, ident_text, code, entry.third, third)
    return line, reader.pointer(address + offsets["Next"], what)


def chain_texts(reader, entry, head, seen=None):
    """The items of the chain from head, each (address, line); ends with a
    Stop where it cannot go on: a cycle, an unreadable part, no end."""
    seen = set() if seen is None else seen
    item, lines = head, []
    while item:
        if item in seen:
            raise StopWith(lines, "the %s at %#x is reached a second time: a cycle in Next, "
                                  "or a chain linked from two places" % (entry.record, item))
        if len(seen) >= ITEM_LIMIT:
            raise StopWith(lines, "more than %d items: the chain has left the structure" % ITEM_LIMIT)
        seen.add(item)
        try:
            line, following = item_text(reader, entry, item)
        except Stop as stop:
            raise StopWith(lines, str(stop))
        lines.append((item, line))
        item = following
    return lines


class StopWith(Stop):
    """A Stop that carries what was read before it."""

    def __init__(self, done, why):
        Stop.__init__(self, why)
        self.done = done


# ---- Structures -----------------------------------------------------------------

class _First:
    def __init__(self, letter, address=0, prior=None, table_null=False):
        self.letter, self.address, self.prior, self.table_null = letter, address, prior, table_null
        self.below = []  # (letter, [item lines])


class _Walk:
    def __init__(self, reader, kind, entry):
        self.reader, self.kind, self.entry = reader, kind, entry
        self.layout = reader.layout
        self.seen = set()
        self.first = []
        self.items = 0

    def visit(self, address, record):
        if address in self.seen:
            raise Stop("the %s at %#x is reached a second time: a cycle in Next, "
                       "or a chain linked from two places" % (record, address))
        self.seen.add(address)

    def items_below(self, head, into):
        try:
            for _, line in chain_texts(self.reader, self.entry, head, self.seen):
                into.append(line)
                self.items += 1
        except StopWith as stop:
            for _, line in stop.done:
                into.append(line)
                self.items += 1
            raise Stop(str(stop))

    def table_slots(self, address, record):
        self.visit(address, record)
        return _used_slots(self.reader, record, address)

    def letter_chain(self, head, first):
        offsets = self.layout.offsets(records.NODES["LetterNode"])
        previous, node = None, head
        while node:
            self.visit(node, "LetterNode")
            self.reader.bytes(node, self.layout.size_of("LetterNode"), "LetterNode")
            letter = self.reader.number(node + offsets["Letter"], 1, True, "LetterNode")
            if not is_capital(letter):
                raise Stop("the LetterNode at %#x has the letter %s, not a capital A to Z"
                           % (node, letter_text(letter)))
            items = self.reader.pointer(node + offsets["Items"], "LetterNode")
            following = self.reader.pointer(node + offsets["Next"], "LetterNode")
            below = (letter_text(letter), [])
            first.below.append(below)
            self.items_below(items, below[1])
            previous, node = node, following
        return previous

    def item_table(self, address, first):
        for letter, head in self.table_slots(address, "ItemTable"):
            below = (letter, [])
            first.below.append(below)
            self.items_below(head, below[1])

    def node_chain(self, root):
        name = self.kind.first_name
        fields = records.NODES[name]
        offsets = self.layout.offsets(fields)
        node = root
        while node:
            self.visit(node, name)
            self.reader.bytes(node, self.layout.size_of(name), name)
            letter = self.reader.number(node + offsets["Letter"], 1, True, name)
            if not is_capital(letter):
                raise Stop("the %s at %#x has the letter %s, not a capital A to Z" % (name, node, letter_text(letter)))
            below = self.reader.pointer(node + offsets[records.BELOW[self.kind.second]], name)
            following = self.reader.pointer(node + offsets["Next"], name)
            prior = self.reader.pointer(node + offsets["Prior"], name) if "Prior" in offsets else None
            first = _First(letter_text(letter), node, prior, self.kind.second == "ItemTable" and below == 0)
            self.first.append(first)
            if self.kind.second == "LetterChain":
                self.letter_chain(below, first)
            elif below:
                self.item_table(below, first)
            node = following

    def letter_table(self, root):
        if not root:
            return
        for letter, head in self.table_slots(root, "LetterTable"):
            first = _First(letter)
            self.first.append(first)
            self.letter_chain(head, first)

    def run(self, root):
        if self.kind.first == "LetterTable":
            self.letter_table(root)
        else:
            self.node_chain(root)

    def prior_text(self, prior):
        if prior == 0:
            return "null"
        for first in self.first:
            if first.address == prior:
                return first.letter
        return "outside the chain"

    def lines(self, stopped=False):
        kind, entry = self.kind, self.entry
        first_levels = "LetterTable slots" if kind.first == "LetterTable" else kind.first_name + " chain"
        second_levels = "ItemTable slots" if kind.second == "ItemTable" else "LetterNode chains"
        shape = "%s (%s, %s, %s chains)" % (entry.record, first_levels, second_levels, entry.record)
        if stopped:
            # The count of a walk that stopped is only what it read, not the structure's.
            out = ["Structure %d of %s, %d items read before the walk stopped" % (kind.number, shape, self.items)]
        else:
            out = ["Structure %d of %d %s" % (kind.number, self.items, shape)]
        for first in self.first:
            if kind.first == "LetterTable":
                line = "LetterTable slot " + first.letter
            else:
                line = kind.first_name + " " + first.letter
                if first.prior is not None:
                    line += ", Prior " + self.prior_text(first.prior)
                if first.table_null:
                    line += ", Table null"
            out.append(line)
            for letter, items in first.below:
                out.append("  " + ("ItemTable slot " if kind.second == "ItemTable" else "LetterNode ") + letter)
                out.extend("    " + item for item in items)
        return out


def structure_lines(memory, root, kind_number, type_number):
    """The structure of kind_number built of items of type_number at root, as
    `brindle struct` prints it; where the walk cannot go on, what it read and
    then one line saying why. Raises ValueError for an unknown kind or type."""
    kind = records.struct_kind(kind_number)
    if kind is None:
        raise ValueError("KIND must be a structure kind, 1 to 5, not %d" % kind_number)
    entry = records.item_type(type_number)
    if entry is None:
        raise ValueError("TYPE must be an item type, 1 to 10, not %d" % type_number)
    walk = _Walk(Reader(memory), kind, entry)
    try:
        walk.run(root)
    except Stop as stop:
        return walk.lines(stopped=True) + ["brindle show: stopped: %s" % stop]
    return walk.lines()


def item_line(memory, record, address):
    """The viewer's line for one item, or why it cannot be read."""
    try:
        return item_text(Reader(memory), records.item_type_of_record(record), address)[0]
    except Stop as stop:
        return "%s: %s" % (record, stop)


def sub_record_line(memory, name, address):
    try:
        return sub_record_text(Reader(memory), name, address)
    except Stop as stop:
        return "%s: %s" % (name, stop)


def following_items(memory, record, address):
    """The items after the one at address along Next, each (address, line),
    and the line that ends them early (None when the chain just ends)."""
    entry = records.item_type_of_record(record)
    reader = Reader(memory)
    try:
        first_next = item_text(reader, entry, address)[1]
        return chain_texts(reader, entry, first_next, {address}), None
    except StopWith as stop:
        return stop.done, "stopped: %s" % stop
    except Stop as stop:
        return [], "stopped: %s" % stop


def _node_text(reader, name, address):
    offsets = reader.layout.offsets(records.NODES[name])
    return "%s %s" % (name, letter_text(reader.number(address + offsets["Letter"], 1, True, name)))


def node_line(memory, name, address):
    """A node's record and letter: LetterNode B."""
    try:
        return _node_text(Reader(memory), name, address)
    except Stop as stop:
        return "%s: %s" % (name, stop)


def _used_slots(reader, name, address):
    """The non-null slots of the table at address, each (letter, head)."""
    size = reader.layout.pointer_size
    data = reader.bytes(address, size * records.TABLE_SLOTS, name)
    heads = [int.from_bytes(data[k * size:(k + 1) * size], "little") for k in range(records.TABLE_SLOTS)]
    return [(chr(0x41 + k), head) for k, head in enumerate(heads) if head]


def used_slots(memory, name, address):
    """The non-null slots of a table, each (letter, head); none where it
    cannot be read."""
    try:
        return _used_slots(Reader(memory), name, address)
    except Stop:
        return []


def table_line(memory, name, address):
    """A table's record and how many slots it uses: LetterTable, 9 of 26 slots used."""
    try:
        used = len(_used_slots(Reader(memory), name, address))
    except Stop as stop:
        return "%s: %s" % (name, stop)
    return "%s, %d of %d slots used" % (name, used, records.TABLE_SLOTS)


def _first_item(reader, name, address):
    """The address of the first item below a node or table: down the first
    node of each letter chain and the first used slot of each table; 0 where
    there is none."""
    if name in TABLE_NAMES:
        slots = _used_slots(reader, name, address)
        if not slots:
            return 0
        head = slots[0][1]
        return head if name == "ItemTable" else _first_item(reader, "LetterNode", head)
    field = records.NODES[name][0][0]
    below = reader.pointer(address + reader.layout.offsets(records.NODES[name])[field], name)
    if records.HOLDS[field] is None or below == 0:
        return below
    return _first_item(reader, records.HOLDS[field], below)


def node_pointer_line(memory, name, address):
    """What a pointer to a node shows, as it may be all an IDE shows of it:
    the node's line and the Id of the first item below it (every item record
    starts with its Id): GroupNode B, first item "Blue Lagoon"."""
    reader = Reader(memory)
    try:
        line = _node_text(reader, name, address)
        item = _first_item(reader, name, address)
        if item == 0:
            return line + ", no item below"
        return "%s, first item %s" % (line, _owned_text(reader, reader.pointer(item, "item"), "Id text of the item"))
    except Stop as stop:
        return "%s: %s" % (name, stop)


def pointee_line(memory, name, address):
    """What a pointer to the record, sub-record, node or table `name` shows
    of what it points at (not null: the caller shows a null pointer as
    null): that part's line."""
    if name in ITEM_RECORDS:
        return item_line(memory, name, address)
    if name in SUB_RECORD_NAMES:
        return sub_record_line(memory, name, address)
    if name in NODE_NAMES:
        return node_pointer_line(memory, name, address)
    return table_line(memory, name, address)


ITEM_RECORDS = [entry[1] for entry in records.ITEM_TYPES]
SUB_RECORD_NAMES = list(records.SUB_RECORDS)
NODE_NAMES = list(records.NODES)
TABLE_NAMES = ["ItemTable", "LetterTable"]
TABLE_SLOTS = records.TABLE_SLOTS

USAGE = "usage: brindle show EXPR KIND TYPE (EXPR the root, KIND 1 to 5, TYPE 1 to 10)"


def show_arguments(argument):
    """EXPR KIND TYPE: the expression may hold spaces, the last two words are
    the kind and the type."""
    words = argument.split()
    if len(words) < 4 or words[0] != "show":
        raise ValueError(USAGE)
    return " ".join(words[1:-2]), words[-2], words[-1]
