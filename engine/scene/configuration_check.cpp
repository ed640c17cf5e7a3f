#include "engine/scene/configuration_check.hpp"

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

namespace {

void CheckTree(const GameObject& object, const Transform& root, std::string_view file, std::vector<std::string>& lines) {
    for (const auto& component : object.components()) {
        ConfigurationCheck check;
        component->CheckConfiguration(check);
        if (check.problems().empty()) continue;
        std::string path = object.transform().GetPath();
        const std::string rootPath = root.GetPath();
        // The path inside the template: "Hints/TakeKey", or "." for the root itself.
        if (path == rootPath) path = ".";
        else if (path.rfind(rootPath + "/", 0) == 0) path = path.substr(rootPath.size() + 1);
        for (const ConfigurationProblem& p : check.problems()) {
            std::string where = std::string(component->TypeName()) + (p.field.empty() ? "" : "." + p.field);
            lines.push_back(std::string(file) + ": " + path + ": " + where + ": " + p.what);
        }
    }
    for (const Transform* child : object.transform().children()) CheckTree(child->gameObject(), root, file, lines);
}

}  // namespace

std::vector<std::string> CheckConfigurations(const GameObject& root, std::string_view file) {
    std::vector<std::string> lines;
    CheckTree(root, root.transform(), file, lines);
    return lines;
}

}  // namespace engine
