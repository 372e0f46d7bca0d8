/*
 * Feeds the template names and then the pattern files, each as path and text, into one Hash64,
 * both lists sorted first so that the order in which the registry or the folder gives them does
 * not matter.
 */
#include "app/replay/ContentHash.hpp"

#include "app/replay/Hash64.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/Template.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

std::uint64_t ContentHash::Compute(const host::Templates& templates) {
    Hash64 hash;
    std::vector<std::string> names = templates.Names();
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        hash.Add(name);
        // The zero word closes the entry, so "ab", "c" feeds other bytes than "a", "bc".
        hash.Add(std::uint64_t{0});
    }
    std::vector<std::string> patterns;
    // A missing folder sets this code instead of throwing, and the loop ends at once.
    std::error_code ec;
    const std::filesystem::path folder = host::Resources::Root() / "patterns";
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) patterns.push_back(std::filesystem::relative(it->path(), host::Resources::Root()).generic_string());
    std::sort(patterns.begin(), patterns.end());
    for (const std::string& path : patterns) {
        hash.Add(path);
        hash.Add(host::Resources::LoadText(path).value_or(std::string()));
        hash.Add(std::uint64_t{0});
    }
    return hash.value();
}
