#pragma once
// Makes the level run before its first frame (30 + difficulty x 100 waves, at least 1), raises
// the stored difficulty after a won run and reports the difficulty achievements, and freezes game
// time when the application loses focus during play.
#include "core/Level.hpp"
#include "platform/scene/Component.hpp"

#include <memory>

class LevelManager : public host::Component {
public:
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override;
    void OnFocusChanged(bool focusStatus) override;

    /// Makes the run from the stored difficulty and announces it on LevelEvents.CreateNewLevel.
    void CreateLevel();
    /// Handler of LevelEvents.OnLevelFinish: a win raises the stored difficulty by 0.01.
    void GetOutcome(bool outcome);

    /// The number of waves for a difficulty: trunc(30 + d x 100), the product in single
    /// precision; at least 1 (from difficulty -0.29 down).
    static int WavesFor(float difficulty);

    /// The run this manager made; null before its first frame.
    Level* level() const { return level_.get(); }

private:
    std::unique_ptr<Level> level_;
};
