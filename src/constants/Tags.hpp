#pragma once
// Entity tags of the scene data.
#include <string_view>

namespace k {

struct Tags {
    static constexpr std::string_view UNTAGGED = "Untagged";
    static constexpr std::string_view RESPAWN = "Respawn";
    static constexpr std::string_view FINISH = "Finish";
    static constexpr std::string_view EDITOR_ONLY = "EditorOnly";
    static constexpr std::string_view MAIN_CAMERA = "MainCamera";
    static constexpr std::string_view PLAYER = "Player";
    /// The small core of the player's ship that enemy fire hurts (a child of the ship).
    static constexpr std::string_view PLAYER_CORE = "PlayerCore";
    static constexpr std::string_view GAME_CONTROLLER = "GameController";
    static constexpr std::string_view PLAYER_AMMO = "Player_Ammo";
    static constexpr std::string_view ENEMY_AMMO = "Enemy_Ammo";
    static constexpr std::string_view ENEMY = "Enemy";
    static constexpr std::string_view BACKGROUND = "Background";
    static constexpr std::string_view LEVEL_AREA = "LevelArea";
    static constexpr std::string_view OBSTACLE = "Obstacle";
    // A destroyed armour part finds the Pools component through this tag; with no such entity it
    // throws no debris.
    static constexpr std::string_view POOLS = "Pools";
    static constexpr std::string_view BULLET_MANAGER = "BulletManager";
    static constexpr std::string_view DEFENDER = "Defender";
};

}  // namespace k
