/*
 * Maps a stored on/off value to the colours of two texts and two buttons. A click stores the
 * choice and then reads it back through Stored, so the display follows the profile.
 */
#include "menu/SwitchWindow.hpp"

#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

void SwitchWindow::OnFirstFrame() {
    GetCurrentState();
    if (buttonON) buttonON->onClick.AddListener([this] { Choose(true); });
    if (buttonOFF) buttonOFF->onClick.AddListener([this] { Choose(false); });
}

void SwitchWindow::GetCurrentState() {
    if (Stored())
        Light(textON, textOFF, buttonON, buttonOFF);
    else
        Light(textOFF, textON, buttonOFF, buttonON);
}

void SwitchWindow::Light(host::Text* chosen, host::Text* other, host::Button* chosenButton, host::Button* otherButton) {
    if (chosen) chosen->color = kChosen;
    if (other) other->color = kOther;
    // White undoes the tint the button got while its option was not chosen.
    if (chosenButton) chosenButton->normalColor = host::Color::White();
    if (otherButton) otherButton->normalColor = kOtherButton;
}

void SwitchWindow::Choose(bool on) {
    Store(on);
    GetCurrentState();
}
