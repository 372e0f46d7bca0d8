#pragma once
// Runs a BulletML document from its entity's position: the emitter of an enemy ship, a turret
// or a boss part. Its run follows the entity each step and faces along the entity's +x axis
// (what `relative` directions of the top actions count from).
//
// Deactivating or destroying the entity stops the run; bullets already fired fly on. A
// document set before the entity is first active is compiled then (PatternManager::Prepare).
#include "platform/bulletml/BulletWorld.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

class PatternManager;

class PatternEmitter : public Component {
public:
    /// The document's resource path ("patterns/Fighter_1"), scene data.
    std::string document;

    /// Sets the document for the next Restart (a run in progress goes on). Copied into
    /// `document`'s room, which grows only for a longer path.
    void SetDocument(std::string_view resourcePath) { document.assign(resourcePath); }
    /// Runs the document from its beginning at the emitter's position, replacing any run in
    /// progress. A document that cannot run leaves the emitter silent and ended.
    void Restart();
    /// Drops the current run; bullets already fired fly on.
    void Stop();
    /// True when no run is in progress (finished, stopped, never started, or unable to run).
    bool Ended() const;

    /// Bullets of this emitter's runs that are alive now, and fired since it was made.
    std::uint32_t Alive() const;
    std::uint64_t Fired() const;

    void OnCreate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    PatternManager& Manager();
    PatternManager* manager_ = nullptr;
    bulletml::Handle run_;
    std::uint32_t tally_ = bulletml::kNone;
};

}  // namespace host
