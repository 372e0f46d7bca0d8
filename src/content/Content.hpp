#pragma once
// Registers the game's templates and its scene list with the engine.
namespace host {
class Engine;
}

void RegisterContent(host::Engine& engine);
