#pragma once
// The enemy bullet bank: the pooled bullet templates that pattern documents fire, one per kind.
// Each template is named as its bank entry (the bullet's label in a document picks it).
#include "platform/bulletml/PatternManager.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace host {
class Engine;
}

namespace content {
/// The default kind (an unlabelled bullet): medium, round, red-orange.
inline constexpr std::string_view kBulletOrb = "Bullet_Orb";
/// Small, round, pink: dense streams and curtains.
inline constexpr std::string_view kBulletPellet = "Bullet_Pellet";
/// Long, thin, cyan, turned along its flight: fast lines.
inline constexpr std::string_view kBulletNeedle = "Bullet_Needle";
/// Large, round, violet: slow, heavy shots.
inline constexpr std::string_view kBulletBall = "Bullet_Ball";
/// A yellow diamond: aimed shots and turning bullets.
inline constexpr std::string_view kBulletDiamond = "Bullet_Diamond";
/// The bank in its order; the first is the default kind.
inline constexpr std::array<std::string_view, 5> kBulletBank = {kBulletOrb, kBulletPellet, kBulletNeedle, kBulletBall,
                                                                 kBulletDiamond};
/// The copies of each kind the level makes in advance, in the bank's order: the most a level at
/// difficulty 1 keeps at once (autopilot runs of 600 s, seeds 1 to 6), with a quarter more, so
/// that no pool grows in play.
inline constexpr std::array<int, 5> kBulletPoolSizes = {672, 500, 240, 64, 128};
}  // namespace content

void RegisterEnemyBullets(host::Engine& engine);
/// The bank for the pattern manager: each kind shown by the template of its own name.
std::vector<host::PatternManager::BankEntry> EnemyBulletBank();
