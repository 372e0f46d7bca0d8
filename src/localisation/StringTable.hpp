#pragma once
// Reads one string table document: key to text.
//
// Every child of a top-level node is one entry (in practice the children of the root element;
// the element names are not examined). An entry is an element with a "name" attribute, the key;
// its text is all the text it contains with the markup removed ("<s name='k'>a<b>b</b></s>" is
// "ab"). Keys are case-sensitive.
//
// Problems are reported with host::Log::Warning naming the source, line, column and byte offset:
// text that is not well-formed XML rejects the whole document; an entry without "name", a key used
// a second time (the first is kept) and a comment, text or instruction among the entries are
// skipped and the rest of the table is used. Each kind of fault is reported in full the first
// time, the rest of its kind counted in one line at the end.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

using StringMap = std::map<std::string, std::string, std::less<>>;

class StringTable {
public:
    /// The largest table that is read (the game's are a few kilobytes); a larger file is refused.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    /// The entries of `document`, or nothing when it is not well-formed. `source` names the
    /// document in the log (its resource path).
    static std::optional<StringMap> Parse(std::string_view document, std::string_view source);
};
