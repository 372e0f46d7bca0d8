#include "localisation/StringTable.hpp"

#include "platform/log/Log.hpp"

#include <pugixml.hpp>

#include <algorithm>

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

    StringMap strings;
    std::map<std::string, std::ptrdiff_t, std::less<>> firstSeen;
    for (auto top : xml.children()) {
        for (auto entry : top.children()) {
            auto at = [&] { return "String table " + Where(document, source, entry.offset_debug()); };
            if (entry.type() != pugi::node_element) {
                if (entry.type() == pugi::node_pcdata && IsBlank(entry.value())) continue;
                host::Log::Warning(at() + ": " + std::string(Describe(entry.type())) +
                                   " among the entries; skipped");
                continue;
            }
            auto name = entry.attribute("name");
            if (!name) {
                host::Log::Warning(at() + ": entry <" + entry.name() + "> has no \"name\" attribute; skipped");
                continue;
            }
            std::string key = name.value();
            if (auto seen = firstSeen.find(key); seen != firstSeen.end()) {
                host::Log::Warning(at() + ": key \"" + key + "\" is used a second time (first at " +
                                   Position(document, seen->second) + "); the first is kept");
                continue;
            }
            InnerText inner;
            entry.traverse(inner);
            firstSeen.emplace(key, entry.offset_debug());
            strings.emplace(std::move(key), std::move(inner.text));
        }
    }
    return strings;
}
