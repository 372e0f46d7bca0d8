#pragma once
// The scene-wide side of the bullet-pattern engine that game code talks to. For now it answers
// the patterns' difficulty (their rank): the value of the most recently registered provider,
// or the stored difficulty when there is none.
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
    /// What answers while no provider is registered: the game gives the stored difficulty, so
    /// the rank does not depend on which of its components exist.
    void SetStoredDifficulty(DifficultyProvider provider) { stored_ = std::move(provider); }
    /// The patterns' rank: the provider's answer, else the stored difficulty, else 0.
    float Difficulty() const { return difficulty_ ? difficulty_() : stored_ ? stored_() : 0.0f; }

private:
    const void* owner_ = nullptr;
    DifficultyProvider difficulty_;
    DifficultyProvider stored_;
};

}  // namespace host
