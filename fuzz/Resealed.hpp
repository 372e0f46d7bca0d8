#pragma once
// Random edits of a checksummed file almost always break its checksum, so the fuzz targets of
// such files also decode each input with its checksum line made right again: that way the edits
// reach the records behind the checksum.
#include "platform/prefs/RecordFile.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

/// `bytes` up to its last line that starts with "end ", sealed with the right checksum; nothing
/// when there is no such line.
inline std::optional<std::string> Resealed(std::string_view bytes) {
    std::size_t at = bytes.rfind("\nend ");
    if (at != std::string_view::npos) ++at;
    else if (bytes.substr(0, 4) == "end ") at = 0;
    else return std::nullopt;
    return host::RecordFile::Seal(bytes.substr(0, at));
}

/// Runs `check` on the input as it is, then on its resealed form when it has one.
template <class Check>
void AsGivenAndResealed(const std::uint8_t* data, std::size_t size, Check check) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    if (auto resealed = Resealed(bytes)) check(*resealed);
}

}  // namespace fuzz
