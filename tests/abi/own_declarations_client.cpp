// A client compiled apart from the library that declares the records itself,
// from their published layout alone, reads every field and releases every
// part. Any difference in layout or allocation form shows here (and under
// the sanitizers or memcheck as a bad read or a leak).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

extern "C" {
// C linkage keeps the plain symbol names, so these declarations link to the library although its
// own header is not included. The result is an untyped pointer: the number passed as itemType
// decides which record it must be cast to.
void* GetItem(int itemType, const char* id);
void* GetStruct1(int itemType, int nItems);
void* GetStruct5(int itemType, int nItems);
}

namespace {

struct ClockTime {
    std::int32_t Hour, Min, Sec;
};
struct NumDate {
    std::int32_t Day, Month, Year;
};
// The month is three letters and a terminator held inside the record, so it goes with the record
// and needs no release of its own.
struct AbbrDate {
    std::int32_t Day;
    char Month[4];
    std::int32_t Year;
};
// Here the month is a pointer to a separate char array, which has to be released with delete[]
// before the record that holds the pointer.
struct NameDate {
    std::int32_t Day;
    char* Month;
    std::int32_t Year;
};

// The ten item records share one order of fields: Id, Code, the time or date, Next. Only the third
// field differs, in its type and in whether it is a pointer or lies in the record. Field order and
// widths must stay as they are, since the offsets read below follow from them.
struct Item1 {
    char* Id;
    std::uint32_t Code;
    char* Clock;
    Item1* Next;
};
struct Item2 {
    char* Id;
    std::uint32_t Code;
    ClockTime* Clock;
    Item2* Next;
};
// The time lies in the item itself, so deleting the item releases it too; Item2 holds the same
// record behind a pointer and needs one more delete.
struct Item3 {
    char* Id;
    std::uint32_t Code;
    ClockTime Clock;
    Item3* Next;
};
struct Item4 {
    char* Id;
    std::uint32_t Code;
    char* Calendar;
    Item4* Next;
};
struct Item5 {
    char* Id;
    std::uint32_t Code;
    NumDate* Calendar;
    Item5* Next;
};
struct Item6 {
    char* Id;
    std::uint32_t Code;
    NumDate Calendar;
    Item6* Next;
};
struct Item7 {
    char* Id;
    std::uint32_t Code;
    AbbrDate* Calendar;
    Item7* Next;
};
struct Item8 {
    char* Id;
    std::uint32_t Code;
    AbbrDate Calendar;
    Item8* Next;
};
struct Item9 {
    char* Id;
    std::uint32_t Code;
    NameDate* Calendar;
    Item9* Next;
};
struct Item10 {
    char* Id;
    std::uint32_t Code;
    NameDate Calendar;
    Item10* Next;
};

// Items is untyped because one node form serves every item type; the reader casts it to the type
// it asked the structure for.
struct LetterNode {
    void* Items;
    signed char Letter;
    LetterNode* Next;
};
struct GroupNode {
    LetterNode* Letters;
    signed char Letter;
    GroupNode* Next;
};
// Table is an array of 26 item chains, one for each second initial from A to Z, with null where no
// item has that initial. Next and Prior link the nodes both ways.
struct DoubleTableNode {
    void** Table;
    signed char Letter;
    DoubleTableNode* Next;
    DoubleTableNode* Prior;
};

// Counts the failed checks of the whole run; main turns a count above zero into exit status 1.
int failures = 0;

// Reports a failure and carries on, so a caller that goes on to use a pointer has to test it
// itself, as Get does.
void Expect(bool condition, const std::string& what) {
    if (!condition) {
        ++failures;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

// Needs a capital at the start and another right after the first space. A null id leaves space
// null, and the && chain then stops before any character is read. With a space at the very end,
// space[1] is the terminator, which fails the range test.
void ExpectId(const char* id) {
    const char* space = id ? std::strchr(id, ' ') : nullptr;
    Expect(space != nullptr && id[0] >= 'A' && id[0] <= 'Z' && space[1] >= 'A' && space[1] <= 'Z',
           std::string("identifier ") + (id ? id : "(null)"));
}

void ExpectClock(const ClockTime& t) {
    Expect(t.Hour >= 0 && t.Hour < 24 && t.Min >= 0 && t.Min < 60 && t.Sec >= 0 && t.Sec < 60, "time");
}
void ExpectDate(std::int32_t day, std::int32_t year) { Expect(day >= 1 && day <= 31 && year == 2019, "date"); }
// Accepts exactly the twelve full English names. A null name matches none of them and is reported
// as a failure without reaching strcmp.
void ExpectMonthName(const char* name) {
    static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    bool known = false;
    for (const char* n : names) known = known || (name && std::strcmp(name, n) == 0);
    Expect(known, "month name");
}

// ItemT must be the record that belongs to the number type, since nothing here can check the cast.
// A null item is reported and returned, and the callers' if then skips its block. For a given id
// the text must be equal but the address different: the item has to own its copy, because the
// callers release it with delete[].
template <class ItemT>
ItemT* Get(int type, const char* id) {
    auto* item = static_cast<ItemT*>(GetItem(type, id));
    Expect(item != nullptr, "item of type " + std::to_string(type));
    if (item != nullptr) {
        ExpectId(item->Id);
        Expect(item->Next == nullptr, "null Next");
        if (id != nullptr) Expect(std::strcmp(item->Id, id) == 0 && item->Id != id, "copied identifier");
    }
    return item;
}

// Each block reads the item first and then releases it from the inside out, as the pointers to the
// parts are stored in the item. The form of delete must match the allocation: delete[] for texts,
// plain delete for a single time, date or item record.
void ReadAndReleaseEveryType(const char* id) {
    if (auto* i = Get<Item1>(1, id)) {
        Expect(std::strlen(i->Clock) == 8 && i->Clock[2] == ':', "Item1 text");
        delete[] i->Id;
        delete[] i->Clock;
        delete i;
    }
    if (auto* i = Get<Item2>(2, id)) {
        ExpectClock(*i->Clock);
        delete[] i->Id;
        delete i->Clock;
        delete i;
    }
    if (auto* i = Get<Item3>(3, id)) {
        ExpectClock(i->Clock);
        delete[] i->Id;
        delete i;
    }
    if (auto* i = Get<Item4>(4, id)) {
        Expect(std::strlen(i->Calendar) == 10 && std::strcmp(i->Calendar + 6, "2019") == 0, "Item4 text");
        delete[] i->Id;
        delete[] i->Calendar;
        delete i;
    }
    if (auto* i = Get<Item5>(5, id)) {
        ExpectDate(i->Calendar->Day, i->Calendar->Year);
        Expect(i->Calendar->Month >= 1 && i->Calendar->Month <= 12, "month");
        delete[] i->Id;
        delete i->Calendar;
        delete i;
    }
    if (auto* i = Get<Item6>(6, id)) {
        ExpectDate(i->Calendar.Day, i->Calendar.Year);
        Expect(i->Calendar.Month >= 1 && i->Calendar.Month <= 12, "month");
        delete[] i->Id;
        delete i;
    }
    if (auto* i = Get<Item7>(7, id)) {
        ExpectDate(i->Calendar->Day, i->Calendar->Year);
        Expect(std::strlen(i->Calendar->Month) == 3, "abbreviation");
        delete[] i->Id;
        delete i->Calendar;
        delete i;
    }
    if (auto* i = Get<Item8>(8, id)) {
        ExpectDate(i->Calendar.Day, i->Calendar.Year);
        Expect(std::strlen(i->Calendar.Month) == 3, "abbreviation");
        delete[] i->Id;
        delete i;
    }
    // The deepest case, with three levels: the month name hangs on the date and the date on the
    // item, so they are released in that order, the name being reachable only through the date.
    if (auto* i = Get<Item9>(9, id)) {
        ExpectDate(i->Calendar->Day, i->Calendar->Year);
        ExpectMonthName(i->Calendar->Month);
        delete[] i->Id;
        delete[] i->Calendar->Month;
        delete i->Calendar;
        delete i;
    }
    if (auto* i = Get<Item10>(10, id)) {
        ExpectDate(i->Calendar.Day, i->Calendar.Year);
        ExpectMonthName(i->Calendar.Month);
        delete[] i->Id;
        delete[] i->Calendar.Month;
        delete i;
    }
}

// Releases a chain and returns its length, 0 for a null chain. Next is read before the item is
// deleted, since it is gone afterwards.
int ReleaseItems(Item8* item) {
    int count = 0;
    while (item != nullptr) {
        Item8* next = item->Next;
        ExpectId(item->Id);
        delete[] item->Id;
        delete item;
        item = next;
        ++count;
    }
    return count;
}

// Builds 40 items of type 8 in kinds 1 and 5 and takes each structure apart while counting. The
// count shows that no item was lost or linked twice on the way. At every level the contents go
// before the node, and the node's Next is saved before the node is deleted.
void WalkAndReleaseStructures() {
    int count = 0;
    for (auto* group = static_cast<GroupNode*>(GetStruct1(8, 40)); group != nullptr;) {
        for (LetterNode* letters = group->Letters; letters != nullptr;) {
            count += ReleaseItems(static_cast<Item8*>(letters->Items));
            LetterNode* next = letters->Next;
            delete letters;
            letters = next;
        }
        GroupNode* next = group->Next;
        delete group;
        group = next;
    }
    Expect(count == 40, "kind 1 holds 40 items");

    count = 0;
    DoubleTableNode* prior = nullptr;
    for (auto* node = static_cast<DoubleTableNode*>(GetStruct5(8, 40)); node != nullptr;) {
        // Prior must be null at the first node and the node just visited at each later one.
        Expect(node->Prior == prior, "Prior link");
        // Empty slots are null and add 0, so the whole table can be walked without a test.
        for (int slot = 0; slot < 26; ++slot) count += ReleaseItems(static_cast<Item8*>(node->Table[slot]));
        delete[] node->Table;
        prior = node;
        DoubleTableNode* next = node->Next;
        delete node;
        node = next;
    }
    Expect(count == 40, "kind 5 holds 40 items");
}

} // namespace

// The null id leaves the identifier to the library. The given one has a hyphen in its first word,
// so its second initial is the S after the space, not the b after the hyphen.
int main() {
    ReadAndReleaseEveryType(nullptr);
    ReadAndReleaseEveryType("Navy-blue Sky");
    WalkAndReleaseStructures();
    std::printf("%s\n", failures == 0 ? "all checks passed" : "checks failed");
    return failures == 0 ? 0 : 1;
}
