// Reading a template file into a Template: the node tree first (instanced templates expanded),
// then every component and field, so that references may point anywhere in the tree.
#include <algorithm>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_loader.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/type_registry.hpp"
#include "engine/reflect/value_parser.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

using nlohmann::json;

namespace {

constexpr int MAX_LAYER = 31;
// Objects and arrays inside one another; the game's deepest template uses 15.
constexpr size_t MAX_TEMPLATE_DEPTH = 128;

// Folds a list of problems into one line for the field or node that caused the load: three errors
// give the first one followed by "(and 2 more problems)".
std::string Summary(const std::vector<std::string>& errors) {
    if (errors.empty()) return "unknown problem";
    std::string s = errors.front();
    if (errors.size() > 1) s += " (and " + std::to_string(errors.size() - 1) + " more problems)";
    return s;
}

// The text of nlohmann's message without its "[json.exception...] " prefix.
std::string CleanJsonMessage(const char* what) {
    std::string s = what;
    if (!s.empty() && s.front() == '[') {
        size_t close = s.find("] ");
        if (close != std::string::npos) s = s.substr(close + 2);
    }
    return s;
}

// One empty list shared by the nodes that have no components, so that the pointer in a finished
// node is not null and can be followed without a check.
const std::shared_ptr<const std::vector<TemplateComponent>>& NoComponents() {
    static const auto empty = std::make_shared<const std::vector<TemplateComponent>>();
    return empty;
}

}  // namespace

// Parses one template, in steps that depend on each other: check the structure, read the node
// tree, list the component types of the nodes, then parse the fields. While fields are parsed it
// also serves as their FieldContext, resolving object paths and assets against the tree built so
// far. Parse moves the results out of the members, so a parser is used for one text only.
class TemplateParser final : public FieldContext {
public:
    TemplateParser(AssetManager& manager, const std::string& path, std::vector<std::string>& errors)
        : _manager(manager), _path(path), _errors(errors) {}

    std::shared_ptr<Template> Parse(std::string_view text) {
        // The caller's list may already hold lines, so success is judged by whether it grew, not
        // by whether it is empty.
        const size_t before = _errors.size();
        // A first pass finds repeated keys and refuses nesting deeper than any real template, so
        // that the second pass (and the node reader, which recurses) only sees bounded input. Both
        // are linear in the text.
        StructureChecker structure(*this);
        if (!json::sax_parse(text.begin(), text.end(), &structure)) {
            if (!structure.problem.empty()) _errors.push_back(_path + ": " + structure.problem);
            else if (_errors.size() == before) _errors.push_back(_path + ": invalid JSON");
            return nullptr;
        }
        // The document has to live until the fields are parsed: _sources and the pending
        // components keep raw pointers into it.
        json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (doc.is_discarded()) {
            _errors.push_back(_path + ": invalid JSON");
            return nullptr;
        }
        if (!doc.is_object()) {
            Error("", "expected an object (the root node), got " + DescribeJson(doc));
            return nullptr;
        }
        // The order matters. A reference in the first node may name the last one, so the whole
        // tree must exist before FindObject can walk it, and ComponentsOf needs the type lists
        // before any field is parsed.
        ReadNode(doc, "", -1);
        BuildTypeLists();
        for (size_t i = 0; i < _nodes.size(); ++i)
            if (_sources[i].own) ReadComponents(i);
        // Problems in nodes, headers and fields are collected up to here instead of stopping at
        // the first, so one load reports them together. Repeated keys from the first pass also
        // count.
        if (_errors.size() != before) return nullptr;

        auto result = std::make_shared<Template>();
        result->_path = _path;
        result->_nodes = std::move(_nodes);
        result->_dependencies = std::move(_dependencies);
        // Own nodes receive the component lists built here. Instanced nodes already point to the
        // list of the template they came from, which stays shared.
        for (size_t i = 0; i < result->_nodes.size(); ++i)
            if (_sources[i].own) {
                result->_nodes[i].components =
                    _built[i].empty() ? NoComponents()
                                      : std::make_shared<const std::vector<TemplateComponent>>(std::move(_built[i]));
            }
        return result;
    }

    // ---- FieldContext ----

