/*
 * Keeps recipes in one ordered map and their kinds in another keyed by the same names; a name has
 * a kinds entry only when its latest registration gave one.
 */
#include "platform/scene/Template.hpp"

namespace host {

void Templates::Register(std::string name, Builder builder, std::string kind) {
    // Registering again without a kind drops the earlier one, or NamesOfKind would go on listing
    // the name.
    if (kind.empty())
        kinds_.erase(name);
    else
        kinds_[name] = std::move(kind);
    builders_[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

const Templates::Builder* Templates::Find(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> names;
    names.reserve(builders_.size());
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

std::vector<std::string> Templates::NamesOfKind(std::string_view kind) const {
    std::vector<std::string> names;
    for (const auto& [name, k] : kinds_)
        if (k == kind) names.push_back(name);
    return names;
}

}  // namespace host
