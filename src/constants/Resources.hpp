#pragma once
// Resource paths of the game's bullet-pattern documents (assets/patterns/NAME.xml is
// "patterns/NAME"), listed by the build from the folder itself.
#include "constants/PatternDocuments.hpp"

namespace k {

struct Resources {
    static constexpr const auto& PATTERNS = kPatternDocuments;
};

}  // namespace k
