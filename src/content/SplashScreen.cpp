/*
 * Builds one canvas holding a full-screen colour and a centred 1920x1080 picture, then gives
 * SplashScene, on the canvas itself, that picture and the two sprite names for it.
 */
#include "content/SplashScreen.hpp"

#include "content/UiParts.hpp"
#include "menu/SplashScene.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Rectangle.hpp"

using namespace content::ui;

void BuildSplashScene(host::Scene& scene) {
    host::Entity& canvas = ScreenCanvas(scene, "Canvas_Splash", 0);
    // The preview keeps its 16:9 shape; wider screens show the space colour beside it.
    Filling(scene, "Backdrop", canvas).Add<host::Rectangle>().color = {0.016f, 0.024f, 0.059f, 1};
    host::Entity& preview = Element(scene, "Image_Preview", canvas, kCentre, kCentre, {0, 0}, {1920, 1080});
    auto& image = Picture(preview, "");

    auto& splash = canvas.Add<SplashScene>();
    // Set after the picture is made, since SplashScene holds only a pointer to it.
    splash.img = &image;
    splash.enPreview = "ui_splash_en";
    splash.ruPreview = "ui_splash_ru";
}
