#include "platform/render/SpriteId.hpp"

#include <deque>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace host {
namespace {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Table {
    // A deque keeps every stored name at its address, so the map's views stay valid.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, std::uint32_t, StringHash, std::equal_to<>> byName;
    // Engines on other threads intern their names in the same table.
    std::shared_mutex guard;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

SpriteId SpriteId::Of(std::string_view name) {
    if (name.empty()) return {};
    Table& t = table();
    {
        std::shared_lock read(t.guard);
        if (auto it = t.byName.find(name); it != t.byName.end()) return SpriteId(it->second);
    }
    std::unique_lock write(t.guard);
    if (auto it = t.byName.find(name); it != t.byName.end()) return SpriteId(it->second);
    t.names.emplace_back(name);
    const auto index = static_cast<std::uint32_t>(t.names.size());
    t.byName.emplace(t.names.back(), index);
    return SpriteId(index);
}

std::string_view SpriteId::name() const {
    if (index_ == 0) return {};
    Table& t = table();
    std::shared_lock read(t.guard);
    return t.names[index_ - 1];
}

std::uint32_t SpriteId::Count() {
    Table& t = table();
    std::shared_lock read(t.guard);
    return static_cast<std::uint32_t>(t.names.size());
}

}  // namespace host
