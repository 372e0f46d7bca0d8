/*
 * Each activation starts a reveal from the widget's present text, and target_ holds the real text
 * until the reveal ends or deactivation restores it.
 */
#include "hud/TextStyle.hpp"

#include "hud/ScrambleText.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

void TextStyle::OnCreate() { txt_ = entity().Get<host::Text>(); }

void TextStyle::OnActivate() {
    if (scifishDisplay && txt_) StartRoutine(SciFi(txt_, txt_->text));
}

void TextStyle::OnDeactivate() {
    if (revealing_ && txt_) txt_->text = target_;
    revealing_ = false;
}

host::Routine TextStyle::SciFi(host::Text* textField, std::string_view textLine) {
    target_ = textLine;  // before the first step writes into what may be the same text
    revealing_ = true;
    const std::vector<std::string_view>& line = line_;
    // line_ views target_, so target_ must not change while a reveal runs.
    scramble::Characters(target_, line_);
    const std::size_t length = line.size();
    host::Random& random = scene().System<host::RenderWorld>().visualRandom();
    const host::Clock& time = clock();
    double due = time.time;

    for (std::size_t i = 0; i < length; ++i) {  // type-on: i random characters
        scramble::Scramble(line, 0, i, random, textField->text);
        // due grows from itself, not from the clock: after a frame of 0.05 s the step due at 0.04
        // passes without waiting and the one at 0.06 waits.
        co_await scramble::WaitUntil{time, due += StepTime};
    }
    for (int i = 0; i < DecodeSteps; ++i) {  // decode: the real characters before position i
        // With 50 characters the last step shows 29 real ones, and the rest settle together below.
        scramble::Scramble(line, std::min(static_cast<std::size_t>(i), length), length, random, textField->text);
        co_await scramble::WaitUntil{time, due += StepTime};
    }
    textField->text = target_;
    revealing_ = false;
}
