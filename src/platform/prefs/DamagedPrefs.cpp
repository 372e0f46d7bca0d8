/*
 * Moves an unusable preference to a spare key in the same store and logs what it held. SetAside
 * picks the backup key, has Describe render the value (texts go through Quoted), copies it with
 * its own type and then deletes the original. Nothing is flushed here, so writing the move out is
 * left to the store's next Flush.
 */
#include "platform/prefs/DamagedPrefs.hpp"

#include "platform/log/Log.hpp"

#include <cstdio>

namespace host {
namespace {

constexpr std::size_t kShownBytes = 64;

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < kShownBytes; ++i) {
        // Unsigned, so that a byte such as 0xff fails the range test below and prints as \xff
        // rather than as a sign-extended negative int.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    out += '"';
    // The cut counts input bytes before escaping: a 70-byte text shows its first 64 and then (70
    // bytes).
    if (text.size() > kShownBytes) out += " (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace

std::string DamagedPrefs::Describe(const PrefsStore& store, std::string_view key) {
    switch (store.KindOf(key)) {
    case PrefsKind::Int: return "the int " + std::to_string(store.GetInt(key));
    case PrefsKind::Float: {
        char text[32];
        // Nine significant digits tell any two finite floats apart: 0.1f prints as 0.100000001.
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(store.GetFloat(key)));
        return std::string("the float ") + text;
    }
    case PrefsKind::String: return "the text " + Quoted(store.GetString(key));
    case PrefsKind::Missing: break;
    }
    return "nothing";
}

std::string DamagedPrefs::SetAside(PrefsStore& store, std::string_view key, std::string_view what,
                                   std::string_view problem, std::string_view fallback) {
    const std::string name(key);
    std::string backup = name + ".damaged";
    for (int n = 2; store.HasKey(backup); ++n) backup = name + ".damaged." + std::to_string(n);
    const std::string value = Describe(store, key);
    switch (store.KindOf(key)) {
    case PrefsKind::Int: store.SetInt(backup, store.GetInt(key)); break;
    case PrefsKind::Float: store.SetFloat(backup, store.GetFloat(key)); break;
    case PrefsKind::String: store.SetString(backup, store.GetString(key)); break;
    case PrefsKind::Missing: break;
    }
    store.DeleteKey(key);
    Log::Warning(std::string(what) + " \"" + name + "\" " + std::string(problem) + " (" + value + "); kept as \"" +
                 backup + "\"; " + std::string(fallback));
    return backup;
}

}  // namespace host
