/*
 * Binds the fixture's in-memory profile and services to the engine, and unbinds both before those
 * members are destroyed.
 */
#include "support/GameFixture.hpp"

#include "core/PrefsManager.hpp"

namespace testing_support {

GameFixture::GameFixture() {
    engine.Service<PrefsManager>().Bind(&prefs);
    engine.Service<Achievements>().Bind(&services);
}

GameFixture::~GameFixture() {
    engine.Service<PrefsManager>().Bind(nullptr);
    engine.Service<Achievements>().Bind(nullptr);
}

}  // namespace testing_support
