#pragma once
// Physics and rendering layers (Entity::layer).
namespace k {

struct Layers {
    static constexpr int DEFAULT = 0;
    static constexpr int TRANSPARENT_FX = 1;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int WATER = 4;
    static constexpr int UI = 5;
    static constexpr int PLAYER = 8;
    static constexpr int ENEMY = 9;
    static constexpr int AMMO = 10;
    static constexpr int OBSTACLES = 11;
    static constexpr int BACKGROUND = 12;
    static constexpr int POOLED_OBJECTS = 13;
    /// The graze ring around the ship's hurt core: meets only bullets.
    static constexpr int GRAZE = 14;
};

}  // namespace k
