"""The debugger views' layout of the records, sub-records and nodes against
the compiler's:
    description_check.py DESCRIPTION_JSON VIEWS_DIR
DESCRIPTION_JSON is what brindle_description wrote from item_types.hpp and
struct_kinds.hpp at build time, with the sizes and offsets the compiler gave
the records; the views in VIEWS_DIR read the same description from the
tables it wrote beside it and lay the records out by their own rules, for
any pointer width (brindle_records.description): at this build's width
every size and offset must be the same."""

import json
import os
import sys


def differences(path, headers, views):
    if isinstance(headers, dict) and isinstance(views, dict):
        found = []
        for key in sorted(set(headers) | set(views)):
            if key not in views:
                found.append("%s.%s: in the description, not in the views" % (path, key))
            elif key not in headers:
                found.append("%s.%s: in the views, not in the description" % (path, key))
            else:
                found += differences("%s.%s" % (path, key), headers[key], views[key])
        return found
    if isinstance(headers, list) and isinstance(views, list):
        found = []
        for index in range(max(len(headers), len(views))):
            if index >= len(views):
                found.append("%s[%d]: %s is not in the views" % (path, index, json.dumps(headers[index])))
            elif index >= len(headers):
                found.append("%s[%d]: %s is not in the description" % (path, index, json.dumps(views[index])))
            else:
                found += differences("%s[%d]" % (path, index), headers[index], views[index])
        return found
    return [] if headers == views else ["%s: the compiler gives %r, the views %r" % (path, headers, views)]


def main():
    with open(sys.argv[1]) as text:
        headers = json.load(text)
    sys.path.insert(0, sys.argv[2])
    import brindle_records
    found = differences("description", headers, brindle_records.description(headers["pointerSize"]))
    if found:
        print("The debugger views (brindle_records.py) lay the records out unlike the compiler:")
        print("\n".join(found))
        return 1
    print("%d item types, %d sub-records and %d nodes, laid out alike" % (
        len(headers["itemTypes"]), len(headers["subRecords"]), len(headers["nodes"])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
