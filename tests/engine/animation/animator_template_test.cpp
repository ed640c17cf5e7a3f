// Animators from templates: the controller asset with its frame sprites, animation events bound
// to registered methods, and template events driving the animator's triggers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller_json.hpp"
#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "tests/engine/animation/temp_assets.hpp"

using namespace engine;
using engine::animation_testing::TempAssets;

namespace {

// Hears animation events and offers an event of its own (a stand-in for a button).
class AnimProbe : public Component {
public:
    ROOMLOCK_COMPONENT_NAME()
    std::vector<std::string> heard;
    // Filled from the template's "onTap" list through the registration below. Invoking it runs the
    // calls listed there, here SetTrigger("Open") on the animator of the child "Leaf".
    EventBinding onTap;
    // Keeps the arguments in call order, so one comparison checks which events arrived, how often
    // and in what sequence.
    void Hear(const std::string& what) { heard.push_back(what); }
};

// Shows one sprite, as an interface image would.
class AnimPicture : public Component, public ISpriteTarget {
public:
    ROOMLOCK_COMPONENT_NAME()
    std::shared_ptr<Sprite> shown;
    std::shared_ptr<Sprite> GetSprite() const override { return shown; }
    // The animator reaches this through ISpriteTarget. The "Leaf" object has no SpriteRenderer, so
    // this is the only place its frames can go.
    void SetSprite(std::shared_ptr<Sprite> s) override { shown = std::move(s); }
};

// A component with registered fields an animation may drive (like a whitening amount).
class AnimGlow : public Component {
public:
    ROOMLOCK_COMPONENT_NAME()
    float percentage = 0;
    bool lit = false;
    int step = 0;
    std::string label;
    float setterCalls = 0;
    // Doubling the value makes the setter's work visible: a curve value of 0.25 must arrive as
    // 0.5, which a direct write to the field would not give. The counter records that the setter
    // ran.
    void SetStrength(float v) { setterCalls += 1, percentage = v * 2; }
};

}  // namespace

// No fields are registered, only the type itself, which the template needs in order to create the
// component from its "type" name.
ROOMLOCK_REGISTER_COMPONENT(AnimPicture);
// The names given here are what curves write after the dot, as in "AnimGlow.percentage".
ROOMLOCK_REGISTER_COMPONENT(AnimGlow, [](auto& t) {
    t.Field("percentage", &AnimGlow::percentage);
    t.Field("lit", &AnimGlow::lit);
    t.Field("step", &AnimGlow::step);
    // Registered although curves cannot drive a string, so that the test gets the message about
    // the field's type instead of the one about an unknown field.
    t.Field("label", &AnimGlow::label);
    t.Property("strength", &AnimGlow::SetStrength);
});

// Registering Hear as a method lets the animator's "events" list in the template call it by name
// with a string argument.
ROOMLOCK_REGISTER_COMPONENT(AnimProbe, [](auto& t) {
    t.Field("onTap", &AnimProbe::onTap);
    t.Method("Hear", &AnimProbe::Hear);
});

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// There is no "defaultState", and the door is expected to begin in "Closed", the first entry.
// "Opening" lasts 2 / 10 = 0.2 s, so "Done" sits exactly on its end, at the same moment as the
// exit time of 1. The frame open2.png is used by two states on purpose, for the check that one
// file gives one sprite.
const char* DOOR_CONTROLLER = R"({
  "parameters": [{"name": "Open", "type": "trigger"}],
  "states": [
    {"name": "Closed", "frames": ["sprites/closed.png"]},
    {"name": "Opening", "frames": ["sprites/open1.png", "sprites/open2.png"], "fps": 10,
     "events": [{"time": 0.1, "name": "Creak"}, {"time": 0.2, "name": "Done"}]},
    {"name": "Open", "frames": ["sprites/open2.png"]}
  ],
  "transitions": [
    {"from": "Closed", "to": "Opening", "conditions": [{"trigger": "Open"}]},
    {"from": "Opening", "to": "Open", "exitTime": 1}
  ]
})";

// A door whose animator is driven by a probe's tap event and reports back to the probe.
const char* DOOR_TEMPLATE = R"({
  "name": "Door",
  "components": [
    {"type": "AnimProbe", "fields": {"onTap": [{"target": "Leaf", "component": "Animator", "method": "SetTrigger", "argument": "Open"}]}}
  ],
  "children": [{
    "name": "Leaf",
    "components": [
      {"type": "AnimPicture"},
      {"type": "Animator", "fields": {
        "controller": "animations/door.json",
        "speed": 1,
        "events": [
          {"name": "Creak", "calls": [{"target": "", "component": "AnimProbe", "method": "Hear", "argument": "creak"}]},
          {"name": "Done", "calls": [{"target": "", "component": "AnimProbe", "method": "Hear", "argument": "done"}]}
        ]}}
    ]
  }]
})";

