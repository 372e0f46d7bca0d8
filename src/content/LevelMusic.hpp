#pragma once
// The level's music: one entity playing the looped track from the scene's start.
namespace host {
class Scene;
}

void BuildLevelMusic(host::Scene& scene);
