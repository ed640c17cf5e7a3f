// Rooms configure their items and targets in templates: every field by its name, references to
// other items and to hints by path, and the derived targets of the rooms taking the base's fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/entity.hpp"
#include "game/items/entity_behaviour.hpp"

namespace inventory_test {

// Loads a room from JSON text held in the test and checks what its components received. The text
// is parsed into a template, the template is instantiated in a world, and the objects are then
// looked up by path to compare fields and references. A small target class with no fields of its
// own stands in for the targets of real rooms, showing that a derived type is filled through its
// base. A second test stops at parsing, where a bad reference must already fail.
class TemplateLock : public Game::Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

protected:
    // Empty on purpose: these tests look at loaded fields and never use an item on the target.
    void OnEntityUsed() override {}
};

// Base brings in the registered fields of EntityBehaviour, which is how the room text can set
// removeEntityOnUse or entities on a TemplateLock that declares neither.
ROOMLOCK_REGISTER_COMPONENT(TemplateLock, [](auto& t) { t.Base(engine::TypeTag<Game::Items::EntityBehaviour>{}); });

namespace {

using Game::Items::Entity;

// The file name is only a label for messages, since the text comes from memory. On a bad reference
// the result is null and errors holds the reasons.
std::shared_ptr<engine::Template> ParseRoom(engine::World& world, const std::string& text, std::vector<std::string>& errors) {
    return engine::Template::Parse(world.GetSystem<engine::AssetManager>(), "room.json", text, errors);
}

TEST(ItemTemplateTest, ItemsAndTargetsTakeTheirFieldsAndReferencesFromTemplates) {
    engine::World world;
    // Rope and Hook name each other, and Rope also names Grapple further down, so references have
    // to resolve whatever the order of the children. Hints/Use is shared by Rope and Ledge.
    const std::string text = R"({
      "name": "Room",
      "children": [
        {"name": "Hints", "children": [{"name": "Pick", "components": [{"type": "HintAdapter"}]},
                                        {"name": "Use", "components": [{"type": "HintAdapter"}]}]},
        {"name": "Rope", "components": [{"type": "Entity", "fields": {
          "inventoryIconDrawable": "sprites/ui/checkmark.svg", "combineWith": ["Hook"], "combineResult": "Grapple",
          "silenPickupSound": "Rope", "_pickupHint": "Hints/Pick", "_useHint": "Hints/Use"}}]},
        {"name": "Hook", "components": [{"type": "Entity", "fields": {"combineWith": ["Rope"]}}]},
        {"name": "Grapple", "active": false, "components": [{"type": "Entity"}]},
        {"name": "Ledge", "components": [{"type": "TemplateLock", "fields": {
          "removeEntityOnUse": false, "entities": ["Grapple"], "onUseSound": "Click", "_hint": "Hints/Use"}}]}
      ]
    })";
    std::vector<std::string> errors;
    auto source = ParseRoom(world, text, errors);
    // The first parse error is printed on failure, with a guard for an empty list. The assertion
    // must stop the test here because the template is dereferenced next.
    ASSERT_TRUE(source) << (errors.empty() ? "" : errors.front());
    engine::GameObject* room = engine::Instantiate(world, *source);
    ASSERT_NE(room, nullptr);
    // Paths start at the room's root and the result is dereferenced unchecked, so it must be given
    // paths that exist in the text above.
    auto find = [&](const char* path) { return &room->transform().Find(path)->gameObject(); };

    auto* rope = find("Rope")->GetComponent<Entity>();
    auto* hook = find("Hook")->GetComponent<Entity>();
    // The result is kept inactive: its item exists, unstarted, and can still be handed over.
    auto* grapple = find("Grapple")->GetComponent<Entity>();
    auto* ledge = find("Ledge")->GetComponent<TemplateLock>();
    ASSERT_TRUE(rope && hook && grapple && ledge);
    EXPECT_TRUE(rope->inventoryIconDrawable);
    EXPECT_EQ(rope->GetDrawable(), rope->inventoryIconDrawable.shared());
    EXPECT_EQ(rope->GetCombineWith(), (std::vector<Entity*>{hook}));
    EXPECT_TRUE(rope->EqualsCombineWith(hook));
    EXPECT_FALSE(rope->EqualsCombineWith(grapple));
    // This holds because Hook lists Rope itself; Rope's own list is checked separately above.
    EXPECT_TRUE(hook->EqualsCombineWith(rope));
    EXPECT_EQ(rope->GetCombineResult(), grapple);
    // Hook names no result, and a field left out of the template reads as null. Only Rope leads to
    // the Grapple.
    EXPECT_EQ(hook->GetCombineResult(), nullptr);
    EXPECT_EQ(rope->silenPickupSound, "Rope");
    EXPECT_EQ(rope->_pickupHint.Get(), find("Hints/Pick")->GetComponent<Game::Hints::HintAdapter>());
    EXPECT_EQ(rope->_useHint.Get(), find("Hints/Use")->GetComponent<Game::Hints::HintAdapter>());
    EXPECT_FALSE(ledge->removeEntityOnUse);
    // The size is asserted first because the next check reads element 0.
    ASSERT_EQ(ledge->entities.size(), 1u);
    EXPECT_EQ(ledge->entities[0].Get(), grapple);
    EXPECT_EQ(ledge->onUseSound, "Click");
    EXPECT_EQ(ledge->_hint.Get(), find("Hints/Use")->GetComponent<Game::Hints::HintAdapter>());
}

TEST(ItemTemplateTest, AReferenceToAMissingItemNamesTheFileAndTheField) {
    engine::World world;
    std::vector<std::string> errors;
    // No child is called Hoook, so the reference cannot resolve and parsing itself fails, before
    // anything is instantiated.
    auto source = ParseRoom(world, R"({"name": "Room", "children": [
        {"name": "Rope", "components": [{"type": "Entity", "fields": {"combineWith": ["Hoook"]}}]}]})", errors);
    EXPECT_FALSE(source);
    ASSERT_FALSE(errors.empty());
    // File and field are searched for separately, which leaves the rest of the message free to
    // change.
    EXPECT_NE(errors.front().find("room.json"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("combineWith"), std::string::npos) << errors.front();
}

}  // namespace
}  // namespace inventory_test
