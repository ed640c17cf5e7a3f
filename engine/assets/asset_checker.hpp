// The asset checker: loads every asset under the assets root through its registered loader (or
// validator), which checks every template field, reference and asset path, instantiates every
// template into a scratch world, and lists the problems one line each, naming the file and,
// for templates, the JSON path. Problems with the component registrations themselves (a name
// registered twice, say) are listed too. Every component of every copy reports its own bad
// configuration (Component::CheckConfiguration). Checks that need the game's knowledge (the shipped
// rooms, the level list) register with AddCheck from the game's code; the checker runs them after
// the files. `roomlock --check-assets` runs it.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

class AssetManager;

class AssetChecker {
public:
    // A further check: reports each problem line through `report`.
    using Reporter = std::function<void(std::string line)>;
    using Check = std::function<void(AssetManager& assets, const Reporter& report)>;

    explicit AssetChecker(AssetManager& manager) : _manager(manager) {}

    // Registers a check every checker runs (from a static initialiser; `name` keeps one per name).
    static bool AddCheck(std::string name, Check check);

    // Checks everything; writes each problem line to `out` (when given) and returns how many there were.
    int Run(std::ostream* out = nullptr);

    const std::vector<std::string>& problems() const { return _problems; }
    // Files checked by some loader in the last run.
    size_t filesChecked() const { return _filesChecked; }

private:
    void Report(std::string line, std::ostream* out);

    AssetManager& _manager;
    std::vector<std::string> _problems;
    size_t _filesChecked = 0;
};

}  // namespace engine
