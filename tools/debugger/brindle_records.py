"""The records, nodes and structure kinds of Brindle's public headers, as the
debugger views read them: field by field, laid out as a C compiler lays out
the plain structures (every field at its natural alignment), for a target of
any pointer width. Nothing here imports a debugger."""

TABLE_SLOTS = 26

# Item types 1 to 10: number, record, third field, what it carries, how the
# record holds it, and what it holds ("char" for a text, else a sub-record).
ITEM_TYPES = [
    (1, "Item1", "Clock", "TimeOfDay", "OwnedText", "char"),
    (2, "Item2", "Clock", "TimeOfDay", "OwnedSubRecord", "ClockTime"),
    (3, "Item3", "Clock", "TimeOfDay", "InPlace", "ClockTime"),
    (4, "Item4", "Calendar", "Date", "OwnedText", "char"),
    (5, "Item5", "Calendar", "Date", "OwnedSubRecord", "NumDate"),
    (6, "Item6", "Calendar", "Date", "InPlace", "NumDate"),
    (7, "Item7", "Calendar", "Date", "OwnedSubRecord", "AbbrDate"),
    (8, "Item8", "Calendar", "Date", "InPlace", "AbbrDate"),
    (9, "Item9", "Calendar", "Date", "OwnedSubRecord", "NameDate"),
    (10, "Item10", "Calendar", "Date", "InPlace", "NameDate"),
]

# The sub-records: what each carries and its three fields. Field kinds:
# "i32" a signed 32-bit number, "chars4" four characters held in place,
# "text" a pointer to an owned text.
SUB_RECORDS = {
    "ClockTime": ("TimeOfDay", [("Hour", "i32"), ("Min", "i32"), ("Sec", "i32")]),
    "NumDate": ("Date", [("Day", "i32"), ("Month", "i32"), ("Year", "i32")]),
    "AbbrDate": ("Date", [("Day", "i32"), ("Month", "chars4"), ("Year", "i32")]),
    "NameDate": ("Date", [("Day", "i32"), ("Month", "text"), ("Year", "i32")]),
}

# Structure kinds 1 to 5: number, first level, second level, and the record
# of the first level.
STRUCT_KINDS = [
    (1, "Chain", "LetterChain", "GroupNode"),
    (2, "Chain", "ItemTable", "TableNode"),
    (3, "LetterTable", "LetterChain", "LetterTable"),
    (4, "DoubleChain", "LetterChain", "DoubleGroupNode"),
    (5, "DoubleChain", "ItemTable", "DoubleTableNode"),
]

# The node records, fields in order: "ptr" a pointer, "i8" the letter.
NODES = {
    "LetterNode": [("Items", "ptr"), ("Letter", "i8"), ("Next", "ptr")],
    "GroupNode": [("Letters", "ptr"), ("Letter", "i8"), ("Next", "ptr")],
    "TableNode": [("Table", "ptr"), ("Letter", "i8"), ("Next", "ptr")],
    "DoubleGroupNode": [("Letters", "ptr"), ("Letter", "i8"), ("Next", "ptr"), ("Prior", "ptr")],
    "DoubleTableNode": [("Table", "ptr"), ("Letter", "i8"), ("Next", "ptr"), ("Prior", "ptr")],
}

# What the second level of a first-level node is held in.
BELOW = {"LetterChain": "Letters", "ItemTable": "Table"}


class ItemType:
    def __init__(self, number, record, third, carries, holds, value):
        self.number, self.record, self.third = number, record, third
        self.carries, self.holds, self.value = carries, holds, value


class StructKind:
    def __init__(self, number, first, second, first_name):
        self.number, self.first, self.second, self.first_name = number, first, second, first_name


def item_type(number):
    for entry in ITEM_TYPES:
        if entry[0] == number:
            return ItemType(*entry)
    return None


def item_type_of_record(record):
    for entry in ITEM_TYPES:
        if entry[1] == record:
            return ItemType(*entry)
    return None


def struct_kind(number):
    for entry in STRUCT_KINDS:
        if entry[0] == number:
            return StructKind(*entry)
    return None


class Layout:
    """Sizes and field offsets for one pointer width."""

    def __init__(self, pointer_size):
        self.pointer_size = pointer_size

    def _size_align(self, kind):
        if kind in ("ptr", "text"):
            return self.pointer_size, self.pointer_size
        if kind == "i8":
            return 1, 1
        if kind == "chars4":
            return 4, 1
        if kind in ("i32", "u32"):
            return 4, 4
        if kind in SUB_RECORDS:
            return self.record_size(self.sub_record_fields(kind))
        raise KeyError(kind)

    def record_size(self, fields):
        """(size, alignment) of a plain structure of (name, kind) fields."""
        offset, alignment = 0, 1
        for _, kind in fields:
            size, align = self._size_align(kind)
            offset = (offset + align - 1) // align * align + size
            alignment = max(alignment, align)
        return (offset + alignment - 1) // alignment * alignment, alignment

    def offsets(self, fields):
        """{name: offset} of a plain structure of (name, kind) fields."""
        result, offset = {}, 0
        for name, kind in fields:
            size, align = self._size_align(kind)
            offset = (offset + align - 1) // align * align
            result[name] = offset
            offset += size
        return result

    @staticmethod
    def sub_record_fields(name):
        return SUB_RECORDS[name][1]

    @staticmethod
    def item_fields(entry):
        third = "ptr" if entry.holds != "InPlace" else entry.value
        return [("Id", "ptr"), ("Code", "u32"), (entry.third, third), ("Next", "ptr")]

    def size_of(self, name):
        """The size of a record, a sub-record or a node, by its name."""
        entry = item_type_of_record(name)
        if entry is not None:
            return self.record_size(self.item_fields(entry))[0]
        if name in SUB_RECORDS:
            return self.record_size(self.sub_record_fields(name))[0]
        return self.record_size(NODES[name])[0]


def description(pointer_size):
    """The description in the form the C++ headers' description program
    prints it, for comparing the two."""
    layout = Layout(pointer_size)
    items = []
    for entry in map(lambda e: ItemType(*e), ITEM_TYPES):
        offsets = layout.offsets(layout.item_fields(entry))
        items.append({
            "number": entry.number, "record": entry.record, "third": entry.third,
            "carries": entry.carries, "holds": entry.holds, "value": entry.value,
            "size": layout.size_of(entry.record),
            "thirdOffset": offsets[entry.third], "nextOffset": offsets["Next"],
        })
    subs = [{"name": name, "carries": carries, "ownsMonthText": any(kind == "text" for _, kind in fields),
             "size": layout.size_of(name)}
            for name, (carries, fields) in SUB_RECORDS.items()]
    kinds = []
    for entry in map(lambda e: StructKind(*e), STRUCT_KINDS):
        kind = {"number": entry.number, "first": entry.first, "second": entry.second,
                "firstName": entry.first_name}
        if entry.first != "LetterTable":
            kind["below"] = BELOW[entry.second]
            kind["nodeSize"] = layout.size_of(entry.first_name)
        kinds.append(kind)
    return {"pointerSize": pointer_size, "tableSlots": TABLE_SLOTS, "itemTypes": items,
            "subRecords": subs, "structKinds": kinds, "letterNodeSize": layout.size_of("LetterNode")}
