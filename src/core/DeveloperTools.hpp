#pragma once
// The developer tools of the menu (the profile's coin and difficulty steppers), shown only when
// the game runs with --developer: the application provides one of these as an engine service
// (engine.Provide<DeveloperTools>) with `enabled` set; without it, or unset, the player's menu
// has none of them.
struct DeveloperTools {
    bool enabled = false;
};