    void Error(const std::string& jsonPath, const std::string& message) override {
        _errors.push_back(_path + ": " + (jsonPath.empty() ? std::string("/") : jsonPath) + ": " + message);
    }

    // Walks down from the root one name at a time and returns a node index, or -1 with the reason
    // in `why`. Empty parts and "." are skipped, so "" and "." give 0 and "Door//Left" means
    // "Door/Left". For "Door/Left" the first slash is at 4, the search moves to "Door" and goes on
    // from 5 with "Left", where no further slash ends the loop.
    std::int64_t FindObject(std::string_view path, std::string& why) override {
        int current = 0;
        std::string walked;
        size_t start = 0;
        // The bound includes path.size() so that an empty path, or the empty part after a trailing
        // slash, is still a valid last step.
        while (start <= path.size()) {
            size_t slash = path.find('/', start);
            std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
            if (!part.empty() && part != ".") {
                int found = -1, matches = 0;
                for (int child : _children[static_cast<size_t>(current)])
                    if (_nodes[static_cast<size_t>(child)].name == part) {
                        // Matches are counted to the end instead of stopping at the first, since
                        // two siblings with the same name make the path ambiguous.
                        if (found < 0) found = child;
                        ++matches;
                    }
                std::string under = walked.empty() ? std::string("the root") : Quoted(walked);
                if (matches == 0) {
                    why = "no object \"" + std::string(path) + "\" in this template (nothing named \"" +
                          std::string(part) + "\" under " + under + ")";
                    return -1;
                }
                if (matches > 1) {
                    why = "\"" + std::string(path) + "\" is ambiguous: " + std::to_string(matches) +
                          " objects named \"" + std::string(part) + "\" under " + under;
                    return -1;
                }
                current = found;
                if (!walked.empty()) walked += '/';
                walked += part;
            }
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
        return current;
    }

    // An index outside the tree, such as the -1 of a failed FindObject, gives an empty list.
    // Otherwise the object's transform type comes first, followed by the other components in
    // listed order.
    std::vector<const ComponentType*> ComponentsOf(std::int64_t node) override {
        if (node < 0 || static_cast<size_t>(node) >= _types.size()) return {};
        return _types[static_cast<size_t>(node)];
    }

    // Load errors go into a local list and come back as one line in `why`; they are not added to
    // _errors here. A null result means failure.
    std::shared_ptr<void> LoadAsset(const std::type_info& type, const std::string& path, std::string& why) override {
        std::vector<std::string> errors;
        auto asset = _manager.LoadUntyped(type, path, errors);
        if (asset) return asset;
        why = "cannot load " + Summary(errors);
        // A sound the room can do without: the template still loads, and the log says why it is quiet.
        std::string meaning;
        if (auto standIn = _manager.StandIn(type, path, meaning)) {
            Log::Error(_path + ": " + why + "; " + meaning);
            why.clear();
            return standIn;
        }
        return nullptr;
    }

private:
    // The SAX pass: JSON objects may repeat a key, and the later value would silently win, so each
    // repeat is a problem (parsing goes on); nesting past MAX_TEMPLATE_DEPTH and broken JSON stop it.
    // Paths are built only for a problem, from one short token per open level.
    class StructureChecker : public nlohmann::json_sax<json> {
    public:
        explicit StructureChecker(TemplateParser& parser) : _parser(parser) {}
        std::string problem;  // why the pass stopped

        bool null() override { return Value(); }
        bool boolean(bool) override { return Value(); }
        bool number_integer(number_integer_t) override { return Value(); }
        bool number_unsigned(number_unsigned_t) override { return Value(); }
        bool number_float(number_float_t, const string_t&) override { return Value(); }
        bool string(string_t&) override { return Value(); }
        bool binary(binary_t&) override { return Value(); }
        bool start_object(std::size_t) override { return Open(true); }
        bool start_array(std::size_t) override { return Open(false); }
        bool end_object() override { return Close(); }
        bool end_array() override { return Close(); }
        bool key(string_t& key) override {
            if (_stack.empty()) return true;
            Frame& top = _stack.back();
            top.key = key;
            // The insert fails when this object already had the key. PathOfOpenLevels ends at the
            // object itself, so the key is appended here: a second "name" in the root's second
            // child is reported at "/children/1/name".
            if (!top.keys.insert(key).second)
                _parser.Error(PathOfOpenLevels() + "/" + JsonPointerToken(key), "duplicate key " + Quoted(key));
            return true;
        }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
            problem = "invalid JSON: " + CleanJsonMessage(e.what());
            return false;
        }

    private:
        // One open object or array. For an object the token is the key last read, for an array the
        // index of the current element; together the tokens of the outer levels form the JSON
        // pointer.
        struct Frame {
            bool isObject = true;
            std::set<std::string> keys;
            std::string key;   // the key being read (objects)
            size_t index = 0;  // the element being read (arrays)
            std::string Token() const { return isObject ? JsonPointerToken(key) : std::to_string(index); }
        };

        bool Open(bool isObject) {
            // Tested before the push, so 128 open levels are accepted and the 129th stops the
            // pass.
            if (_stack.size() >= MAX_TEMPLATE_DEPTH) {
                problem = "nested more than " + std::to_string(MAX_TEMPLATE_DEPTH) +
                          " levels deep (objects and arrays); a template may nest at most " +
                          std::to_string(MAX_TEMPLATE_DEPTH);
                return false;
            }
            _stack.push_back(Frame{isObject, {}, {}, 0});
            return true;
        }
        // The level is popped before Value runs, because a closed object or array counts as one
        // finished element of the array around it.
        bool Close() {
            if (!_stack.empty()) _stack.pop_back();
            return Value();
        }
        // Only arrays count their values; in an object the next key replaces the token. In [1,
        // {"a": 2}] the index is 1 after the first element, so the object's path is "/1".
        bool Value() {
            if (!_stack.empty() && !_stack.back().isObject) ++_stack.back().index;
            return true;
        }
        // The JSON pointer of the innermost open object or array.
        std::string PathOfOpenLevels() const {
            std::string path;
            // Stops one short of the top: each token names the child that is open inside that
            // level, and the innermost level has no open child.
            for (size_t i = 0; i + 1 < _stack.size(); ++i) path += "/" + _stack[i].Token();
            return path;
        }

        TemplateParser& _parser;
        std::vector<Frame> _stack;
    };

