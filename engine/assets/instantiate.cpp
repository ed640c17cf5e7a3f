/*
 * Builds live objects from a parsed template. The Instantiate overloads differ only in how they
 * reach a Template; an empty pointer, an empty reference or a failed load is logged and gives
 * null, and the rest goes to Build. Build walks the node list twice between BeginConstruction and
 * EndConstruction: it creates the objects and components first and assigns the fields second, so a
 * field may refer to an object later in the list. An exception in either pass is logged and the
 * partial copy destroyed.
 */
#include "engine/assets/instantiate.hpp"

#include <exception>
#include <optional>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/value_parser.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

std::string Where(const Template& source, size_t node) {
    return node == 0 ? std::string("the root") : Quoted(source.NodePath(node));
}

GameObject* Build(World& world, const Template& source, Transform* parent, const std::optional<Vec3>& localPosition) {
    const auto& nodes = source.nodes();
    std::vector<GameObject*> objects(nodes.size(), nullptr);
    GameObject* root = nullptr;
    size_t at = 0;
    const char* step = "creating";
    world.BeginConstruction();
    try {
        for (at = 0; at < nodes.size(); ++at) {
            const TemplateNode& n = nodes[at];
            // A parent precedes its children in the list, so objects[n.parent] is already filled
            // here. Only node 0 hangs under the caller's `parent`, which may be null.
            Transform* under = at == 0 ? parent : &objects[static_cast<size_t>(n.parent)]->transform();
            std::unique_ptr<Transform> transform;
            if (n.transformType) transform.reset(static_cast<Transform*>(n.transformType->Create().release()));
            GameObject& go = world.CreateObject(at == 0 ? n.name + "(Clone)" : n.name, under, std::move(transform));
            objects[at] = &go;
            if (at == 0) root = &go;
            go.SetLayer(n.layer);
            Transform& t = go.transform();
            t.SetLocalPosition(at == 0 && localPosition ? *localPosition : n.position);
            if (n.rotation != Vec3{}) t.SetLocalEulerAngles(n.rotation);
            t.SetLocalScale(n.scale);
            if (!n.active) go.SetActive(false);
            for (const TemplateComponent& c : *n.components) {
                // A kind of transform was already handed to CreateObject above; adding it here
                // would give the object a second one.
                if (c.type->isTransform()) continue;
                Component& added = go.AddComponent(c.type->Create());
                if (!c.enabled) added.SetEnabled(false);
            }
        }
        step = "setting the fields of";
        for (at = 0; at < nodes.size(); ++at) {
            const TemplateNode& n = nodes[at];
            // Node indices inside the values count from the template that parsed them. For a
            // template instanced at index 3, refBase is 3 and its own node 1 resolves to
            // objects[4].
            ApplyContext context{objects.data(), objects.size(), n.refBase};
            GameObject& go = *objects[at];
            size_t next = 1;  // components()[0] is the transform; the others follow in template order
            for (const TemplateComponent& c : *n.components) {
                Component* target = c.type->isTransform() ? &go.transform() : go.components()[next++].get();
                for (const ParsedValue& v : c.fields) v.field->assign(target, v, context);
            }
        }
    } catch (const std::exception& e) {
        Log::Error(source.path() + ": cannot instantiate: " + e.what() + " (while " + step + " " + Where(source, at) + ")");
        // `root` is still null if creating the first object threw. Otherwise every object made so
        // far sits below it.
        if (root) world.DestroyImmediate(root);
        // Closes the BeginConstruction above on the failure path too, with null because no copy is
        // left to finish.
        world.EndConstruction(nullptr);
        return nullptr;
    } catch (...) {
        Log::Error(source.path() + ": cannot instantiate: unknown exception (while " + step + " " + Where(source, at) + ")");
        if (root) world.DestroyImmediate(root);
        world.EndConstruction(nullptr);
        return nullptr;
    }
    world.EndConstruction(root);
    return root;
}

}  // namespace

GameObject* Instantiate(World& world, const Template& source, Transform* parent) {
    return Build(world, source, parent, std::nullopt);
}

GameObject* Instantiate(World& world, const Template& source, Transform* parent, Vec3 localPosition) {
    return Build(world, source, parent, localPosition);
}

GameObject* Instantiate(World& world, const std::shared_ptr<const Template>& source, Transform* parent) {
    if (!source) {
        Log::Error("Instantiate: no template (it did not load)");
        return nullptr;
    }
    return Build(world, *source, parent, std::nullopt);
}

GameObject* Instantiate(World& world, const AssetRef<Template>& source, Transform* parent) {
    if (!source) {
        Log::Error("Instantiate: template reference \"" + source.path() + "\" holds no template");
        return nullptr;
    }
    return Build(world, *source, parent, std::nullopt);
}

GameObject* Instantiate(World& world, std::string_view templatePath, Transform* parent) {
    auto source = world.GetSystem<AssetManager>().Load<Template>(templatePath);
    if (!source) {
        Log::Error(std::string(templatePath) + ": not instantiated (the template did not load)");
        return nullptr;
    }
    return Build(world, *source, parent, std::nullopt);
}

}  // namespace engine
