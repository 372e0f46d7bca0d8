/*
 * Captures a run while it is played and hands it on as a Replay. SceneBuilding opens a recording
 * with everything needed to start the run again, Feed appends each tick's input to the track, and
 * EndFrame adds the periodic state hashes and the tick of the fatal hit. Leaving the scene or
 * calling Finish closes it through Close, while SoFar copies it without stopping. replay_ and
 * track_ are set and cleared together, and an empty replay_ makes the other hooks do nothing.
 */
#include "app/replay/ReplayRecorder.hpp"

#include "app/replay/ReplayFile.hpp"
#include "constants/Scenes.hpp"
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "core/Saturating.hpp"
#include "hud/MissionText.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/VisualRandom.hpp"
#include "services/Achievements.hpp"

// The engine, preferences and renderer are held by reference and must outlive the recorder.
ReplayRecorder::ReplayRecorder(host::Engine& engine, const host::PrefsStore& prefs, const host::RenderBackend& render,
                               std::uint64_t seed, std::uint64_t contentHash, Keep keep)
    : engine_(engine), prefs_(prefs), render_(render), seed_(seed), contentHash_(contentHash), keep_(std::move(keep)),
      fatal_(engine) {
    engine_.Service<LevelEvents>().OnStateUpdate.Subscribe<&ReplayRecorder::StateChanged>(this);
    engine_.Service<EventManager>().OnScoreUpdateEvent.Subscribe<&ReplayRecorder::ScoreAdded>(this);
}

// The hubs hold `this`, so both handlers are removed here, while the engine's services must still
// exist.
ReplayRecorder::~ReplayRecorder() {
    engine_.Service<LevelEvents>().OnStateUpdate.Unsubscribe<&ReplayRecorder::StateChanged>(this);
    engine_.Service<EventManager>().OnScoreUpdateEvent.Unsubscribe<&ReplayRecorder::ScoreAdded>(this);
}

bool ReplayRecorder::IsRunScene(const std::string& name) {
    // The scenes of the game's own list: the labs' scenes are built from command-line settings
    // a replay does not keep.
    return name == k::Scenes::SCENE___TEST || name == k::Scenes::SCENE___BOSS_TEST;
}

void ReplayRecorder::SceneBuilding(host::Engine& engine, const std::string& name) {
    if (!IsRunScene(name)) return;
    // Starts from a fresh Replay; a recording still open would be dropped without reaching keep_.
    Replay& replay = replay_.emplace();
    ReplayHeader& h = replay.header;
    h.gameVersion = ReplayFile::kGameVersion;
    h.contentHash = contentHash_;
    h.seed = seed_;
    h.scene = name;
    h.loadedInFrame = engine.inFrame();
    h.clock = engine.clock();
    const host::Random* random = engine.Find<host::Random>();
    const host::Random* visual = engine.Find<host::VisualRandom>();
    // Without a generator in the engine, the state of a newly made one is stored, so the field is
    // always filled.
    h.random = random ? random->State() : host::Random().State();
    h.visualRandom = visual ? visual->State() : host::VisualRandom().State();
    // Taken before the scene is built, so it holds the preferences the run starts from, not what
    // the run makes of them.
    h.profile = host::FilePrefsStore::Encode(prefs_.All());
    for (int i = 0; i < Achievements::COUNT; ++i)
        if (engine_.Service<Achievements>().IsUnlocked(static_cast<Achievement>(i)))
            h.achievements.push_back(engine_.Service<Achievements>().Identifier(static_cast<Achievement>(i)));
    for (Achievement a : engine_.Service<Achievements>().UnshownList()) h.unshown.emplace_back(Achievements::Name(a));
    const host::Input* input = engine.Find<host::Input>();
    h.start = {input ? input->state() : host::Input::State{}, render_.screenSize()};
    // The writer begins from the same start state that ReplayPlayer gives its reader, so h.start
    // must be complete by now.
    track_.emplace(h.start);
    // Forgets a hit found in an earlier run, which EndFrame would otherwise enter as this run's.
    fatal_.Reset();
}

void ReplayRecorder::Feed(host::Engine& engine, host::Input& input) {
    if (!replay_) return;
    tick_.input = input.state();
    tick_.focus = engine.pendingFocusChanges();
    tick_.screen = render_.screenSize();
    track_->Add(tick_);
}

void ReplayRecorder::EndFrame(host::Engine& engine) {
    if (!replay_) return;
    const std::int64_t ticks = track_->ticks();
    // Zero means no hit yet, so only the first tick that sees one is stored.
    if (fatal_.found() && replay_->fatalTick == 0) replay_->fatalTick = ticks;
    // The size test keeps one hash per period even if a frame ends again at the same tick count:
    // at twice kTicksPerHash a hash is added only while fewer than two are stored.
    if (ticks > 0 && ticks % Replay::kTicksPerHash == 0 &&
        replay_->secondHashes.size() < static_cast<std::size_t>(ticks / Replay::kTicksPerHash))
        replay_->secondHashes.push_back(stateHash_.Of(engine));
    // A run longer or busier than a replay may be is not kept (a replay of it could not be read).
    if (ticks >= ReplayFile::kMostTicks || track_->size() > ReplayFile::kMostBytes / 2) {
        // The limits come to 648000 ticks and 2097152 bytes of track; the other half of kMostBytes
        // is left for the remaining records. The message reads replay_, so it comes before the
        // reset.
        host::Log::Warning("the run in \"" + replay_->header.scene + "\" is too long to keep as a replay (" +
                           std::to_string(ticks) + " ticks); it is not recorded");
        replay_.reset();
        track_.reset();
    }
}

void ReplayRecorder::SceneEnding(host::Engine& engine) {
    if (replay_) Close(engine, ReplayEnd::SceneLeft);
}

void ReplayRecorder::Finish(host::Engine& engine) {
    if (replay_) Close(engine, ReplayEnd::Stopped);
}

// Needs an open recording. It works on a copy, and the final hash is of the engine as it stands at
// the call.
Replay ReplayRecorder::Made(host::Engine& engine, ReplayEnd end) const {
    Replay replay = *replay_;
    replay.ticks = track_->ticks();
    replay.track = track_->Bytes();
    replay.end = end;
    replay.finalHash = stateHash_.Of(engine);
    return replay;
}

std::optional<Replay> ReplayRecorder::SoFar(host::Engine& engine) const {
    if (!replay_) return std::nullopt;
    return Made(engine, ReplayEnd::Stopped);
}

// The recording is cleared before keep_ runs, so recording() is already false inside the callback.
void ReplayRecorder::Close(host::Engine& engine, ReplayEnd end) {
    Replay replay = Made(engine, end);
    replay_.reset();
    track_.reset();
    if (keep_) keep_(std::move(replay));
}

void ReplayRecorder::StateChanged(LevelStates state) {
    // Numbered when it starts, as the outro numbers it: a win raises the difficulty at the finish.
    if (replay_ && state == LevelStates::start) replay_->mission = MissionText::Number(engine_.Service<PrefsManager>());
}

// Points raised while nothing is recorded are not counted.
void ReplayRecorder::ScoreAdded(int points) {
    if (replay_) replay_->score = Saturating::Add(replay_->score, points);
}
