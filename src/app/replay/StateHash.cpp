/*
 * Folds the clock, the random generator's state and the active entity tree into one 64-bit value.
 * The order in which values are added is part of the result, so hashes compare only between builds
 * that add the same things in the same order.
 */
#include "app/replay/StateHash.hpp"

#include "app/replay/Hash64.hpp"
#include "platform/compat/Cxx20.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace {

void AddEntity(Hash64& hash, const host::Entity& e, std::vector<const host::Entity*>& stack) {
    stack.clear();
    stack.push_back(&e);
    while (!stack.empty()) {
        const host::Entity* at = stack.back();
        stack.pop_back();
        // An inactive entity leaves out its whole subtree, since its children are never pushed.
        if (!at->activeSelf()) continue;
        hash.Add(at->name);
        hash.Add(std::uint64_t{host::cxx::bit_cast<std::uint32_t>(at->localPosition.x)} << 32 |
                 host::cxx::bit_cast<std::uint32_t>(at->localPosition.y));
        // The child count records the tree's shape: without it, a chain of A, B, C and an A with
        // children B and C would add the same sequence.
        hash.Add(std::uint64_t{host::cxx::bit_cast<std::uint32_t>(at->localRotation)} << 32 | at->children().size());
        // Pushed in reverse, so that the first child is popped first.
        for (auto child = at->children().rbegin(); child != at->children().rend(); ++child) stack.push_back(*child);
    }
}

}  // namespace

std::uint64_t StateHash::Of(const host::Engine& engine) {
    Hash64 hash;
    const host::Clock& clock = engine.clock();
    hash.Add(host::cxx::bit_cast<std::uint64_t>(clock.time));
    hash.Add(static_cast<std::uint64_t>(clock.frameCount));
    hash.Add(std::uint64_t{host::cxx::bit_cast<std::uint32_t>(clock.timeScale)});
    if (const auto* random = engine.Find<host::Random>()) {
        std::array<char, host::Random::kStateBytes> state;
        random->StateInto(state);
        hash.Add(std::string_view(state.data(), state.size()));
    }
    if (const host::Scene* scene = engine.scene()) {
        hash.Add(scene->name());
        for (const host::Entity* root : scene->Roots()) AddEntity(hash, *root, stack_);
    }
    return hash.value();
}
