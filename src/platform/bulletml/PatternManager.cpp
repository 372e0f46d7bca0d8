/*
 * Keeps the scene's pattern documents, steps the bullet world at a fixed rate and answers the
 * world's callbacks. Frame turns elapsed time into calls of Step, which sets the random source,
 * rank and removal area before the world moves. As the world's host, the class gets Spawn when a
 * bullet needs an entity and Removed when one ends. Spawn picks the bank entry through BankIndex
 * and binds the component that Removed later unbinds.
 */
#include "platform/bulletml/PatternManager.hpp"

#include "platform/bulletml/Compiler.hpp"
#include "platform/bulletml/PatternBullet.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <chrono>

namespace host {

PatternManager::PatternManager(Scene& scene) : scene_(scene), world_(this) {}

PatternManager::~PatternManager() = default;

void PatternManager::SetBulletBank(std::vector<BankEntry> bank) {
    bank_ = std::move(bank);
    // The cached slots are indices into the old bank, so they must be worked out again.
    bankSlots_.clear();
}

std::string PatternManager::FileOf(std::string_view resourcePath) {
    std::string file(resourcePath);
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".xml") != 0) file += ".xml";
    return file;
}

std::shared_ptr<const bulletml::Program> PatternManager::Document(std::string_view resourcePath) {
    if (auto it = documents_.find(resourcePath); it != documents_.end()) return it->second;
    std::shared_ptr<const bulletml::Program> program;
    if (auto text = Resources::LoadText(FileOf(resourcePath), bulletml::kMaxDocumentBytes))
        program = bulletml::Compile(resourcePath, *text);
    else
        Log::Error(std::string(resourcePath) + ": no such pattern document; the pattern cannot run");
    // A null program is stored too, so a document that failed is neither loaded nor reported again
    // until Define replaces it.
    documents_.emplace(std::string(resourcePath), program);
    return program;
}

void PatternManager::Prepare(Scene& scene, std::string_view resourcePath) {
    if (resourcePath.empty()) return;
    if (PatternManager* manager = scene.FindSystem<PatternManager>()) manager->Document(resourcePath);
}

bool PatternManager::Define(std::string_view resourcePath, std::string_view text) {
    auto program = bulletml::Compile(resourcePath, text);
    documents_.insert_or_assign(std::string(resourcePath), program);
    return program != nullptr;
}

void PatternManager::SetRemovalArea(Vec2 min, Vec2 max) {
    world_.SetArea(min, max);
    fixedArea_ = true;
}

void PatternManager::UpdateArea() {
    if (fixedArea_) return;
    if (Camera* camera = Camera::Main(scene_)) {
        const Rect r = camera->View().WorldBounds();
        const Vec2 margin{removalMargin, removalMargin};
        world_.SetArea(r.min - margin, r.max + margin);
    } else {
        world_.ClearArea();
    }
}

void PatternManager::Frame(float dt) {
    // Written this way round, the test also turns away NaN, which would otherwise stay in
    // accumulator_ for good.
    if (!(dt > 0)) return;
    accumulator_ += dt;
    int steps = 0;
    // The tolerance keeps float frame deltas from slipping a step to the next frame.
    while (accumulator_ >= kStepSeconds - 1e-6) {
        // Time beyond the cap is thrown away, not caught up later: a frame of 1 s runs 30 steps,
        // and the half second left is dropped.
        if (++steps > kMaxStepsPerFrame) {
            accumulator_ = 0;
            break;
        }
        // Because of the tolerance this can leave a tiny negative remainder, which the next frame
        // makes up.
        accumulator_ -= kStepSeconds;
        Step();
    }
}

void PatternManager::Step() {
    const auto start = std::chrono::steady_clock::now();
    Random* random = scene_.engine().Find<Random>();
    world_.SetRandom(random ? random : &ownRandom_);
    world_.rank = Difficulty();
    UpdateArea();
    world_.Step();
    lastStepSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Needs a non-empty bank, which Spawn checks before calling: the warning reads bank_.front().
int PatternManager::BankIndex(const bulletml::Program& program, std::uint32_t name) {
    auto& slots = bankSlots_[&program];
    // Filled on a program's first fire after the bank was set. Slots start at 0, so a label
    // without a match fires as the first entry.
    if (slots.empty()) {
        slots.assign(program.names.size(), 0);
        for (std::size_t n = 0; n < program.names.size(); ++n) {
            const std::string& label = program.names[n];
            // The entry whose name the label starts with ("Bullet_Orb.slow"); the longest wins.
            std::size_t longest = 0;
            for (std::size_t b = 0; b < bank_.size(); ++b) {
                const std::string& entry = bank_[b].name;
                // With entries Orb and OrbBig, the label OrbBig.slow takes OrbBig whichever comes
                // first. Of two equal names the earlier one stays.
                if (entry.size() > longest && label.compare(0, entry.size(), entry) == 0) {
                    slots[n] = static_cast<int>(b);
                    longest = entry.size();
                }
            }
            if (longest == 0 && !label.empty())
                Log::Warning(program.resource + ": bullet \"" + label + "\" names no bullet-bank entry; it fires as \"" +
                             bank_.front().name + "\"");
        }
    }
    return name < slots.size() ? slots[name] : 0;
}

bool PatternManager::Spawn(const BulletRecord& bullet, bulletml::BulletView& view) {
    std::string_view name = bullet.program->names[bullet.name];
    if (!bank_.empty()) name = bank_[static_cast<std::size_t>(BankIndex(*bullet.program, bullet.name))].name;
    if (!spawn_) return true;
    PatternBullet* component = spawn_(bullet, name);
    if (!component) {
        const std::string key = "\n" + std::string(name);
        if (std::find(warnedNames_.begin(), warnedNames_.end(), key) == warnedNames_.end()) {
            warnedNames_.push_back(key);
            Log::Warning("no entity for bullet \"" + std::string(name) + "\" (" + bullet.program->resource +
                         "); its fires are skipped");
        }
        return false;
    }
    component->Bind(this, bullet.id);
    view.entity = &component->entity();
    // Removed casts this pointer back to PatternBullet, so it must hold nothing else.
    view.user = component;
    return true;
}

void PatternManager::Removed(const BulletRecord& bullet) {
    // Unbound first, so bound() is already false when the destroy hook or the deactivation runs.
    if (auto* component = static_cast<PatternBullet*>(bullet.user)) component->Unbind();
    if (destroy_)
        destroy_(bullet);
    else if (bullet.entity)
        bullet.entity->SetActive(false);
}

Vec2 PatternManager::PlayerPosition() { return player_ ? player_(nullptr) : Vec2{}; }

}  // namespace host
