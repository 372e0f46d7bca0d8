#pragma once
// A scene with a pattern manager, one emitter and helpers to define small documents inline.
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "support/EngineFixture.hpp"

#include <string>
#include <string_view>

namespace testing_support {

/// A whole document around `body` (the children of <bulletml>); the body starts on line 3.
inline std::string BulletmlDocument(std::string_view body) {
    return "<?xml version=\"1.0\"?>\n<bulletml>\n" + std::string(body) + "\n</bulletml>\n";
}

class PatternFixture : public EngineFixture {
protected:
    PatternFixture() {
        host::Entity& e = scene().CreateEntity("Emitter");
        e.SetPosition({5, 0, 0});
        emitter = &e.Add<host::PatternEmitter>();
        manager().SetPlayerPositionQuery([this](host::Entity*) { return player; });
    }
    host::PatternManager& manager() { return scene().System<host::PatternManager>(); }

    /// Defines `body` (the children of <bulletml>) as "test/doc" and restarts the emitter on it.
    void Play(std::string_view body, std::string path = "test/doc") {
        manager().Define(path, Wrap(body));
        emitter->SetDocument(path);
        emitter->Restart();
    }
    static std::string Wrap(std::string_view body) { return BulletmlDocument(body); }
    /// Runs `n` pattern steps directly.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) manager().Step();
    }
    host::bulletml::BulletRecord At(std::uint32_t i) { return manager().world().RecordAt(i); }

    host::PatternEmitter* emitter = nullptr;
    host::Vec2 player{0, 0};
};

}  // namespace testing_support
