#pragma once
// An engine fixture whose profile and game services are fresh, in-memory and bound for the test.
#include "core/PrefsManager.hpp"
#include "platform/services/MemoryGameServices.hpp"
#include "services/Achievements.hpp"
#include "support/EngineFixture.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"

namespace testing_support {

class GameFixture : public EngineFixture {
protected:
    GameFixture() {
        engine.Service<PrefsManager>().Bind(&prefs);
        engine.Service<Achievements>().Bind(&services);
    }
    ~GameFixture() override {
        engine.Service<PrefsManager>().Bind(nullptr);
        engine.Service<Achievements>().Bind(nullptr);
    }
    /// How many times the achievement was reported so far.
    int Reported(Achievement a) const { return services.CountOf(std::string(Achievements::Name(a))); }

    host::MemoryPrefsStore prefs;
    host::MemoryGameServices services;
};

}  // namespace testing_support
