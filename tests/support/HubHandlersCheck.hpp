#pragma once
// Which hub lists of an engine still hold handlers: a component that subscribes on activation
// must unsubscribe on deactivation. EngineFixture fails a test whose engine ends with any.
#include <string>

namespace host {
class Engine;
}

namespace testing_support {

/// "EventManager::OnScoreUpdateEvent (1), ..." for every non-empty list of the hubs the engine
/// made; empty when none holds a handler. The lists found are cleared.
std::string TakeHandlersLeft(host::Engine& engine);

}  // namespace testing_support
