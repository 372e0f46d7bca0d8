#pragma once
// The pattern lab's control: runs one BulletML document from its emitter again and again, at a
// rank the keys change, reloads it whenever its file changes on disk, and shows what it costs.
//
// The document is read from `file` by the lab itself and given to the pattern manager under
// `document`, so an edited file replaces the cached copy. Only a regular file of at most the
// compiler's 4 MiB is read (a pipe, a device or a larger file is refused unread, in the log). A document that cannot run is told
// in the log (file and line) and in the readout; the lab keeps watching the file for a fix.
// The back key (Escape) closes the lab.
#include "platform/scene/Component.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace host {
class PatternEmitter;
class PatternManager;
class Text;
}  // namespace host

class PatternLab : public host::Component {
public:
    /// The file on disk, and the name it is run under (its resource path for library documents).
    std::filesystem::path file;
    std::string document;
    /// The emitter that plays it, and the readout text (may be null headless).
    host::PatternEmitter* emitter = nullptr;
    host::Text* readout = nullptr;
    /// $rank, 0 to 1; the adjustment keys (+ and -, Page Up and Page Down) step it by `rankStep`.
    float rank = 0.5f;
    float rankStep = 0.05f;
    /// Seconds of game time between the end of a run and the next.
    float restartDelay = 1.0f;
    /// Seconds of real time between looks at the file.
    double watchInterval = 0.25;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// "42 alive, 120 fired, running" (or "ended", "waiting for a fix"): the lab's state.
    std::string Status() const;
    /// Times the document was (re)loaded from its file, the first load included.
    int loads() const { return loads_; }
    bool loaded() const { return loaded_; }

private:
    host::PatternManager& Manager();
    /// Reads the file and gives it to the manager; restarts the run when it can run.
    void Load();
    void WatchFile();
    void ShowReadout();

    std::optional<std::filesystem::file_time_type> stamp_;
    double nextWatch_ = 0;
    double endedAt_ = -1;  // game time the current run was seen to end, -1 while running
    int loads_ = 0;
    bool loaded_ = false;
    double stepCost_ = 0;  // seconds per step, smoothed
};
