/*
 * Walks the files the manager's source lists, runs the loaders that take each one, and collects
 * one line per problem in a list that each run starts afresh. A template that loads without
 * problems is also instantiated, so errors logged while copying it and bad component
 * configurations join the list. Checks registered by name run last, over the same manager.
 */
#include "engine/assets/asset_checker.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/type_registry.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so static initialisers in other source files can
// register whatever order they run in.
std::vector<std::pair<std::string, AssetChecker::Check>>& RegisteredChecks() {
    static std::vector<std::pair<std::string, AssetChecker::Check>> checks;
    return checks;
}

}  // namespace

// A known name gets its check replaced in place and keeps its turn in the order. The constant
// result lets a static variable's initialiser make the call.
bool AssetChecker::AddCheck(std::string name, Check check) {
    auto& checks = RegisteredChecks();
    for (auto& [known, existing] : checks)
        if (known == name) {
            existing = std::move(check);
            return true;
        }
    checks.emplace_back(std::move(name), std::move(check));
    return true;
}

void AssetChecker::Report(std::string line, std::ostream* out) {
    if (out) *out << line << '\n';
    _problems.push_back(std::move(line));
}

int AssetChecker::Run(std::ostream* out) {
    _problems.clear();
    _filesChecked = 0;
    for (auto& p : TypeRegistry::Instance().Problems()) Report("registry: " + p, out);

    std::vector<std::string> files = _manager.source().List();
    // With nothing listed the run ends here, so the registered checks do not run either.
    if (files.empty()) {
        const auto* folder = dynamic_cast<const FolderAssetSource*>(&_manager.source());
        Report(folder ? folder->root().string() + ": the assets folder does not exist"
                      : _manager.source().Describe() + ": holds no files",
               out);
        return static_cast<int>(_problems.size());
    }

    const auto loaders = _manager.loaders();
    World scratch;  // templates are instantiated here under an inactive holder: no hooks run
    GameObject& holder = scratch.CreateObject("checker");
    holder.SetActive(false);

    for (const std::string& file : files) {
        std::string ext = fs::path(file).extension().string();
        for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool checked = false;
        for (const AssetLoader* loader : loaders) {
            if (!loader->Handles(ext)) continue;
            // Searching backwards from position 0 is a prefix test: "sprites/" takes
            // "sprites/key.png" but not "ui/sprites/key.png".
            if (!loader->options.folder.empty() && file.rfind(loader->options.folder, 0) != 0) continue;
            checked = true;
            std::vector<std::string> errors = _manager.Check(*loader, file);
            for (auto& e : errors) Report(std::move(e), out);
            // Moving the strings out above leaves the vector's size alone, so empty() still tells
            // whether the file passed.
            if (errors.empty() && *loader->type == typeid(Template)) {
                if (auto tpl = _manager.Find<Template>(file)) {
                    LogCapture capture(LogLevel::Error);
                    GameObject* copy = Instantiate(scratch, *tpl, &holder.transform());
                    std::vector<std::string> configuration;
                    if (copy) configuration = CheckConfigurations(*copy, file);
                    if (copy) scratch.DestroyImmediate(copy);
                    for (auto& line : capture.Lines()) Report(line, out);
                    for (auto& line : configuration) Report(std::move(line), out);
                }
            }
        }
        if (checked) ++_filesChecked;
        // The template pointer is out of scope by now, so the cache can let go of this file's
        // assets before the next one.
        _manager.ReleaseUnused();
    }
    for (const auto& [name, check] : RegisteredChecks()) {
        LogCapture capture(LogLevel::Error);
        check(_manager, [&](std::string line) { Report(std::move(line), out); });
        _manager.ReleaseUnused();
    }
    return static_cast<int>(_problems.size());
}

}  // namespace engine
