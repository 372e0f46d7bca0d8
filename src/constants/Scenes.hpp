#pragma once
// The game's scene list, in order: a scene's index is its place here.
#include <string_view>

namespace k {

struct Scenes {
    static constexpr std::string_view SCENE___SPLASH = "Scene - Splash";
    static constexpr std::string_view SCENE___MENU = "Scene - Menu";
    static constexpr std::string_view SCENE___TEST = "Scene - Test";
    static constexpr std::string_view SCENE___BOSS_TEST = "Scene - Boss Test";
    static constexpr int TOTAL_SCENES = 4;

    /// The index after `loadedIndex`, wrapping from the last scene (index 3) to the first.
    static constexpr int nextSceneIndex(int loadedIndex) { return loadedIndex == 3 ? 0 : loadedIndex + 1; }
};

}  // namespace k
