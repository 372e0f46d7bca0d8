#pragma once
// A sprite by name: the name of an SVG or PNG under assets/sprites without its extension
// ("player_ship" for sprites/player_ship.svg). Names are interned once per process, so
// renderers and back ends pass a small number around instead of a string, and a back end keeps
// its textures in a table indexed by it. Any thread may intern and read names.
#include <cstdint>
#include <string_view>

namespace host {

class SpriteId {
public:
    /// No sprite.
    constexpr SpriteId() = default;
    /// The id of `name` (interned on first use); the empty name gives no sprite.
    static SpriteId Of(std::string_view name);

    /// The sprite's name; "" for no sprite.
    std::string_view name() const;
    /// 1-based; 0 for no sprite.
    constexpr std::uint32_t index() const { return index_; }
    constexpr explicit operator bool() const { return index_ != 0; }
    constexpr bool operator==(const SpriteId&) const = default;

    /// Number of names interned so far (the highest index in use).
    static std::uint32_t Count();

private:
    constexpr explicit SpriteId(std::uint32_t index) : index_(index) {}
    std::uint32_t index_ = 0;
};

}  // namespace host
