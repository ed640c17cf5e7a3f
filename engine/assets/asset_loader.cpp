/*
 * Keeps the global list of loaders and matches them by asset type and file extension. Registration
 * appends and Find searches from the back, so a later loader wins over an earlier one for the same
 * type and extension.
 */
#include "engine/assets/asset_loader.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
// A function-local static is built on first use, so registrars in other source files can add
// loaders during static initialisation, whatever order it runs in.
std::vector<std::unique_ptr<AssetLoader>>& GlobalLoaders() {
    static std::vector<std::unique_ptr<AssetLoader>> loaders;
    return loaders;
}
}  // namespace

bool AssetLoader::Handles(std::string_view extension) const {
    for (const auto& e : extensions)
        if (e.size() == extension.size() &&
            std::equal(e.begin(), e.end(), extension.begin(), [](char a, char b) {
                // Only the argument is lower-cased: the stored extension must be lower case
                // already, as NormaliseExtensions leaves it.
                return a == std::tolower(static_cast<unsigned char>(b));
            }))
            return true;
    return false;
}

namespace detail {
std::vector<std::string> NormaliseExtensions(std::vector<std::string> extensions) {
    for (auto& e : extensions) {
        for (auto& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!e.empty() && e.front() != '.') e.insert(e.begin(), '.');
    }
    return extensions;
}
}  // namespace detail

void AssetLoaders::Register(AssetLoader loader) {
    GlobalLoaders().push_back(std::make_unique<AssetLoader>(std::move(loader)));
}

const AssetLoader* AssetLoaders::Find(const std::type_info& type, std::string_view extension) {
    auto& loaders = GlobalLoaders();
    for (auto it = loaders.rbegin(); it != loaders.rend(); ++it)
        if (*(*it)->type == type && (*it)->Handles(extension)) return it->get();
    return nullptr;
}

std::vector<const AssetLoader*> AssetLoaders::All() {
    std::vector<const AssetLoader*> out;
    for (auto& l : GlobalLoaders()) out.push_back(l.get());
    return out;
}

}  // namespace engine