// Writes the door's assets to a temporary folder and gives each test a world whose asset manager
// reads from there.
class AnimatorTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each sprite is one plain colour, so a single pixel tells which file is being shown.
        assets.Png("sprites/closed.png", {1, 0, 0, 1});
        assets.Png("sprites/open1.png", {0, 1, 0, 1});
        assets.Png("sprites/open2.png", {0, 0, 1, 1});
        assets.Text("animations/door.json", DOOR_CONTROLLER);
        assets.Text("templates/door.json", DOOR_TEMPLATE);
        manager.SetRoot(assets.root);
    }
    TempAssets assets;
    World world;
    // A reference into world, so it has to be declared after it: members are initialised in the
    // order they are declared.
    AssetManager& manager = world.GetSystem<AssetManager>();
};

TEST_F(AnimatorTemplateTest, ATemplateDoorOpensOnItsEventAndReportsItsAnimationEvents) {
    GameObject* door = Instantiate(world, "templates/door.json");
    ASSERT_TRUE(door);
    AnimProbe* probe = door->GetComponent<AnimProbe>();
    // The animator sits on the child, while the probe that triggers it and hears its events sits
    // on the root.
    Animator* animator = door->transform().Find("Leaf")->gameObject().GetComponent<Animator>();
    AnimPicture* leaf = door->transform().Find("Leaf")->gameObject().GetComponent<AnimPicture>();
    ASSERT_TRUE(probe && animator && leaf);
    ASSERT_TRUE(animator->controller());
    // No frame has been stepped yet: instantiating the template is enough to enter the first state
    // and show its sprite.
    EXPECT_TRUE(animator->IsInState("Closed"));
    ASSERT_TRUE(leaf->shown);
    // Red is closed.png. The colour was written as floats, so 1 reads back as 255.
    EXPECT_EQ(leaf->shown->texture()->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));

    probe->onTap.Invoke();  // the trigger is taken on the next frame, which plays in Opening
    // Five steps are 5 / 60 = 0.083 s, just short of "Creak" at 0.1 s.
    for (int i = 0; i < 5; ++i) world.Step(FRAME);
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_TRUE(probe->heard.empty());
    world.Step(FRAME);  // 0.1 s into Opening
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"creak"}));
    // Twelve steps in all make 0.2 s. The event at the very end of "Opening" must still be called,
    // although the exit transition to "Open" is taken in the same step.
    for (int i = 0; i < 6; ++i) world.Step(FRAME);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"creak", "done"}));
    EXPECT_TRUE(animator->IsInState("Open"));
    // Blue is open2.png, the only frame of "Open".
    EXPECT_EQ(leaf->shown->texture()->GetPixel32(0, 0), (Color32{0, 0, 255, 255}));
}

