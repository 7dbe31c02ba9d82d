// Every record, sub-record, node and table of the public headers, named once
// in a definition of the library's own: a compiler describes in its debug
// information only the types a program uses, and a debugger that reads the
// library's debug information should know each of them (ptype LetterTable,
// print *(ItemTable*) p) in a program that never names them.
#include "brindle/items.h"
#include "brindle/nodes.h"

namespace brindle::lib {

struct PublicTypes {
    Item1* item1;
    Item2* item2;
    Item3* item3;
    Item4* item4;
    Item5* item5;
    Item6* item6;
    Item7* item7;
    Item8* item8;
    Item9* item9;
    Item10* item10;
    ClockTime* clockTime;
    NumDate* numDate;
    AbbrDate* abbrDate;
    NameDate* nameDate;
    LetterNode* letterNode;
    GroupNode* groupNode;
    TableNode* tableNode;
    DoubleGroupNode* doubleGroupNode;
    DoubleTableNode* doubleTableNode;
    ItemTable* itemTable;
    LetterTable* letterTable;
};

// Read by nothing; a definition with external linkage stays in the library
// and so does its debug information.
extern const PublicTypes publicTypes;
const PublicTypes publicTypes{};

} // namespace brindle::lib