    // A component whose header has been read but whose fields have not. `type` stays null when the
    // header was wrong, and ReadComponents then skips the entry. `fields` points into the JSON
    // document.
    struct PendingComponent {
        const ComponentType* type = nullptr;
        bool enabled = true;
        const json* fields = nullptr;
        std::string path;
    };
    // Where a node came from, kept at the same index as the node. `components` points to the
    // node's JSON array, or is null when it has none or the value was not an array.
    struct Source {
        bool own = true;  // false: copied from an instanced template, already parsed
        const json* components = nullptr;
        std::string path;
        std::vector<PendingComponent> pending;
    };

    // Grows _nodes, _children and _sources together so that one index fits them all. It returns an
    // index because growing _nodes can move the nodes and leave earlier references dangling. The
    // parent must have been added before.
    int AddNode(int parent) {
        int index = static_cast<int>(_nodes.size());
        _nodes.emplace_back();
        _nodes.back().parent = parent;
        _children.emplace_back();
        _sources.emplace_back();
        if (parent >= 0) _children[static_cast<size_t>(parent)].push_back(index);
        return index;
    }

    // Adds the node and then its children, each subtree complete before the next sibling, which
    // gives the depth-first order. The recursion is bounded by the nesting limit of the first
    // pass.
    void ReadNode(const json& j, const std::string& path, int parent) {
        if (!j.is_object()) {
            Error(path, "expected an object (a node), got " + DescribeJson(j));
            return;
        }
        if (j.contains("template")) {
            // Returning here leaves the tree empty. The later steps then loop over nothing, and
            // Parse returns null because of the error.
            if (parent < 0) {
                Error(path + "/template", "the root cannot instance another template");
                return;
            }
            ReadInstance(j, path, parent);
            return;
        }
        const int index = AddNode(parent);
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key != "name" && key != "active" && key != "layer" && key != "transform" && key != "components" &&
                key != "children")
                Error(path + "/" + JsonPointerToken(key),
                      "unknown key \"" + key + "\" (expected name, active, layer, transform, components, children)");
        }
        // Valid only until the children are read, since their AddNode calls may reallocate _nodes.
        // The recursion below therefore passes the index.
        TemplateNode& node = _nodes[static_cast<size_t>(index)];
        // The default is set first so that a given "name" replaces it. For a root in
        // "templates/ui/menu.json" it is "menu".
        node.name = parent < 0 ? std::filesystem::path(_path).stem().string() : std::string("GameObject");
        ReadPlacement(j, path, index);
        _sources[static_cast<size_t>(index)].path = path;
        if (auto c = j.find("components"); c != j.end()) {
            // Only the place of the array is remembered; its entries are read once the whole tree
            // is known.
            if (c->is_array()) _sources[static_cast<size_t>(index)].components = &*c;
            else Error(path + "/components", "expected an array of components, got " + DescribeJson(*c));
        }
        if (auto c = j.find("children"); c != j.end()) {
            if (!c->is_array()) {
                Error(path + "/children", "expected an array of nodes, got " + DescribeJson(*c));
                return;
            }
            for (size_t i = 0; i < c->size(); ++i) ReadNode((*c)[i], path + "/children/" + std::to_string(i), index);
        }
    }

    // name, active, layer and transform: the keys a node and an instance share.
    void ReadPlacement(const json& j, const std::string& path, int index) {
        TemplateNode& node = _nodes[static_cast<size_t>(index)];
        if (auto v = j.find("name"); v != j.end()) {
            if (!v->is_string()) Error(path + "/name", "expected a string, got " + DescribeJson(*v));
            else if (v->get_ref<const std::string&>().find('/') != std::string::npos)
                Error(path + "/name", "a name may not contain \"/\" (it separates the names of a path)");
            else node.name = v->get<std::string>();
        }
        if (auto v = j.find("active"); v != j.end()) {
            if (!v->is_boolean()) Error(path + "/active", "expected true or false, got " + DescribeJson(*v));
            else node.active = v->get<bool>();
        }
        if (auto v = j.find("layer"); v != j.end()) {
            // The integer test comes first, so 5.0 is refused and get runs only on integers. An
            // unsigned number too large for int64 turns negative in the conversion and is refused
            // by the lower bound.
            if (!v->is_number_integer() || v->get<std::int64_t>() < 0 || v->get<std::int64_t>() > MAX_LAYER)
                Error(path + "/layer", "expected a layer number 0.." + std::to_string(MAX_LAYER) + ", got " + DescribeJson(*v));
            else node.layer = v->get<int>();
        }
        if (auto v = j.find("transform"); v != j.end()) ReadTransform(*v, path + "/transform", node);
    }

    // Writes only as many elements as the array has, so the caller's preset values fill the rest.
    // On false, `out` may be partly written and must not be used.
    bool ReadNumbers(const json& j, size_t minCount, size_t maxCount, float* out) {
        if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }

    // Touches only the parts whose keys are present. That lets it fill in a new node as well as
    // override the placement copied from an instanced template.
    void ReadTransform(const json& j, const std::string& path, TemplateNode& node) {
        if (!j.is_object()) {
            Error(path, "expected an object {\"position\", \"rotation\", \"scale\"}, got " + DescribeJson(j));
            return;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const std::string at = path + "/" + JsonPointerToken(key);
            const json& v = it.value();
            // The preset z of a two-number position is 0, also when it overrides an instance whose
            // template root had another z.
            float f[3] = {0, 0, 0};
            if (key == "position") {
                if (!ReadNumbers(v, 2, 3, f)) Error(at, "expected [x, y] or [x, y, z], got " + DescribeJson(v));
                else node.position = {f[0], f[1], f[2]};
            } else if (key == "rotation") {
                if (v.is_number()) node.rotation = {0, 0, v.get<float>()};
                else if (!ReadNumbers(v, 3, 3, f)) Error(at, "expected degrees about z or [x, y, z] in degrees, got " + DescribeJson(v));
                else node.rotation = {f[0], f[1], f[2]};
            } else if (key == "scale") {
                // A two-number scale keeps z at 1 instead of flattening the object: [2, 3] becomes
                // {2, 3, 1}.
                f[2] = 1;
                if (v.is_number()) node.scale = {v.get<float>(), v.get<float>(), v.get<float>()};
                else if (!ReadNumbers(v, 2, 3, f)) Error(at, "expected a number, [x, y] or [x, y, z], got " + DescribeJson(v));
                else node.scale = {f[0], f[1], f[2]};
            } else {
                Error(at, "unknown key \"" + key + "\" (expected position, rotation, scale)");
            }
        }
    }

    void ReadInstance(const json& j, const std::string& path, int parent) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key != "template" && key != "name" && key != "active" && key != "layer" && key != "transform")
                Error(path + "/" + JsonPointerToken(key),
                      "unknown key \"" + key + "\" (an instanced template takes only name, active, layer, transform)");
        }
        const json& ref = j["template"];
        // The node is added before the load and given an empty component list. If the load fails,
        // parsing goes on to find further problems, and BuildTypeLists follows that pointer for
        // instanced nodes.
        const int index = AddNode(parent);
        _sources[static_cast<size_t>(index)].own = false;
        _nodes[static_cast<size_t>(index)].components = NoComponents();
        if (!ref.is_string()) {
            Error(path + "/template", "expected the path of a template, got " + DescribeJson(ref));
            return;
        }
        std::vector<std::string> errors;
        auto nested = std::static_pointer_cast<const Template>(
            _manager.LoadUntyped(typeid(Template), ref.get_ref<const std::string&>(), errors));
        if (!nested) {
            Error(path + "/template", "cannot load " + Summary(errors));
            return;
        }
        // Held by the finished template, so the instanced one lives at least as long as it does.
        _dependencies.push_back(nested);
        const auto& nodes = nested->nodes();
        // The instance's root takes this node's place; the rest follow in order.
        for (size_t k = 0; k < nodes.size(); ++k) {
            // The instance's root was the last node added, so nested node k lands at index + k and
            // parents shift by the same amount. With index 5, nested node 2 whose parent is 1
            // becomes node 7 with parent 6. AddNode also records the child links, which is how a
            // path can go on into an instance.
            int at = k == 0 ? index : AddNode(nodes[k].parent + index);
            TemplateNode copy = nodes[k];
            copy.parent = k == 0 ? parent : nodes[k].parent + index;
            // Values in the shared components count nodes from their own template's root, so the
            // node carries the shift instead of the values being rewritten. Shifts add up through
            // nested instances: a base of 3 placed at index 5 becomes 8.
            copy.refBase += index;
            _nodes[static_cast<size_t>(at)] = std::move(copy);
            _sources[static_cast<size_t>(at)].own = false;
        }
        // Must come after the copy, which overwrites the whole root node. Keys that are not given
        // keep the nested root's values, its name included.
        ReadPlacement(j, path, index);
    }

    // The component types of every node, the transform first; reads the "type" of own components.
    void BuildTypeLists() {
        const ComponentType* plain = TypeRegistry::Instance().Find<Transform>();
        _types.resize(_nodes.size());
        _built.resize(_nodes.size());
        for (size_t i = 0; i < _nodes.size(); ++i) {
            Source& src = _sources[i];
            TemplateNode& node = _nodes[i];
            if (src.own && src.components) {
                for (size_t c = 0; c < src.components->size(); ++c) {
                    PendingComponent pc;
                    pc.path = src.path + "/components/" + std::to_string(c);
                    // Reading the headers also sets node.transformType, so they must be done
                    // before the type list below takes its first entry.
                    ReadComponentHeader((*src.components)[c], pc, node);
                    src.pending.push_back(std::move(pc));
                }
            }
            auto& types = _types[i];
            // Transform kinds are left out of the loops below because this entry already stands
            // for them; otherwise the same component would appear twice.
            types.push_back(node.transformType ? node.transformType : plain);
            if (src.own) {
                for (auto& pc : src.pending)
                    if (pc.type && !pc.type->isTransform()) types.push_back(pc.type);
            } else {
                for (const TemplateComponent& c : *node.components)
                    if (!c.type->isTransform()) types.push_back(c.type);
            }
        }
    }

    // pc.type is assigned last, so every early return leaves it null. Unknown keys and a bad
    // "enabled" are reported without stopping, so the type is still checked.
    void ReadComponentHeader(const json& j, PendingComponent& pc, TemplateNode& node) {
        if (!j.is_object()) {
            Error(pc.path, "expected an object {\"type\", \"fields\"}, got " + DescribeJson(j));
            return;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key != "type" && key != "enabled" && key != "fields")
                Error(pc.path + "/" + JsonPointerToken(key), "unknown key \"" + key + "\" (expected type, enabled, fields)");
        }
        if (auto e = j.find("enabled"); e != j.end()) {
            if (!e->is_boolean()) Error(pc.path + "/enabled", "expected true or false, got " + DescribeJson(*e));
            else pc.enabled = e->get<bool>();
        }
        if (auto f = j.find("fields"); f != j.end()) pc.fields = &*f;
        auto t = j.find("type");
        if (t == j.end()) {
            Error(pc.path, "missing \"type\" (a registered component type name)");
            return;
        }
        if (!t->is_string()) {
            Error(pc.path + "/type", "expected a component type name, got " + DescribeJson(*t));
            return;
        }
        const std::string& name = t->get_ref<const std::string&>();
        const ComponentType* type = TypeRegistry::Instance().Find(name);
        if (!type) {
            Error(pc.path + "/type", "unknown component type \"" + name + "\"");
            return;
        }
        if (type == TypeRegistry::Instance().Find<Transform>()) {
            Error(pc.path + "/type", "every object has a Transform; place it with the node's \"transform\"");
            return;
        }
        if (!type->creatable()) {
            Error(pc.path + "/type", name + " cannot be created from a template (it is abstract or has no default constructor)");
            return;
        }
        if (type->isTransform()) {
            if (node.transformType) {
                Error(pc.path + "/type", "a node takes one kind of transform; it already has " + node.transformType->name());
                return;
            }
            // The type is noted on the node, and the entry also stays among the components, where
            // its fields are kept.
            node.transformType = type;
        }
        pc.type = type;
    }

    // Runs for own nodes only, after BuildTypeLists. ParseFields gets this parser as its context
    // for references, assets and errors. A component without a valid type is skipped, as there are
    // no registered fields to check against.
    void ReadComponents(size_t i) {
        for (PendingComponent& pc : _sources[i].pending) {
            if (!pc.type) continue;
            TemplateComponent built;
            built.type = pc.type;
            built.enabled = pc.enabled;
            if (pc.fields) ParseFields(*pc.type, *pc.fields, pc.path + "/fields", *this, built.fields);
            _built[i].push_back(std::move(built));
        }
    }

    AssetManager& _manager;
    std::string _path;
    std::vector<std::string>& _errors;
    // _nodes, _children, _sources, _types and _built share one index per node. The first three
    // grow in AddNode; the other two are sized in BuildTypeLists, when no more nodes are added.
    std::vector<TemplateNode> _nodes;
    std::vector<std::vector<int>> _children;
    std::vector<Source> _sources;
    std::vector<std::vector<const ComponentType*>> _types;
    std::vector<std::vector<TemplateComponent>> _built;
    std::vector<std::shared_ptr<const Template>> _dependencies;
};

