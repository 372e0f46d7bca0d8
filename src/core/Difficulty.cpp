#include "core/Difficulty.hpp"

#include "core/PrefsManager.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Scene.hpp"

void Difficulty::OnCreate() {
    gameDifficulty = PrefsManager::Difficulty();
    scene().System<host::PatternManager>().SetDifficultyProvider(this, [this] { return gameDifficulty; });
}

void Difficulty::OnDestroy() { scene().System<host::PatternManager>().ClearDifficultyProvider(this); }
