/* A C99 program that releases and checks what it gets through
 * brindle/release.h and brindle/check.h: every item type alone and in every
 * structure kind, each checked sound before it is released, and an item and
 * a structure damaged on purpose, whose reports it prints; and with
 * brindle/replay.h a structure saved as JSON, rebuilt and shrunk. Run it in
 * a directory with a Colors.txt; it exits with 1 on any surprise. */
#include <stdio.h>
#include <string.h>

#include <brindle.h>
#include <brindle/check.h>
#include <brindle/release.h>
#include <brindle/replay.h>

/* The five getters share this signature, which lets one loop reach them through a table. */
typedef void* (*StructGetter)(int itemType, int nItems);

static int failures = 0;

/* Reports and counts a broken expectation but goes on, so one run can show several failures; main
   turns the count into the exit status. */
static void Expect(int holds, const char* what) {
    if (!holds) {
        printf("FAILED: %s\n", what);
        ++failures;
    }
}

static void EveryItemType(void) {
    char message[256];
    int type;
    for (type = 1; type <= 10; ++type) {
        void* item = GetItem(type, NULL);
        Expect(item != NULL, "GetItem gives an item");
        /* Leftover text makes sure that the empty message tested below was written by this check. */
        strcpy(message, "not written");
        Expect(BrindleCheckItem(type, item, message, sizeof message) == 0, "a fresh item is sound");
        Expect(message[0] == '\0', "a sound item's message is empty");
        BrindleReleaseItem(type, item);
    }
}

static void EveryStructure(void) {
    /* The order is that of the kind numbers: the getter of kind k stands at k - 1, and the check
       and the release are given the same kind and type. */
    static const StructGetter getters[5] = {GetStruct1, GetStruct2, GetStruct3, GetStruct4, GetStruct5};
    char message[256];
    int kind, type;
    for (kind = 1; kind <= 5; ++kind) {
        for (type = 1; type <= 10; ++type) {
            void* root = getters[kind - 1](type, 30);
            Expect(root != NULL, "GetStruct gives a structure");
            Expect(BrindleCheckStruct(kind, type, root, message, sizeof message) == 0, "a fresh structure is sound");
            Expect(message[0] == '\0', "a sound structure's message is empty");
            BrindleReleaseStruct(kind, type, root);
        }
    }
}

static void Damaged(void) {
    char message[256];
    char cut[8];
    /* A given Id makes the first letter known, so the byte changed below can be set back to 'A'
       before the release. */
    Item9* item = (Item9*)GetItem(9, "Alice Blue");
    GroupNode* root = (GroupNode*)GetStruct1(3, 30);
    Item3* first = (Item3*)root->Letters->Items;
    /* Points into the item itself, at the letter after the first space, so writing through it
       damages the structure; the Id must hold a space. */
    char* second = strchr(first->Id, ' ') + 1;

    item->Id[0] = 'a';
    Expect(BrindleCheckItem(9, item, message, sizeof message) != 0, "a damaged item is not sound");
    Expect(strstr(message, "Id does not start with a capital A to Z") != NULL, "the item's report names the rule");
    printf("damaged item: %s\n", message);
    /* A length of 7 in a buffer of 8 shows both that the report filled it and that the terminator
       fits. */
    Expect(BrindleCheckItem(9, item, cut, sizeof cut) != 0 && strlen(cut) == sizeof cut - 1,
           "a report is cut to the buffer and terminated");
    item->Id[0] = 'A';
    BrindleReleaseItem(9, item);

    *second = (char)(*second + ('a' - 'A'));
    Expect(BrindleCheckStruct(1, 3, root, message, sizeof message) != 0, "a damaged structure is not sound");
    Expect(strstr(message, "second word of Id does not start with a capital A to Z") != NULL,
           "the structure's report names the rule");
    printf("damaged structure: %s\n", message);
    *second = (char)(*second - ('a' - 'A'));
    BrindleReleaseStruct(1, 3, root);
}

/* Fails while the first item of the first chain is still there. */
static int StillHoldsFirst(const void* root, void* context) {
    const GroupNode* groups = (const GroupNode*)root;
    /* Compares addresses, not Ids, so context must be an item of the very structure being shrunk.
       Letters is followed without a test, so root must not be empty. */
    return groups->Letters->Items == context;
}

static void Replayed(void) {
    char message[256];
    int kind = 0, type = 0;
    GroupNode* root = (GroupNode*)GetStruct1(5, 30);
    char* saved = BrindleStructToJson(1, 5, root);
    GroupNode* rebuilt = (GroupNode*)BrindleFromJson(saved, &kind, &type, message, sizeof message);
    char* again;
    Expect(rebuilt != NULL && kind == 1 && type == 5 && message[0] == '\0', "a saved structure is rebuilt");
    again = BrindleStructToJson(kind, type, rebuilt);
    Expect(again != NULL && strcmp(again, saved) == 0, "the rebuilt structure gives the same JSON");
    /* The item's address is taken from rebuilt before the call, and rebuilt then becomes the head
       that is returned. No Next at group, letter or item level means one item is left. */
    rebuilt = (GroupNode*)BrindleShrinkStruct(1, 5, rebuilt, StillHoldsFirst, rebuilt->Letters->Items);
    Expect(BrindleCheckStruct(1, 5, rebuilt, message, sizeof message) == 0 && rebuilt->Next == NULL &&
               rebuilt->Letters->Next == NULL && ((Item5*)rebuilt->Letters->Items)->Next == NULL,
           "shrinking leaves the one item that is needed");
    Expect(BrindleFromJson("{\"kind\": 1}", &kind, &type, message, sizeof message) == NULL &&
               strstr(message, "line 1") != NULL,
           "a text that is not a structure is refused, saying where");
    /* Texts go back through BrindleReleaseJson and structures through BrindleReleaseStruct;
       rebuilt is separate from root, so each is released once. */
    BrindleReleaseJson(again);
    BrindleReleaseJson(saved);
    BrindleReleaseStruct(1, 5, rebuilt);
    BrindleReleaseStruct(1, 5, root);
}

int main(void) {
    EveryItemType();
    EveryStructure();
    Damaged();
    Replayed();
    if (failures == 0) printf("C client: released and checked every item type and structure kind, and replayed one\n");
    return failures == 0 ? 0 : 1;
}
