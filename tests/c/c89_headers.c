/* Every C header compiles as C89 with every warning an error. */
#include <brindle.h>
#include <brindle/check.h>
#include <brindle/release.h>
#include <brindle/replay.h>

int main(void) { return 0; }
