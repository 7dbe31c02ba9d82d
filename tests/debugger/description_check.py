"""The debugger views' description of the records, sub-records, nodes and
structure kinds against the one the headers give:
    description_check.py DESCRIPTION_JSON VIEWS_DIR
DESCRIPTION_JSON is what brindle_description printed from item_types.hpp
and struct_kinds.hpp at build time, with that build's sizes and offsets;
the views' own (brindle_records.description) must be the same, entry for
entry."""

import json
import os
import sys


def differences(path, headers, views):
    if isinstance(headers, dict) and isinstance(views, dict):
        found = []
        for key in sorted(set(headers) | set(views)):
            if key not in views:
                found.append("%s.%s: in the headers, not in the views" % (path, key))
            elif key not in headers:
                found.append("%s.%s: in the views, not in the headers" % (path, key))
            else:
                found += differences("%s.%s" % (path, key), headers[key], views[key])
        return found
    if isinstance(headers, list) and isinstance(views, list):
        found = []
        for index in range(max(len(headers), len(views))):
            if index >= len(views):
                found.append("%s[%d]: %s is not in the views" % (path, index, json.dumps(headers[index])))
            elif index >= len(headers):
                found.append("%s[%d]: %s is not in the headers" % (path, index, json.dumps(views[index])))
            else:
                found += differences("%s[%d]" % (path, index), headers[index], views[index])
        return found
    return [] if headers == views else ["%s: the headers say %r, the views %r" % (path, headers, views)]


def main():
    with open(sys.argv[1]) as text:
        headers = json.load(text)
    sys.path.insert(0, sys.argv[2])
    import brindle_records
    found = differences("description", headers, brindle_records.description(headers["pointerSize"]))
    if found:
        print("The debugger views (brindle_records.py) disagree with item_types.hpp and struct_kinds.hpp:")
        print("\n".join(found))
        return 1
    print("%d item types and %d structure kinds, described alike" % (len(headers["itemTypes"]),
                                                                      len(headers["structKinds"])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
