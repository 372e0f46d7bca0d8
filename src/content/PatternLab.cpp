/*
 * Plays one pattern document from disk on an emitter and reloads it when the file's write time
 * changes. Load() defines the document with the shared PatternManager and records in loaded_
 * whether that worked; OnFrame() restarts a finished pattern only while that flag is set. Each
 * frame adjusts the rank, polls the file, handles the restart and then refreshes the readout, so
 * the text shows that frame's outcome.
 */
#include "content/PatternLab.hpp"

#include "platform/bulletml/Compiler.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/PosixFileSystem.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cstdio>
#include <system_error>

host::PatternManager& PatternLab::Manager() { return scene().System<host::PatternManager>(); }

void PatternLab::OnActivate() {
    // The callback captures this and reads rank when called, so it must be cleared on
    // deactivation.
    Manager().SetDifficultyProvider(this, [this] { return rank; });
}

void PatternLab::OnDeactivate() { Manager().ClearDifficultyProvider(this); }

void PatternLab::OnFirstFrame() {
    Load();
    nextWatch_ = clock().realTime + watchInterval;
}

void PatternLab::Load() {
    std::error_code ec;
    // The stamp is taken before the read: a save landing between the two leaves an older stamp,
    // and the next poll loads again.
    stamp_ = std::filesystem::last_write_time(file, ec);
    if (ec) stamp_.reset();
    ++loads_;
    // Capped and never blocking: a huge file, a pipe or a device in the file's place is refused.
    std::string text;
    if (const std::error_code error = host::PosixFileSystem::ReadRegularFile(file, host::bulletml::kMaxDocumentBytes, text)) {
        const std::string why = error == std::errc::file_too_large ? "it is larger than " + std::to_string(host::bulletml::kMaxDocumentBytes >> 20) + " MiB"
                                : error == std::errc::invalid_argument ? "it is not a regular file"
                                                                       : error.message();
        host::Log::Error(file.string() + ": cannot read the pattern file (" + why + ")");
        loaded_ = false;
    } else {
        loaded_ = Manager().Define(document, text);  // a fault is logged with its line
    }
    if (!emitter) return;
    if (loaded_) {
        emitter->SetDocument(document);
        emitter->Restart();
        endedAt_ = -1;
    } else {
        // A failed load halts the emitter, so the readout's error never sits beside a pattern
        // still running from the previous text.
        emitter->Stop();
    }
}

void PatternLab::WatchFile() {
    if (clock().realTime < nextWatch_) return;
    nextWatch_ = clock().realTime + watchInterval;
    std::error_code ec;
    const auto now = std::filesystem::last_write_time(file, ec);
    if (ec) return;  // mid-save or gone: look again later
    // Any difference counts, so restoring an older copy reloads too; an empty stamp reloads as
    // soon as the file can be queried.
    if (!stamp_ || now != *stamp_) {
        host::Log::Info(file.string() + ": changed on disk, reloading");
        Load();
    }
}

void PatternLab::OnFrame() {
    if (const host::Input* input = engine().Find<host::Input>()) {
        // Not the arrow keys: those steer the ship.
        rank = std::clamp(rank + rankStep * static_cast<float>(input->adjustment()), 0.0f, 1.0f);
        if (input->backPressed()) engine().Quit();  // a tool: the back key closes it
    }
    WatchFile();
    if (loaded_ && emitter) {
        if (!emitter->Ended()) {
            endedAt_ = -1;
        } else if (endedAt_ < 0) {
            // The first frame that sees the end only notes the time: with a delay of 2, an end
            // seen at 10 restarts on the first frame at 12 or later.
            endedAt_ = clock().time;
        } else if (clock().time - endedAt_ >= restartDelay) {
            emitter->Restart();
            endedAt_ = -1;
        }
    }
    const double cost = Manager().lastStepSeconds();
    // A running average seeded by the first non-zero cost: 100 us followed by 200 us reads 110.
    stepCost_ = stepCost_ == 0 ? cost : stepCost_ * 0.9 + cost * 0.1;
    ShowReadout();
}

std::string PatternLab::Status() const {
    if (!emitter) return "no emitter";
    if (!loaded_) return "cannot run, waiting for a fix of " + file.string();
    return std::to_string(emitter->Alive()) + " alive, " + std::to_string(emitter->Fired()) + " fired, " +
           (emitter->Ended() ? "ended" : "running");
}

void PatternLab::ShowReadout() {
    if (!readout) return;
    char line[160];
    std::snprintf(line, sizeof line, "rank %.2f (+/-)   %.1f us a step", static_cast<double>(rank), stepCost_ * 1e6);
    readout->text = document + "\n" + Status() + "\n" + line;
}
