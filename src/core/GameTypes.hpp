#pragma once
// Types the event hubs carry, declared here so the hubs need none of the classes that own them.
// The owning classes alias them: Level::LevelStates, Controls::Type, DropControl::DropTypes.
#include "core/Generic.hpp"

#include <array>

class Level;

namespace host {
class Entity;
}

/// The phases of a level run.
enum class LevelStates : int { initializing = 0, start = 1, waves = 2, boss = 3, end = 4 };

/// Steering modes of the ship: it chases the finger, or repeats the finger's movement magnified.
enum class ControlType : int { Absolute = 0, Relative = 1 };

/// The power-ups a destroyed enemy may leave.
enum class DropType : int { PlasmaSpiral = 0, Fireblast = 1, Overdrive = 2 };

template<>
struct EnumValues<LevelStates> {
    static constexpr std::array values{LevelStates::initializing, LevelStates::start, LevelStates::waves,
                                       LevelStates::boss, LevelStates::end};
};

template<>
struct EnumValues<ControlType> {
    static constexpr std::array values{ControlType::Absolute, ControlType::Relative};
};

template<>
struct EnumValues<DropType> {
    static constexpr std::array values{DropType::PlasmaSpiral, DropType::Fireblast, DropType::Overdrive};
};
