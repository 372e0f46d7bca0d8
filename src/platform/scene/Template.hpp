#pragma once
// Named recipes that build entity trees (the scene data's prefabs). The builder receives the
// root entity, not yet live, and sets its name, tag, children, components and their fields;
// hooks start running once the whole tree is built.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Entity;

class Templates {
public:
    using Builder = std::function<void(Entity& root)>;

    /// Registers (or replaces) the recipe under `name`.
    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    /// The recipe, or null when no template has that name.
    const Builder* Find(std::string_view name) const;
    /// The names of every template, in byte order.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace host
