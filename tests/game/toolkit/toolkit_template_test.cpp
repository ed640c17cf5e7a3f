// Rooms derive their pieces from the toolkit's abstract bases and configure them in templates: the
// derived types must take every field of the base by its name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/reflect/type_registry.hpp"
#include "engine/scene/world.hpp"
#include "game/toolkit/drag_behaviour.hpp"
#include "game/toolkit/rotate_behaviour.hpp"

namespace toolkit_test {

// Adds one field of its own to those of DragBehaviour, so a single "fields" object in the template
// has to fill members of both the base and the derived class.
class TemplateChain : public Game::Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()
    bool showTutorial = true;
};
// Declares no field of its own: whatever the template sets on a dial has to arrive through the
// registration of RotateBehaviour.
class TemplateDial : public Game::Behaviours::RotateBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()
};

ROOMLOCK_REGISTER_COMPONENT(TemplateChain, [](auto& t) {
    // The base's fields are not listed here; deltaPosition, dragTarget and the others reach
    // TemplateChain only through this link to DragBehaviour.
    t.Base(engine::TypeTag<Game::Behaviours::DragBehaviour>{});
    t.Field("showTutorial", &TemplateChain::showTutorial);
});
ROOMLOCK_REGISTER_COMPONENT(TemplateDial, [](auto& t) { t.Base(engine::TypeTag<Game::Behaviours::RotateBehaviour>{}); });

namespace {

TEST(ToolkitTemplateTest, DerivedRoomPiecesTakeTheBaseFieldsFromTemplates) {
    engine::World world;
    // The template uses a different notation for each kind of field: a two-number array for a
    // Vec2, the enumerator's name for a direction, and for dragTarget a path that starts below the
    // room, so "Chain/Links" names the chain's own child.
    const std::string text = R"({
      "name": "Room",
      "children": [
        {"name": "Chain", "components": [{"type": "TemplateChain", "fields": {
          "deltaPosition": 0.2, "verticalLimits": [-3, 1], "horizontalLimits": [0, 0], "dragTarget": "Chain/Links",
          "dragDirection": "Vertical", "onDragSound": "Drag", "dragSoundSpeedMultiply": 12, "showTutorial": false}}],
         "children": [{"name": "Links"}]},
        {"name": "Dial", "components": [{"type": "TemplateDial", "fields": {
          "direction": "Counterclockwise", "limitRotation": true, "limitMin": -30, "limitMax": 60,
          "limitZeroAngle": 90, "onRotateSound": "Rotate", "onTickSound": "Tick", "playTickSound": true}}]}
      ]
    })";
    std::vector<std::string> errors;
    auto source = engine::Template::Parse(world.GetSystem<engine::AssetManager>(), "room.json", text, errors);
    // The first parse error becomes the failure message; the empty() test keeps front() from being
    // called on an empty list.
    ASSERT_TRUE(source) << (errors.empty() ? "" : errors.front());
    engine::GameObject* room = engine::Instantiate(world, *source);
    ASSERT_NE(room, nullptr);

    // The result of Find is dereferenced at once, so the names here must stay in step with those
    // in the JSON.
    auto* chain = room->transform().Find("Chain")->gameObject().GetComponent<TemplateChain>();
    ASSERT_NE(chain, nullptr);
    EXPECT_FLOAT_EQ(chain->deltaPosition, 0.2f);
    EXPECT_EQ(chain->verticalLimits, (engine::Vec2{-3, 1}));
    EXPECT_EQ(chain->dragTarget.Get(), room->transform().Find("Chain/Links"));
    EXPECT_EQ(chain->dragDirection, Game::Behaviours::DragBehaviour::Direction::Vertical);
    EXPECT_EQ(chain->onDragSound, "Drag");
    EXPECT_FLOAT_EQ(chain->dragSoundSpeedMultiply, 12.0f);
    // The member's initialiser is true and the template says false, so this passes only if the
    // template's value was written over the default.
    EXPECT_FALSE(chain->showTutorial);

    auto* dial = room->transform().Find("Dial")->gameObject().GetComponent<TemplateDial>();
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->direction, Game::Behaviours::RotateBehaviour::Direction::Counterclockwise);
    EXPECT_TRUE(dial->limitRotation);
    EXPECT_FLOAT_EQ(dial->limitMin, -30.0f);
    EXPECT_FLOAT_EQ(dial->limitMax, 60.0f);
    EXPECT_FLOAT_EQ(dial->limitZeroAngle, 90.0f);
    EXPECT_EQ(dial->onRotateSound, "Rotate");
    EXPECT_EQ(dial->onTickSound, "Tick");
    EXPECT_TRUE(dial->playTickSound);

    // The bases themselves are registered but cannot be placed on their own.
    const engine::ComponentType* base = engine::TypeRegistry::Instance().Find("DragBehaviour");
    // The lookup has to stop the test on null, because the next line dereferences it.
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->creatable());
    ASSERT_NE(engine::TypeRegistry::Instance().Find("RotateBehaviour"), nullptr);
    EXPECT_FALSE(engine::TypeRegistry::Instance().Find("RotateBehaviour")->creatable());
}

}  // namespace
}  // namespace toolkit_test
