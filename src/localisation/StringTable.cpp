#include "localisation/StringTable.hpp"

#include "platform/log/Log.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <array>

namespace {

// "line 3, column 5 (byte 57)"
std::string Position(std::string_view document, std::ptrdiff_t offset) {
    if (offset < 0) return "an unknown position";
    auto end = static_cast<std::size_t>(std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(document.size())));
    auto before = document.substr(0, end);
    auto line = 1 + std::count(before.begin(), before.end(), '\n');
    auto lineStart = before.rfind('\n');
    auto lineText = before.substr(lineStart == std::string_view::npos ? 0 : lineStart + 1);
    // Columns count characters, as an editor shows them: UTF-8 continuation bytes are skipped.
    auto column = 1 + std::count_if(lineText.begin(), lineText.end(),
                                    [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " +
           std::to_string(offset) + ")";
}

// "Localisation/Russian.xml, line 3, column 5 (byte 57)"
std::string Where(std::string_view document, std::string_view source, std::ptrdiff_t offset) {
    return std::string(source) + ", " + Position(document, offset);
}

// All text inside an entry in document order; pugixml walks the tree without recursion, so
// deep nesting cannot exhaust the stack.
class InnerText : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        return true;
    }
    std::string text;
};

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string_view Describe(pugi::xml_node_type type) {
    switch (type) {
    case pugi::node_comment: return "a comment";
    case pugi::node_pcdata: return "text";
    case pugi::node_cdata: return "a CDATA section";
    case pugi::node_pi: return "a processing instruction";
    default: return "a node that is not an element";
    }
}

enum class Fault { NotAnEntry, NoName, SecondUse, Count };

// Reports each kind of fault once in full and counts the rest.
class FaultReport {
public:
    FaultReport(std::string_view document, std::string_view source) : document_(document), source_(source) {}

    template <class Describe>
    void Add(Fault kind, std::ptrdiff_t offset, Describe describe) {
        Seen& seen = seen_[static_cast<std::size_t>(kind)];
        if (seen.count++ == 0) host::Log::Warning("String table " + Where(document_, source_, offset) + ": " + describe());
        seen.last = offset;
    }
    void Finish() const {
        static constexpr std::string_view kWhat[] = {"nodes that are not entries", "entries without a name",
                                                     "keys used a second time"};
        for (std::size_t kind = 0; kind < seen_.size(); ++kind) {
            const Seen& seen = seen_[kind];
            if (seen.count < 2) continue;
            host::Log::Warning("String table " + std::string(source_) + ": " + std::to_string(seen.count - 1) +
                               " more " + std::string(kWhat[kind]) + ", skipped like the first; the last at " +
                               Position(document_, seen.last));
        }
    }

private:
    struct Seen {
        std::size_t count = 0;
        std::ptrdiff_t last = 0;
    };
    std::string_view document_;
    std::string_view source_;
    std::array<Seen, static_cast<std::size_t>(Fault::Count)> seen_{};
};

}  // namespace

std::optional<StringMap> StringTable::Parse(std::string_view document, std::string_view source) {
    // Comments and instructions are parsed only so that misplaced ones can be reported; a lone
    // blank text is kept so that an entry may consist of a space.
    constexpr unsigned kOptions =
        pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single;
    pugi::xml_document xml;
    auto result = xml.load_buffer(document.data(), document.size(), kOptions, pugi::encoding_utf8);
    if (!result) {
        host::Log::Warning("String table " + Where(document, source, result.offset) + ": " + result.description() +
                           "; the table is not used");
        return std::nullopt;
    }

    // Each kind of fault is reported in full the first time; later ones of the same kind are
    // counted and summed up in one line at the end, so a table with a fault repeated a hundred
    // thousand times still loads in linear time and writes three lines.
    FaultReport report(document, source);
    StringMap strings;
    std::map<std::string, std::ptrdiff_t, std::less<>> firstSeen;
    for (auto top : xml.children()) {
        for (auto entry : top.children()) {
            const std::ptrdiff_t offset = entry.offset_debug();
            if (entry.type() != pugi::node_element) {
                if (entry.type() == pugi::node_pcdata && IsBlank(entry.value())) continue;
                report.Add(Fault::NotAnEntry, offset, [&] {
                    return std::string(Describe(entry.type())) + " among the entries; skipped";
                });
                continue;
            }
            auto name = entry.attribute("name");
            if (!name) {
                report.Add(Fault::NoName, offset, [&] {
                    return "entry <" + std::string(entry.name()) + "> has no \"name\" attribute; skipped";
                });
                continue;
            }
            std::string key = name.value();
            if (auto seen = firstSeen.find(key); seen != firstSeen.end()) {
                report.Add(Fault::SecondUse, offset, [&] {
                    return "key \"" + key + "\" is used a second time (first at " + Position(document, seen->second) +
                           "); the first is kept";
                });
                continue;
            }
            InnerText inner;
            entry.traverse(inner);
            firstSeen.emplace(key, offset);
            strings.emplace(std::move(key), std::move(inner.text));
        }
    }
    report.Finish();
    return strings;
}
