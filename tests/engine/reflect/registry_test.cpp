// The component registry: names, factories, fields and methods, inheritance from registered bases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/reflect/type_registry.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Registers a small family of components and checks what the type registry reports about them:
// lookup by name and by C++ type, creation, inherited members and virtual dispatch. An abstract
// base and a derived class share a field name on purpose, to show how hiding works. Registration
// happens outside the tests, which then only query the shared registry instance. A second test
// looks at the engine's own Camera and Transform types.
class RegBase : public Component {
public:
    ROOMLOCK_COMPONENT_NAME()
    float speed = 0;
    int hits = 0;
    virtual void Hit() = 0;
    void Reset() { hits = 0; }
};

class RegDerived : public RegBase {
public:
    ROOMLOCK_COMPONENT_NAME()
    float ownSpeed = 0;
    std::string label;
    void Hit() override { hits += 10; }
};

class RegUnnamed : public Component {};  // registered, but without ROOMLOCK_COMPONENT_NAME()

// Keeps the order of the list it is given, so comparing the result checks the members' order as
// well as their names.
std::vector<std::string> Names(const std::vector<const FieldInfo*>& fields) {
    std::vector<std::string> out;
    for (auto* f : fields) out.push_back(f->name);
    return out;
}
std::vector<std::string> Names(const std::vector<const MethodInfo*>& methods) {
    std::vector<std::string> out;
    for (auto* m : methods) out.push_back(m->name);
    return out;
}

}  // namespace

ROOMLOCK_REGISTER_COMPONENT(RegBase, [](auto& t) {
    t.Field("speed", &RegBase::speed);
    t.Field("hits", &RegBase::hits);
    t.Method("Reset", &RegBase::Reset);
    t.Method("Hit", &RegBase::Hit);
});
// Registered before nothing in particular: the base is found by C++ type when asked, not when registering.
ROOMLOCK_REGISTER_COMPONENT_AS(RegDerived, "Reg.Derived", [](auto& t) {
    // The base travels as a tag value, so the generic lambda can pass a type without spelling out
    // template arguments.
    t.Base(TypeTag<RegBase>{});
    t.Field("label", &RegDerived::label);
    t.Field("speed", &RegDerived::ownSpeed);  // hides the base's field of that name
});
ROOMLOCK_REGISTER_COMPONENT(RegUnnamed);

namespace {

TEST(TypeRegistryTest, NamesFactoriesAndInheritance) {
    TypeRegistry& registry = TypeRegistry::Instance();
    const ComponentType* base = registry.Find("RegBase");
    const ComponentType* derived = registry.Find("Reg.Derived");
    ASSERT_TRUE(base && derived);
    EXPECT_EQ(registry.Find<RegDerived>(), derived);
    EXPECT_EQ(registry.Find("RegDerived"), nullptr) << "registered under its given name only";
    EXPECT_FALSE(base->creatable()) << "abstract";
    ASSERT_TRUE(derived->creatable());
    EXPECT_EQ(derived->base(), base);

    // Inherited fields come first, then the type's own. The base offers speed and hits, but its
    // speed is hidden, so it drops out of the front and the derived one appears last, where it was
    // registered.
    EXPECT_EQ(Names(derived->Fields()), (std::vector<std::string>{"hits", "label", "speed"}));
    EXPECT_EQ(Names(derived->Methods()), (std::vector<std::string>{"Reset", "Hit"}));
    // Index 1 because label was registered before speed.
    EXPECT_EQ(derived->FindField("speed"), &derived->ownFields()[1]);
    // Compares pointers: an inherited field is the base's own FieldInfo, not a copy.
    EXPECT_EQ(derived->FindField("hits"), base->FindField("hits"));

    EXPECT_TRUE(derived->IsA(*base));
    EXPECT_FALSE(base->IsA(*derived));
    EXPECT_TRUE(derived->Is<Component>());

    std::unique_ptr<Component> made = derived->Create();
    ASSERT_TRUE(made);
    EXPECT_TRUE(derived->IsInstance(*made));
    EXPECT_TRUE(base->IsInstance(*made));
    EXPECT_FALSE(registry.Find<RegUnnamed>()->IsInstance(*made));
    EXPECT_EQ(made->TypeName(), "Reg.Derived");
    // The qualified call bypasses virtual dispatch and so reaches the base's own name, while the
    // plain call above gives the derived one.
    EXPECT_EQ(static_cast<RegBase&>(*made).RegBase::TypeName(), "RegBase");

    // An inherited method called on the derived type dispatches virtually.
    base->FindMethod("Hit")->invoke(*made, {});
    // The hits count starts at 0 and the override adds 10, so 10 shows that the base's method
    // entry ran the derived code.
    EXPECT_EQ(static_cast<RegDerived&>(*made).hits, 10);
}

TEST(TypeRegistryTest, EngineComponentsAreRegistered) {
    TypeRegistry& registry = TypeRegistry::Instance();
    const ComponentType* camera = registry.Find("Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(registry.Find<Camera>(), camera);
    EXPECT_EQ(Names(camera->Fields()),
              (std::vector<std::string>{"orthographicSize", "backgroundColor", "depth", "cullingMask", "aspect"}));
    // This is 2^32 - 1, the largest unsigned 32-bit value; a signed 32-bit limit would stop at
    // 2147483647 and cut off the top layer bit.
    EXPECT_EQ(camera->FindField("cullingMask")->type->maxInt, 4294967295LL);
    const ComponentType* transform = registry.Find<Transform>();
    ASSERT_NE(transform, nullptr);
    EXPECT_TRUE(transform->isTransform());
    EXPECT_FALSE(camera->isTransform());
}

}  // namespace
