/*
 * Picks one of two preview sprites by the device language and starts a timed routine that loads
 * the next scene. A missing image costs the picture and logs a warning, but the routine starts all
 * the same.
 */
#include "menu/SplashScene.hpp"

#include "platform/device/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Image.hpp"

void SplashScene::OnFirstFrame() {
    const std::string language = DetectLanguage();
    const bool cyrillic = language == "Russian" || language == "Ukrainian";
    if (img)
        img->SetSprite(cyrillic ? ruPreview : enPreview);
    else
        host::Log::Warning("SplashScene on \"" + entity().name + "\" has no image for its preview");
    StartRoutine(Delay());
}

std::string SplashScene::DetectLanguage() const { return host::Device::LanguageName(); }

host::Routine SplashScene::Delay() {
    co_await host::WaitForSeconds{kDelay};
    engine().LoadScene(1);
}