TEST_F(AnimatorTemplateTest, ControllerFilesLoadAndTheirProblemsNameFileAndPlace) {
    auto controller = manager.Load<AnimatorController>("animations/door.json");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->name, "animations/door.json");
    ASSERT_EQ(controller->states[1].frames.frames.size(), 2u);
    EXPECT_EQ(controller->states[1].frames.frames[1], controller->states[2].frames.frames[0])
        << "one sprite file is one sprite";

    // Holds two mistakes, a negative rate and a sprite that does not exist. Both are expected in
    // the log from a single load.
    assets.Text("animations/bad.json", R"({"states": [{"name": "A", "frames": ["sprites/none.png"], "fps": -1}]})");
    // This path climbs out of the asset folder and has to be reported as a problem of its frame.
    assets.Text("animations/escape.json", R"({"states": [{"name": "A", "frames": ["../outside.png"]}]})");
    LogCapture log;
    EXPECT_FALSE(manager.Load<AnimatorController>("animations/bad.json"));
    EXPECT_TRUE(log.Contains("animations/bad.json: states[0].fps: frames per second must be above 0"));
    // The sprite's path appears twice because the loader's own message, which begins with the
    // path, is appended to the place in the controller.
    EXPECT_TRUE(log.Contains("animations/bad.json: states[0].frames[0]: sprite 'sprites/none.png': sprites/none.png:"));
    EXPECT_FALSE(manager.Load<AnimatorController>("animations/escape.json"));
    EXPECT_TRUE(log.Contains("animations/escape.json: states[0].frames[0]: sprite '../outside.png': ../outside.png:"));

    AssetChecker checker(manager);
    checker.Run();
    // True if any problem found by the checker contains the fragment.
    auto listed = [&](const std::string& fragment) {
        for (const std::string& p : checker.problems())
            if (p.find(fragment) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(listed("animations/bad.json: states[0].fps"));
    // The valid controller and template must not be listed beside the broken ones. On failure the
    // whole list is printed.
    EXPECT_FALSE(listed("animations/door.json")) << ::testing::PrintToString(checker.problems());
    EXPECT_FALSE(listed("templates/door.json")) << ::testing::PrintToString(checker.problems());
}

TEST(AnimatorComponentFieldTest, CurvesDriveRegisteredFieldsOfComponents) {
    std::vector<std::string> errors;
    auto controller = ParseAnimatorControllerText(R"({"states": [{"name": "Glow", "loop": false, "curves": [
        {"path": "Lamp", "property": "AnimGlow.percentage", "keys": [[0, 0], [1, 1]]},
        {"path": "Lamp", "property": "AnimGlow.lit", "keys": [[0, 0], [1, 1]]},
        {"path": "Lamp", "property": "AnimGlow.step", "keys": [[0, 0], [1, 10]]}]}]})",
                                                  "glow", {}, errors);
    ASSERT_TRUE(controller) << ::testing::PrintToString(errors);
    World world;
    GameObject& root = world.CreateObject("Root");
    // The curves name "Lamp" as their path, so the component belongs on a child of that name below
    // the animator's object.
    GameObject& lamp = world.CreateObject("Lamp", &root.transform());
    AnimGlow& glow = lamp.AddComponent<AnimGlow>();
    Animator& animator = root.AddComponent<Animator>();
    animator.SetController(controller);
    // 15 steps are 0.25 s. The three curves then stand at 0.25, 0.25 and 2.5, and each is
    // converted to the type of its field: float, bool and int.
    for (int i = 0; i < 15; ++i) world.Step(FRAME);
    EXPECT_NEAR(glow.percentage, 0.25f, 1e-4f);
    EXPECT_FALSE(glow.lit);
    EXPECT_EQ(glow.step, 3) << "2.5 rounds to a whole number";
    // With 60 steps in all the state is at 1 s, its end, where it stays because it does not loop.
    for (int i = 0; i < 45; ++i) world.Step(FRAME);
    EXPECT_NEAR(glow.percentage, 1.0f, 1e-4f);
    EXPECT_TRUE(glow.lit);
    EXPECT_EQ(glow.step, 10);

    // Setters are used like in templates.
    auto strength = ParseAnimatorControllerText(
        R"({"states": [{"name": "S", "curves": [{"property": "AnimGlow.strength", "keys": [[0, 0.25]]}]}]})", "s", {},
        errors);
    ASSERT_TRUE(strength) << ::testing::PrintToString(errors);
    // Added before the controller is set: this curve has no path and so drives a component on the
    // animator's own object.
    AnimGlow& own = root.AddComponent<AnimGlow>();
    animator.SetController(strength);
    // No step comes between, so setting the controller already applies the values at time 0: 0.25,
    // doubled by the setter.
    EXPECT_FLOAT_EQ(own.percentage, 0.5f);
    EXPECT_GT(own.setterCalls, 0);

    struct Case {
        const char* property;
        const char* message;
    };
    // One case for each way a component property can fail: unknown component, unknown field, and a
    // field of a type that curves cannot drive.
    for (Case c : {Case{"Nothing.percentage", "no component type 'Nothing' is registered"},
                   Case{"AnimGlow.brightness", "component type 'AnimGlow' has no field 'brightness'"},
                   Case{"AnimGlow.label", "field 'AnimGlow.label' is string, not a number or bool"}}) {
        // The list is shared by all cases and must be emptied, or the count of exactly one below
        // would include earlier messages.
        errors.clear();
        std::string text = std::string(R"({"states": [{"name": "S", "curves": [{"property": ")") + c.property +
                           R"(", "keys": [[0, 1]]}]}]})";
        EXPECT_FALSE(ParseAnimatorControllerText(text, "bad", {}, errors));
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        // The message has to begin with the place in the document; the reason may follow anywhere
        // after it.
        EXPECT_EQ(errors[0].rfind("states[0].curves[0].property: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
}

}  // namespace
