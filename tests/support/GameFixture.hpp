#pragma once
// An engine fixture whose profile and game services are fresh, in-memory and bound for the test.
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "platform/services/MemoryGameServices.hpp"
#include "services/Achievements.hpp"
#include "support/EngineFixture.hpp"

namespace testing_support {

class GameFixture : public EngineFixture {
protected:
    GameFixture();
    ~GameFixture() override;
    /// How many times the achievement was reported so far.
    int Reported(Achievement a) const { return services.CountOf(std::string(Achievements::Name(a))); }

    host::MemoryPrefsStore prefs;
    host::MemoryGameServices services;
};

}  // namespace testing_support
