// A DLL between a program and brindle.dll: what it gets comes from its own
// C runtime, which it releases with, whatever the program runs on.
#include "every_call.hpp"

extern "C" __declspec(dllexport) unsigned long __cdecl ExerciseLibrary() {
    return brindle::runtime_test::EveryTypeAndKind();
}
