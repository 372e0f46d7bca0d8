// Fuzz target: the preferences file, then the profile and the upgrade records read from it.
// A file that decodes must encode and decode back to the same values; the profile's readers must
// answer values in their ranges whatever the file held.
#include "FuzzCheck.hpp"
#include "FuzzProfile.hpp"
#include "Resealed.hpp"
#include "platform/prefs/FilePrefsStore.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using Values = host::FilePrefsStore::Values;

bool SameBits(const Values& a, const Values& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) return false;
        const float* f = std::get_if<float>(&i->second);
        if (f ? std::bit_cast<std::uint32_t>(*f) != std::bit_cast<std::uint32_t>(std::get<float>(j->second))
              : i->second != j->second)
            return false;
    }
    return true;
}

void Check(std::string_view bytes) {
    Values values;
    if (auto error = host::FilePrefsStore::Decode(bytes, values)) {
        FUZZ_CHECK(error->offset <= bytes.size());
        return;
    }
    const std::string encoded = host::FilePrefsStore::Encode(values);
    Values again;
    FUZZ_CHECK(!host::FilePrefsStore::Decode(encoded, again));
    FUZZ_CHECK(SameBits(values, again));
    fuzz::CheckProfile(values);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    fuzz::AsGivenAndResealed(data, size, Check);
    return 0;
}
