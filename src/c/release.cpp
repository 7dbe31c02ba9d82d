// The C release functions: brindle/release.hpp by run-time numbers, with
// this library's delete and delete[], the ones the parts were made for.
#include "brindle/release.h"

#include "brindle/release.hpp"

extern "C" {

void BrindleReleaseItem(int itemType, void* item) { brindle::ReleaseItem(itemType, item); }

void BrindleReleaseStruct(int structKind, int itemType, void* root) {
    brindle::ReleaseStruct(structKind, itemType, root);
}

} // extern "C"
