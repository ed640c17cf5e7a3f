// Templates: object trees described in JSON (the rooms, screens and dialogs), parsed and checked
// once, then instantiated any number of times (see instantiate.hpp).
//
// A template file holds one node, the root:
//
//   {
//     "name": "Menu",                  default: the file name without its extension
//     "active": true,                  default true
//     "layer": 0,                      0..31, default 0
//     "transform": {"position": [0, 1.5], "rotation": 90, "scale": 2},
//     "components": [
//       {"type": "Mover", "enabled": true, "fields": {"speed": 2.5, "target": "Door/Left"}}
//     ],
//     "children": [
//       {"name": "Door", "children": [{"name": "Left"}, {"name": "Right"}]},
//       {"template": "templates/ui/button.json", "name": "Play", "active": false,
//        "transform": {"position": [0, -3]}}
//     ]
//   }
//
// Every key may be left out. Unknown keys are errors.
// - transform: position [x, y] or [x, y, z]; rotation as Euler degrees [x, y, z], or one number
//   for the angle about z; scale [x, y] (z stays 1), [x, y, z], or one number for all three.
// - components: "type" is a registered component name (see engine/reflect/registration.hpp);
//   "fields" sets any of its registered fields; "enabled": false adds it disabled. A node may list
//   one component whose type is a kind of transform; it replaces the plain transform. The plain
//   "Transform" itself is never listed: the node's "transform" places the object.
// - A child with "template" is a copy of another template (a path under the assets root); it
//   takes only "name", "active", "layer" and "transform", each overriding the other template's root
//   (a transform override changes only the keys it gives). A template may not include itself.
// - Field values, by field type: integers and floats as JSON numbers; bools; strings; enums by
//   value name ("Open"); Vec2 [x, y] or {"x", "y"}; Vec3 [x, y], [x, y, z] or {"x", "y", "z"};
//   Color "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a] with channels 0..1; asset references
//   as a path under the assets root ("sprites/door.svg"; loaded with the template); references to
//   objects and components as a path of names from this template's root ("Door/Left"; "" or "."
//   is the root; a path may go on into an instanced template; a component reference takes the
//   first component of the field's type on that object); null for an empty asset or reference;
//   arrays as JSON arrays; records as objects of their fields; events as a list of calls
//   [{"target": "Door", "component": "Door", "method": "Open", "argument": 2}] where the argument
//   is needed exactly when the method takes one.
//
// A problem (bad JSON, an unknown key, type or field, a value of the wrong kind, a path that
// names no object or names two siblings, an asset that does not load) is reported as
// "<file>: <JSON pointer>: <what>", e.g.
//   templates/ui/menu.json: /children/2/components/0/fields/speed: expected a number, got "fast"
// and a template with any problem does not load.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/reflect/component_type.hpp"
#include "engine/reflect/parsed_value.hpp"

namespace engine {

class AssetManager;

struct TemplateComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<ParsedValue> fields;  // each with its `field` set
};

// One object of the tree. Nodes are in depth-first order (parents before children); instanced
// templates are expanded in place.
struct TemplateNode {
    std::string name;
    bool active = true;
    int layer = 0;
    Vec3 position{};
    Vec3 rotation{};  // Euler degrees
    Vec3 scale{1, 1, 1};
    int parent = -1;
    std::int64_t refBase = 0;                        // added to the node indices in this node's values
    const ComponentType* transformType = nullptr;   // a kind of transform replacing the plain one
    std::shared_ptr<const std::vector<TemplateComponent>> components;  // shared with instancing templates
};

class Template {
public:
    // Parses and checks a template from its text. On problems, returns null and appends one line
    // per problem to `errors`. Other templates and assets it uses are loaded through `manager`.
    static std::shared_ptr<Template> Parse(AssetManager& manager, const std::string& path, std::string_view text,
                                           std::vector<std::string>& errors);

    const std::string& path() const { return _path; }
    // The root's name; copies are named "<name>(Clone)".
    const std::string& name() const { return _nodes.front().name; }
    const std::vector<TemplateNode>& nodes() const { return _nodes; }
    size_t objectCount() const { return _nodes.size(); }
    // The path of a node from the root ("Door/Left"; "" for the root).
    std::string NodePath(size_t node) const;

private:
    friend class TemplateParser;
    std::string _path;
    std::vector<TemplateNode> _nodes;
    std::vector<std::shared_ptr<const Template>> _dependencies;  // instanced templates
};

}  // namespace engine