std::shared_ptr<Template> Template::Parse(AssetManager& manager, const std::string& path, std::string_view text,
                                          std::vector<std::string>& errors) {
    TemplateParser parser(manager, path, errors);
    return parser.Parse(text);
}

// Climbs the parent links and puts each name in front, leaving out the root at index 0. For "Left"
// under "Door" the path grows from "Left" to "Door/Left". A parent's index is lower than its
// child's, so the loop ends.
std::string Template::NodePath(size_t node) const {
    std::string path;
    for (int i = static_cast<int>(node); i > 0; i = _nodes[static_cast<size_t>(i)].parent)
        path = _nodes[static_cast<size_t>(i)].name + (path.empty() ? "" : "/") + path;
    return path;
}

namespace {
// Registers the loader for .json files during static initialisation. The problems Parse collects
// are handed to the load context line by line, and a failed parse returns null along with them.
const AssetLoaderRegistrar<Template> TEMPLATE_LOADER(
    {".json"},
    [](AssetLoadContext& ctx) -> std::shared_ptr<Template> {
        std::vector<std::string> errors;
        auto result = Template::Parse(ctx.manager(), ctx.path(), ctx.bytes(), errors);
        for (auto& e : errors) ctx.AddErrorLine(std::move(e));
        return result;
    },
    {.folder = "templates/", .validate = {}});
}  // namespace

}  // namespace engine
