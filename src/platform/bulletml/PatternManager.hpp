#pragma once
// The scene-wide side of the bullet-pattern engine that game code talks to. For now it answers
// the patterns' difficulty (their rank): the value of the most recently registered provider.
#include "platform/scene/SceneSystem.hpp"

#include <functional>

namespace host {

class Scene;

class PatternManager : public SceneSystem {
public:
    explicit PatternManager(Scene&) {}

    using DifficultyProvider = std::function<float()>;
    /// Replaces the provider; the newest registration wins. `owner` identifies it for removal.
    void SetDifficultyProvider(const void* owner, DifficultyProvider provider) {
        owner_ = owner;
        difficulty_ = std::move(provider);
    }
    /// Drops the provider if `owner` registered the current one.
    void ClearDifficultyProvider(const void* owner) {
        if (owner_ != owner) return;
        owner_ = nullptr;
        difficulty_ = nullptr;
    }
    /// The patterns' rank: the provider's answer, 0 without one.
    float Difficulty() const { return difficulty_ ? difficulty_() : 0.0f; }

private:
    const void* owner_ = nullptr;
    DifficultyProvider difficulty_;
};

}  // namespace host
