// Fuzz target: a string table document. Whatever it holds, parsing ends without a fault (no
// crash, no undefined behaviour, no unbounded time or memory).
#include "FuzzCheck.hpp"
#include "localisation/StringTable.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    StringTable::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz input");
    return 0;
}
