"""The records, nodes and structure kinds of Brindle's public headers, as the
debugger views read them: field by field, laid out as a C compiler lays out
the plain structures (every field at its natural alignment), for a target of
any pointer width. Nothing here imports a debugger."""

# The tables themselves: what brindle_description wrote from item_types.hpp
# and struct_kinds.hpp when the library was built.
from brindle_tables import BELOW, HOLDS, ITEM_TYPES, NODES, STRUCT_KINDS, SUB_RECORDS, TABLE_SLOTS  # noqa: F401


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
    """The description with the sizes and offsets of these layout rules, in
    the form brindle_description writes it with the compiler's, for
    comparing the two."""
    layout = Layout(pointer_size)

    def fields_of(fields):
        offsets = layout.offsets(fields)
        return [{"name": name, "kind": kind, "offset": offsets[name]} for name, kind in fields]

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
             "size": layout.size_of(name), "fields": fields_of(fields)}
            for name, (carries, fields) in SUB_RECORDS.items()]
    nodes = [{"name": name, "size": layout.size_of(name), "fields": fields_of(fields)}
             for name, fields in NODES.items()]
    kinds = []
    for entry in map(lambda e: StructKind(*e), STRUCT_KINDS):
        kind = {"number": entry.number, "first": entry.first, "second": entry.second,
                "firstName": entry.first_name}
        if entry.first != "LetterTable":
            kind["below"] = BELOW[entry.second]
            kind["nodeSize"] = layout.size_of(entry.first_name)
        kinds.append(kind)
    return {"pointerSize": pointer_size, "tableSlots": TABLE_SLOTS, "itemTypes": items,
            "subRecords": subs, "nodes": nodes, "structKinds": kinds}
