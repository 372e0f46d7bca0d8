#pragma once
// The scene-wide side of the bullet-pattern engine: the parse cache of documents, the bullet
// bank, the hooks through which bullets become entities, the player-position query, the
// difficulty provider, and the steps that run every emitter's pattern.
//
// Time: the manager gathers scaled game time each frame (after the per-frame hooks) and runs
// one step per 1/60 s of it, at any frame rate (at most kMaxStepsPerFrame a frame); a time
// scale of 0 freezes every pattern. Units and directions: see BulletWorld.hpp.
//
// Documents: a resource path "patterns/NAME" is the file assets/patterns/NAME.xml (a path that
// ends in ".xml" is used as it stands). Each is compiled once and kept; one that cannot run is
// reported once and leaves its emitters silent and ended.
//
// Bullets: a bullet's name is its label in the document. It picks its bullet-bank entry: the
// longest entry name the label starts with ("Entry" for "Entry" and "Entry.anything"); for the
// empty name (an unlabelled bullet) the first entry. Any other label (documents written for
// other players label freely: "nrm") fires as the first entry, said once per name in the log.
// With an empty bank every name is passed to the spawn hook as it stands.
// Without a spawn hook bullets are records only (moved and counted, no entity).
#include "platform/bulletml/BulletWorld.hpp"
#include "platform/math/Vec.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/SceneSystem.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

class Entity;
class Scene;
class PatternBullet;

class PatternManager : public SceneSystem, private bulletml::WorldHost {
public:
    static constexpr double kStepSeconds = 1.0 / 60.0;
    static constexpr int kMaxStepsPerFrame = 30;

    explicit PatternManager(Scene& scene);
    ~PatternManager() override;

    // ---- difficulty ----
    using DifficultyProvider = std::function<float()>;
    /// Replaces the provider; the newest registration wins. `owner` identifies it for removal.
    void SetDifficultyProvider(const void* owner, DifficultyProvider provider) {
        owner_ = owner;
        difficulty_ = std::move(provider);
    }
    /// Drops the provider if `owner` registered the current one.
    void ClearDifficultyProvider(const void* owner) {
        if (owner_ != owner) return;
        owner_ = nullptr;
        difficulty_ = nullptr;
    }
    /// What answers while no provider is registered: the game gives the stored difficulty, so
    /// the rank does not depend on which of its components exist.
    void SetStoredDifficulty(DifficultyProvider provider) { stored_ = std::move(provider); }
    /// The patterns' rank: the provider's answer, else the stored difficulty, else 0. Read once
    /// per step.
    float Difficulty() const { return difficulty_ ? difficulty_() : stored_ ? stored_() : 0.0f; }

    // ---- bullet bank and hooks ----
    struct BankEntry {
        std::string name;          // the bullet name documents use
        std::string templateName;  // the entity template that shows it
    };
    void SetBulletBank(std::vector<BankEntry> bank);
    const std::vector<BankEntry>& bulletBank() const { return bank_; }

    using BulletRecord = bulletml::BulletRecord;
    /// Called once per fired bullet with its bank entry's name; returns the bullet component
    /// that shows it (the manager binds it), or null to skip the fire (warned once per name).
    /// Called during a step: it may not fire bullets or start runs.
    using SpawnHook = std::function<PatternBullet*(const BulletRecord& bullet, std::string_view bulletName)>;
    /// Called once for every bullet the manager removes (vanish, leaving the area, Remove()).
    /// Without a hook the bullet's entity is deactivated.
    using DestroyHook = std::function<void(const BulletRecord& bullet)>;
    /// The player's world position; asked at most once per step and only when something aims.
    /// `asking` is not known per step and is null. Without a query the player is at (0, 0).
    using PlayerPositionQuery = std::function<Vec2(Entity* asking)>;
    void SetSpawnHook(SpawnHook hook) { spawn_ = std::move(hook); }
    void SetDestroyHook(DestroyHook hook) { destroy_ = std::move(hook); }
    void SetPlayerPositionQuery(PlayerPositionQuery query) { player_ = std::move(query); }

    // ---- documents ----
    /// The compiled document at `resourcePath`, from the cache when compiled before; null when
    /// it cannot run (reported once).
    std::shared_ptr<const bulletml::Program> Document(std::string_view resourcePath);
    /// Compiles the document at `resourcePath` now, if `scene` has a pattern manager, so that
    /// its first fire loads nothing: builders and components call it in the frame that builds
    /// what will fire it. An empty path names nothing and is skipped.
    static void Prepare(Scene& scene, std::string_view resourcePath);
    /// Compiles `text` and keeps it under `resourcePath`, replacing what was there (the pattern
    /// lab's reload). Runs in progress keep the program they started with. False if it cannot run.
    bool Define(std::string_view resourcePath, std::string_view text);
    /// The file a resource path names ("patterns/X" -> assets/patterns/X.xml).
    static std::string FileOf(std::string_view resourcePath);

    // ---- area and limits ----
    /// World units beyond the main camera's view where bullets are removed.
    float removalMargin = 2.0f;
    /// Removes bullets outside this box instead of the camera's view (tests, tools).
    void SetRemovalArea(Vec2 min, Vec2 max);
    /// The most live bullets; fires beyond it are skipped, said once in the log.
    void SetMaxBullets(std::uint32_t cap) { world_.maxBullets = cap; }

    // ---- live counts ----
    std::uint32_t alive() const { return world_.alive(); }
    std::uint64_t fired() const { return world_.fired(); }
    std::uint64_t steps() const { return world_.steps(); }
    /// Seconds of real time the last step took (the lab's cost readout).
    double lastStepSeconds() const { return lastStepSeconds_; }

    /// Runs whole steps for `dt` seconds of scaled game time (the frame loop calls it).
    void Frame(float dt) override;
    /// Runs one step now.
    void Step();
    /// Removes every bullet (through the destroy hook) and stops every run.
    void Clear() { world_.Clear(); }

    bulletml::BulletWorld& world() { return world_; }

private:
    friend class PatternBullet;
    bool Spawn(const BulletRecord& bullet, bulletml::BulletView& view) override;
    void Removed(const BulletRecord& bullet) override;
    Vec2 PlayerPosition() override;
    int BankIndex(const bulletml::Program& program, std::uint32_t name);
    void UpdateArea();

    Scene& scene_;
    bulletml::BulletWorld world_;
    Random ownRandom_;
    const void* owner_ = nullptr;
    DifficultyProvider difficulty_;
    DifficultyProvider stored_;
    std::vector<BankEntry> bank_;
    std::unordered_map<const bulletml::Program*, std::vector<int>> bankSlots_;
    std::vector<std::string> warnedNames_;
    SpawnHook spawn_;
    DestroyHook destroy_;
    PlayerPositionQuery player_;
    std::map<std::string, std::shared_ptr<const bulletml::Program>, std::less<>> documents_;
    double accumulator_ = 0;
    double lastStepSeconds_ = 0;
    bool fixedArea_ = false;
};

}  // namespace host
