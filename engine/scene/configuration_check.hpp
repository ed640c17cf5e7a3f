// A component's report on its own configuration, for the asset checker: the fields it cannot work
// without and anything else wrong with how its template set it up. A component overrides
// Component::CheckConfiguration and says what it needs:
//
//   void Level006Wheel::CheckConfiguration(engine::ConfigurationCheck& check) const {
//       check.Require("_hint", _hint);                       // "Level006Wheel._hint: is required"
//       if (turns < 1) check.Problem("turns", "must be at least 1");
//   }
//
// The check runs on a fresh copy of the template whose hooks have not run (no Awake, no Start), so
// it reads configured fields only. CheckConfigurations walks an object tree and words every problem
// as "<file>: <object path>: <Type>.<field>: <what>".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

struct ConfigurationProblem {
    std::string field;  // the field concerned, or empty for the component as a whole
    std::string what;
};

class ConfigurationCheck {
public:
    // A reference, asset or text the component cannot do without.
    template <class Ref>
    void Require(std::string_view field, const Ref& value) {
        if (!static_cast<bool>(value)) Problem(field, "is required");
    }
    void Require(std::string_view field, const std::string& value) {
        if (value.empty()) Problem(field, "is required");
    }
    void Problem(std::string_view field, std::string what) { _problems.push_back({std::string(field), std::move(what)}); }

    const std::vector<ConfigurationProblem>& problems() const { return _problems; }

private:
    std::vector<ConfigurationProblem> _problems;
};

// Every component's problems in the tree under `root` (root included), one line each, in hierarchy
// order; `file` names the template in the lines.
std::vector<std::string> CheckConfigurations(const GameObject& root, std::string_view file);

}  // namespace engine
