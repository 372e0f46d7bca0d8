#pragma once
// A game fixture with what the interface needs: a null render back end (1280x720) with the draw
// pass, the input system fed by a script (the real input path), tap dispatch and menu keys, a seeded visual
// generator, and the English string table of the game's resources.
#include "localisation/Localisation.hpp"
#include "platform/device/Device.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/render/DrawPass.hpp"
#include "platform/render/NullRenderBackend.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/FocusNavigation.hpp"
#include "platform/ui/PointerEvents.hpp"
#include "platform/ui/RectTransform.hpp"
#include "support/GameFixture.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class InterfaceFixture : public GameFixture {
protected:
    InterfaceFixture() {
        inputs.AddBackend(&script);
        engine.Provide<host::RenderBackend>(&backend);
        engine.Provide<host::VisualRandom>(&visualRandom);
        engine.AddSystem(&pointer);
        engine.AddSystem(&menuKeys);
        engine.AddSystem(&draw);
        host::Device::SetLanguageOverride("English");
        Localisation::Unload();
    }
    ~InterfaceFixture() override {
        engine.RemoveSystem(&pointer);
        engine.RemoveSystem(&menuKeys);
        engine.RemoveSystem(&draw);
        host::Device::SetLanguageOverride("");
        Localisation::Unload();
    }

    /// The first entity of the scene with that name, active or not; null when there is none.
    host::Entity* Find(std::string_view name) {
        for (host::Entity* root : scene().Roots())
            for (host::Entity* e : root->SelfAndDescendants())
                if (e->name == name) return e;
        return nullptr;
    }
    /// Taps the centre of the element's screen rectangle: down in the next frame, up in the one
    /// after. Runs both frames.
    void Tap(const host::Entity& element) {
        script.Tap(host::RectTransform::LayoutOf(element).rect.center(), host::ScriptedInput::Frame(0));
        Frames(2);
    }
    /// Feeds one input event in the next frame and runs it.
    void Feed(host::InputEvent event) {
        script.Push(event);
        Frames(1);
    }
    /// Whether the last frame drew the sprite, and the texts it drew.
    bool Drew(std::string_view sprite) const {
        for (const auto& call : backend.calls())
            if (call.sprite.name() == sprite) return true;
        return false;
    }
    std::vector<std::string> TextsDrawn() const {
        std::vector<std::string> texts;
        for (const auto& call : backend.calls())
            if (call.kind == host::NullRenderBackend::Kind::Text) texts.push_back(call.text);
        return texts;
    }

    host::InputSystem inputs{engine};
    host::ScriptedInput script;
    host::NullRenderBackend backend;
    host::VisualRandom visualRandom{1234};
    host::PointerEvents pointer;
    host::FocusNavigation menuKeys;
    host::DrawPass draw{backend};
};

}  // namespace testing_support
