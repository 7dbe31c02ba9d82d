// Brindle's C++ headers need C++17. Below it, this stops the compilation
// with one clear message, and BRINDLE_CXX17 (0) keeps the rest of each
// header out, so that no error about what C++14 lacks follows it. MSVC
// reports the standard in _MSVC_LANG unless /Zc:__cplusplus is given.
#ifndef BRINDLE_CXX17_HPP
#define BRINDLE_CXX17_HPP

#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L)
#define BRINDLE_CXX17 1
#else
#define BRINDLE_CXX17 0
#error "Brindle's C++ headers (brindle/*.hpp) need C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)"
#endif

#endif
