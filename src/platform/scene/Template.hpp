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

    /// Registers (or replaces) the recipe under `name`, of a `kind` ("" for none) by which the
    /// scene data lists templates of one family (the bosses, for their practice scene).
    void Register(std::string name, Builder builder, std::string kind = {});
    bool Has(std::string_view name) const;
    /// The recipe, or null when no template has that name.
    const Builder* Find(std::string_view name) const;
    /// The names of every template, in byte order.
    std::vector<std::string> Names() const;
    /// The names of the templates of that kind, in byte order.
    std::vector<std::string> NamesOfKind(std::string_view kind) const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
    std::map<std::string, std::string, std::less<>> kinds_;
};

}  // namespace host
