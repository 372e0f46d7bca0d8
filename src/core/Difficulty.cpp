#include "core/Difficulty.hpp"

#include "core/PrefsManager.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Scene.hpp"

void Difficulty::OnCreate() {
    gameDifficulty = Service<PrefsManager>().Difficulty();
    auto& patterns = scene().System<host::PatternManager>();
    patterns.SetDifficultyProvider(this, [this] { return gameDifficulty; });
    // Outlives this component: once it is gone the rank is still the stored difficulty.
    patterns.SetStoredDifficulty([&profile = Service<PrefsManager>()] { return profile.Difficulty(); });
}

void Difficulty::OnDestroy() { scene().System<host::PatternManager>().ClearDifficultyProvider(this); }
