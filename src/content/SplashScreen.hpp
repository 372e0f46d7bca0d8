#pragma once
// "Scene - Splash", the first scene of the list: the preview of the device language for four
// seconds, then the menu.
namespace host {
class Scene;
}

void BuildSplashScene(host::Scene& scene);
