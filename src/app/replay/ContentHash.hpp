#pragma once
// The content a replay was recorded with: every bullet pattern document under assets/patterns
// (its path and bytes) and the names of the registered templates, hashed. A replay of other
// content would play another game, so it is refused instead.
#include <cstdint>

namespace host {
class Templates;
}

class ContentHash {
public:
    static std::uint64_t Compute(const host::Templates& templates);
};
