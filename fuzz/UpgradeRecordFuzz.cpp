// Fuzz target: an upgrade record's text, parsed on its own and read by an upgrade through the
// profile. A text that parses must format back to a text that parses to the same numbers.
#include "FuzzCheck.hpp"
#include "FuzzProfile.hpp"
#include "core/Upgrade.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto values = Upgrade::Parse(text)) {
        const auto& v = *values;
        FUZZ_CHECK(Upgrade::Parse(Upgrade::Format(v[0], v[1], v[2], v[3])) == values);
    }
    host::FilePrefsStore::Values profile;
    for (const char* key : {"Armor", "MainGun", "Defenders", "Drones"}) profile.emplace(key, text);
    fuzz::CheckProfile(profile);
    return 0;
}
