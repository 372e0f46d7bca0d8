#include "hud/UI_Intro.hpp"

#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "hud/MissionText.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <vector>

namespace {

static_assert(UI_Intro::ScrambleAlphabet.size() == 62);

// The characters of a UTF-8 text, each as its bytes, so a title in Cyrillic scrambles by letter;
// a byte that does not start a well-formed sequence counts as one character.
std::vector<std::string_view> Characters(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + n > s.size()) n = 1;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) n = 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// The first `real` characters of the line, then random ones up to `length` characters.
std::string Scrambled(const std::vector<std::string_view>& line, std::size_t real, std::size_t length,
                      host::Random& random) {
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        if (i < real)
            out += line[i];
        else
            out += UI_Intro::ScrambleAlphabet[random.Below(static_cast<std::uint32_t>(UI_Intro::ScrambleAlphabet.size()))];
    }
    return out;
}

// Waits until the game time `due`, not at all when it has come already: a frame longer than a
// step shows the latest step instead of stretching the effect.
struct WaitUntil {
    const host::Clock& clock;
    double due;
    bool await_ready() const noexcept { return clock.time + host::kTimeTolerance >= due; }
    void await_suspend(host::Routine::Handle waiting) const noexcept {
        host::WaitForSeconds{static_cast<float>(due - clock.time)}.await_suspend(waiting);
    }
    void await_resume() const noexcept {}
};

}  // namespace

void UI_Intro::OnCreate() {
    if (host::Entity* title = text_IntroText.Get()) text_ = title->Get<host::Text>();
}

void UI_Intro::OnActivate() {
    LevelEvents::OnLevelFinish.Subscribe<&UI_Intro::LevelFinish>(this);
    LevelEvents::OnNewLevelCreate.Subscribe<&UI_Intro::GetLevel>(this);
    LevelEvents::OnStateUpdate.Subscribe<&UI_Intro::CheckLevelState>(this);
}

void UI_Intro::OnDeactivate() {
    LevelEvents::OnLevelFinish.Unsubscribe<&UI_Intro::LevelFinish>(this);
    LevelEvents::OnNewLevelCreate.Unsubscribe<&UI_Intro::GetLevel>(this);
    LevelEvents::OnStateUpdate.Unsubscribe<&UI_Intro::CheckLevelState>(this);
}

void UI_Intro::GetLevel(Level* level) { level_ = level; }

void UI_Intro::CheckLevelState(LevelStates state) {
    if (state != LevelStates::start) return;
    StartRoutine(DelayedText(MissionText::Title("Start")));
}

void UI_Intro::LevelFinish(bool /*outcome*/) { StartRoutine(Delay(FinishBarsDelay)); }

host::Routine UI_Intro::Delay(float delay) {
    co_await host::WaitForSeconds{delay};
    SetBarsTrigger("ShowLines");
}

host::Routine UI_Intro::DelayedText(std::string textLine) {
    const std::vector<std::string_view> line = Characters(textLine);
    const std::size_t length = line.size();
    host::Random& random = scene().System<host::RenderWorld>().visualRandom();
    const host::Clock& time = clock();
    double due = time.time;

    for (std::size_t i = 0; i < length; ++i) {  // type-on: i random characters
        Show(Scrambled(line, 0, i, random));
        co_await WaitUntil{time, due += StepTime};
    }
    for (int i = 0; i < DecodeSteps; ++i) {  // decode: the real characters before position i
        Show(Scrambled(line, std::min(static_cast<std::size_t>(i), length), length, random));
        co_await WaitUntil{time, due += StepTime};
    }
    Show(textLine);
    co_await WaitUntil{time, due += TitleTime};

    SetBarsTrigger("RemoveLines");
    if (host::Entity* title = text_IntroText.Get()) title->SetActive(false);
    co_await WaitUntil{time, due += BarsTime};

    if (level_)
        level_->SetState(LevelStates::waves);
    else
        LevelEvents::UpdateLevelState(LevelStates::waves);
}

void UI_Intro::SetBarsTrigger(std::string_view trigger) {
    host::Entity* panel = panel_CinematicEffect.Get();
    if (!panel) return;
    if (auto* animator = panel->Get<host::Animator>()) animator->SetTrigger(trigger);
}

void UI_Intro::Show(std::string line) {
    if (text_) text_->text = std::move(line);
}
