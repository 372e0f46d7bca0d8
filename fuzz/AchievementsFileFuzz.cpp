// Fuzz target: the local achievements file. A file that decodes holds each achievement once and
// encodes and decodes back to the same unlocks.
#include "FuzzCheck.hpp"
#include "Resealed.hpp"
#include "platform/services/LocalGameServices.hpp"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

using host::LocalGameServices;

namespace {

void Check(std::string_view bytes) {
    std::vector<LocalGameServices::Unlock> unlocked;
    if (auto error = LocalGameServices::Decode(bytes, unlocked)) {
        FUZZ_CHECK(error->offset <= bytes.size());
        return;
    }
    std::set<std::string_view> ids;
    for (const auto& unlock : unlocked) FUZZ_CHECK(ids.insert(unlock.id).second);
    std::vector<LocalGameServices::Unlock> again;
    FUZZ_CHECK(!LocalGameServices::Decode(LocalGameServices::Encode(unlocked), again));
    FUZZ_CHECK(again.size() == unlocked.size());
    for (std::size_t i = 0; i < again.size(); ++i)
        FUZZ_CHECK(again[i].id == unlocked[i].id && again[i].time == unlocked[i].time);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    fuzz::AsGivenAndResealed(data, size, Check);
    return 0;
}
