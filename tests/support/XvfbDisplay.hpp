#pragma once
// A bare X server (Xvfb, no window manager) of its own for one test: started on a free display
// number, named in DISPLAY while the object lives, stopped when it goes.
#include <SDL.h>

#include <optional>
#include <ostream>
#include <string>

namespace testing_support {

class XvfbDisplay {
public:
    /// A window's place and size on its screen, in pixels.
    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Geometry&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Geometry& g) {
            return out << g.width << "x" << g.height << "+" << g.x << "+" << g.y;
        }
    };
    /// What the X server says `window` is, once SDL's requests have been carried out.
    static Geometry GeometryOf(SDL_Window* window);

    XvfbDisplay(int width, int height);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    /// False when the server could not be started; `error()` says why.
    bool running() const { return pid_ > 0; }
    const std::string& error() const { return error_; }
    /// ":N".
    const std::string& name() const { return name_; }

private:
    int pid_ = -1;
    std::string name_, error_;
    std::optional<std::string> oldDisplay_;
};

}  // namespace testing_support
