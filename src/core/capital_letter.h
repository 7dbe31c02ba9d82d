#pragma once

namespace brindle {

// A capital A to Z, judged by the byte alone as the "C" locale does, whatever
// locale the client has set: no byte above 127 is a capital.
inline bool IsCapitalLetter(char letter) { return letter >= 'A' && letter <= 'Z'; }

} // namespace brindle
