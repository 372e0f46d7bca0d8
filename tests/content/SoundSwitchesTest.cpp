// Every sound of the game follows the settings' switches: each audio source, in every scene and
// every template, sits on an entity whose OST (music) or SFX (sound effects) component mutes it.
#include "constants/Scenes.hpp"
#include "content/Content.hpp"
#include "core/PrefsManager.hpp"
#include "presentation/OST.hpp"
#include "presentation/SFX.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "support/InterfaceFixture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

class SoundSwitchesTest : public testing_support::InterfaceFixture {
protected:
    SoundSwitchesTest() {
        engine.Provide<host::AudioBackend>(&audio);
        RegisterContent(engine);
    }
    ~SoundSwitchesTest() override {
        if (engine.scene()) engine.scene()->Unload();
        engine.Provide<host::AudioBackend>(nullptr);
    }
    /// The sources below `root` without a switch, by entity name.
    static void Unswitched(host::Entity& root, std::vector<std::string>& out) {
        for (host::Entity* e : root.SelfAndDescendants()) {
            const auto* source = e->Get<host::AudioSource>();
            if (!source) continue;
            if (source->music ? !e->Get<OST>() : !e->Get<SFX>()) out.push_back(e->name);
        }
    }

    host::NullAudioBackend audio{&engine.clock()};
};

TEST_F(SoundSwitchesTest, EverySourceInEveryTemplateAndSceneHasItsSwitch) {
    std::vector<std::string> unswitched;
    for (int i = 0; i < engine.SceneCount(); ++i) {
        engine.LoadScene(i);
        Frames(2);
        for (host::Entity* root : scene().Roots()) Unswitched(*root, unswitched);
        for (const std::string& name : engine.templates().Names())
            if (host::Entity* copy = scene().InstantiateAsBuilt(name, false)) Unswitched(*copy, unswitched);
    }
    EXPECT_TRUE(unswitched.empty()) << testing::PrintToString(unswitched);
}

TEST_F(SoundSwitchesTest, TheLevelPlaysSilentlyWithBothSwitchesOffAndAloudWhenTurnedBackOn) {
    engine.Service<PrefsManager>().SetControlsSelected(true);
    engine.Service<PrefsManager>().SetOST(false);
    engine.Service<PrefsManager>().SetSFX(false);
    engine.LoadScene(k::Scenes::SCENE___TEST);
    RunFor(5);
    std::vector<std::string> clips;
    for (const auto& p : audio.played()) {
        clips.push_back(p.request.clip);
        EXPECT_TRUE(p.request.muted) << p.request.clip;
    }
    EXPECT_THAT(clips, testing::IsSupersetOf({"music_level", "sfx_player_shot"}));

    engine.Service<PrefsManager>().SetOST(true);
    engine.Service<PrefsManager>().SetSFX(true);
    const host::AudioVoice track = audio.played().front().voice;
    EXPECT_FALSE(audio.voice(track)->request.muted);  // the music in progress is heard at once
    audio.ClearPlayed();
    RunFor(3);
    ASSERT_FALSE(audio.played().empty());
    for (const auto& p : audio.played()) EXPECT_FALSE(p.request.muted) << p.request.clip;
}

}  // namespace
