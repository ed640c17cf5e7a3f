// Animator controllers read from JSON, and the messages for documents that are wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator_controller_json.hpp"
#include "tests/engine/animation/animator_test_support.hpp"

using namespace engine;

namespace {

// Sprites for any path under "sprites/"; others are missing.
std::shared_ptr<Sprite> FakeSprite(const std::string& path, std::string& error) {
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. "art/a.png" and "x.png", used further down, fail it.
    if (path.rfind("sprites/", 0) != 0) {
        // The parser puts this text behind its own location, giving "states[0].frames[0]: sprite
        // 'art/a.png': no such file" in the table of problems.
        error = "no such file";
        return nullptr;
    }
    // A blank 2x2 texture is enough, because these tests look only at a sprite's name. The name is
    // the requested path, which shows whether each frame was loaded from the right entry.
    auto s = Sprite::FromTexture(std::make_shared<Texture>(2, 2));
    s->name = path;
    return s;
}

// Parses with a fixed document name and the fake sprite loader, so no files are needed. The name
// ends up as the controller's name. A document with problems gives a null result and leaves its
// messages in errors.
std::shared_ptr<AnimatorController> Parse(const std::string& text, std::vector<std::string>& errors) {
    return ParseAnimatorControllerText(text, "door.anim.json", FakeSprite, errors);
}

TEST(AnimatorControllerJsonTest, ReadsEveryPart) {
    // The default state is listed second and is named rather than implied, one key overrides its
    // curve's interpolation, and the transitions cover a trigger, a bool tested both ways, an exit
    // time and the "*" source.
    const char* text = R"({
      "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Lit", "type": "bool", "default": true}],
      "defaultState": "Closed",
      "states": [
        {"name": "Opening", "frames": ["sprites/a.png", "sprites/b.svg"], "fps": 8, "path": "Leaf",
         "events": [{"time": 0.125, "name": "Creak"}]},
        {"name": "Closed"},
        {"name": "Glow", "loop": true, "speed": 2, "length": 1.5,
         "curves": [{"path": "Halo", "property": "color.a", "interpolation": "smooth",
                     "keys": [[0, 0], {"time": 0.5, "value": 1, "interpolation": "constant"}, [1, 0.25]]},
                    {"property": "material._WhitePercentage", "keys": [[0, 1]]}]}
      ],
      "transitions": [
        {"from": "Closed", "to": "Opening", "conditions": [{"trigger": "Open"}, {"bool": "Lit", "value": false}]},
        {"from": "Opening", "to": "Glow", "exitTime": 1, "duration": 0.2},
        {"from": "*", "to": "Closed", "conditions": [{"bool": "Lit"}], "canTransitionToSelf": true}
      ]
    })";
    std::vector<std::string> errors;
    auto c = Parse(text, errors);
    // A failed parse stops the test here and prints its messages, since everything below
    // dereferences the controller.
    ASSERT_TRUE(c) << ::testing::PrintToString(errors);
    EXPECT_EQ(c->name, "door.anim.json");
    ASSERT_EQ(c->parameters.size(), 2u);
    EXPECT_EQ(c->parameters[1].type, ParameterType::Bool);
    EXPECT_TRUE(c->parameters[1].defaultValue);
    // "Closed" is the second entry of "states", so index 1 shows that the default is looked up by
    // name and is not simply the first state.
    EXPECT_EQ(c->DefaultStateIndex(), 1);

    const AnimatorState& opening = c->states[0];
    ASSERT_EQ(opening.frames.frames.size(), 2u);
    EXPECT_EQ(opening.frames.frames[1]->name, "sprites/b.svg");
    EXPECT_EQ(opening.frames.path, "Leaf");
    // The state gives no length, so it follows from the frames: 2 frames at 8 per second last 2 /
    // 8 = 0.25 s.
    EXPECT_FLOAT_EQ(opening.Length(), 0.25f);
    EXPECT_EQ(opening.events[0].name, "Creak");

    const AnimatorState& glow = c->states[2];
    EXPECT_TRUE(glow.loop);
    EXPECT_FLOAT_EQ(glow.speed, 2);
    // The explicit "length" wins over the curves, whose last key is at 1 s. The speed of 2 does
    // not shorten it either: Length() is in the state's own time.
    EXPECT_FLOAT_EQ(glow.Length(), 1.5f);
    ASSERT_EQ(glow.curves.size(), 2u);
    EXPECT_EQ(glow.curves[0].path, "Halo");
    EXPECT_EQ(glow.curves[0].property.kind, PropertyKind::ColorA);
    EXPECT_NEAR(glow.curves[0].curve.Evaluate(0.25f), 0.5f, 1e-5f) << "smooth, from the curve's default";
    // Interpolation belongs to the key that starts a segment. The key at 0.5 says "constant", so
    // its value 1 holds until the key at 1 s, although the curve's default is smooth.
    EXPECT_FLOAT_EQ(glow.curves[0].curve.Evaluate(0.75f), 1.0f) << "constant, from the key's own setting";
    // Only the part behind "material." is kept as the name, including its leading underscore.
    EXPECT_EQ(glow.curves[1].property.materialName, "_WhitePercentage");

    ASSERT_EQ(c->transitions.size(), 3u);
    // A bool condition with "value": false turns into IfNot. The last transition leaves the value
    // out and gets If, so true is what a missing value means.
    EXPECT_EQ(c->transitions[0].conditions[1].mode, ConditionMode::IfNot);
    EXPECT_TRUE(c->transitions[1].hasExitTime);
    EXPECT_FLOAT_EQ(c->transitions[1].duration, 0.2f);
    EXPECT_TRUE(c->transitions[2].from.empty()) << "\"*\" is any state";
    EXPECT_EQ(c->transitions[2].conditions[0].mode, ConditionMode::If);
    EXPECT_TRUE(c->transitions[2].canTransitionToSelf);
}

// Each document must be refused, and one of its messages must contain the expected place and
// reason.
TEST(AnimatorControllerJsonTest, ProblemsNameTheirPlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Places are written as a path from the top of the document, with array positions counted from
    // 0. A missing field is reported at the path it would have had, and a fault of the document
    // itself at "(top level)". References to states and parameters are checked by name as well as
    // by type: a "trigger" condition on a bool parameter is refused.
    const Case cases[] = {
        {R"({"states": [{"name": "A", "fsp": 12}]})", "states[0].fsp: unknown field"},
        {R"({"states": [{"name": "A", "fps": "12"}]})", "states[0].fps: expected a number, got a string"},
        {R"({"states": [{"name": "A", "fps": 0, "frames": ["sprites/a.png"]}]})", "states[0].fps: frames per second must be above 0"},
        {R"({"states": [{"name": "A", "frames": ["art/a.png"]}]})", "states[0].frames[0]: sprite 'art/a.png': no such file"},
        {R"({"states": [{"name": "A", "frames": [3]}]})", "states[0].frames[0]: expected a sprite path, got a number"},
        {R"({"states": [{"fps": 3}]})", "states[0].name: missing (expected a string)"},
        {R"({"states": []})", "states: there must be at least one state"},
        {R"({})", "states: missing (expected an array)"},
        {R"([1, 2])", "(top level): expected an object, got an array"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1].name: a second state named 'A'"},
        {R"({"states": [{"name": "A", "curves": [{"property": "colour.a", "keys": [[0, 1]]}]}]})",
         "states[0].curves[0].property: unknown property 'colour.a'"},
        {R"({"states": [{"name": "A", "curves": [{"property": "color.a", "keys": [[1, 1], [0, 0]]}]}]})",
         "states[0].curves[0].keys[1]: keys must be in time order"},
        {R"({"states": [{"name": "A", "curves": [{"property": "color.a", "keys": [[0, "x"]]}]}]})",
         "states[0].curves[0].keys[0]: a key written as an array is [time, value]"},
        {R"({"states": [{"name": "A", "curves": [{"property": "color.a", "keys": [{"time": 0, "value": 1, "interpolation": "cubic"}]}]}]})",
         "states[0].curves[0].keys[0].interpolation: unknown interpolation 'cubic'"},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "name": "E"}]}]})",
         "states[0].events[0].time: 2.000000 is outside the state"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState: no state named 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "transitions[0].to: no state named 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "exitTime": 1}]})",
         "transitions[0].from: missing (expected a string)"},
        {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "exitTime": 2}]})",
         "transitions[0].exitTime: 'A' does not loop and stops at its end (1)"},
        {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
         "transitions[0]: needs conditions or an exit time"},
        {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"trigger": "Go"}]}]})",
         "transitions[0].conditions[0]: no parameter named 'Go'"},
        {R"({"parameters": [{"name": "Go", "type": "bool"}], "states": [{"name": "A"}, {"name": "B"}],
             "transitions": [{"from": "A", "to": "B", "conditions": [{"trigger": "Go"}]}]})",
         "transitions[0].conditions[0]: 'Go' is a bool, not a trigger"},
        {R"({"parameters": [{"name": "Go", "type": "trigger"}], "states": [{"name": "A"}, {"name": "B"}],
             "transitions": [{"from": "A", "to": "B", "conditions": [{"trigger": "Go", "bool": "Go"}]}]})",
         "transitions[0].conditions[0]: a condition names either a \"trigger\" or a \"bool\""},
        {R"({"parameters": [{"name": "Go", "type": "flag"}], "states": [{"name": "A"}]})",
         "parameters[0].type: unknown parameter type 'flag'"},
        {R"({"states": [{"name": "A",}]})", "not valid JSON at byte"},
    };
    // Failures here do not stop the loop, so one run shows every case that went wrong.
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(Parse(c.text, errors)) << c.text;
        bool found = false;
        // The message may stand anywhere within any of the errors. Other problems may be reported
        // beside it, and a message may run on, as the JSON syntax error does with its byte
        // position.
        for (const std::string& e : errors) found = found || e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << "wanted \"" << c.message << "\" for " << c.text << "\ngot " << ::testing::PrintToString(errors);
    }
}

TEST(AnimatorControllerJsonTest, EveryProblemOfADocumentIsListed) {
    std::vector<std::string> errors;
    // Four separate mistakes: the name is a number, "loop" is a string, "x.png" is not under
    // "sprites/", and "extra" is not a known field.
    EXPECT_FALSE(Parse(R"({"states": [{"name": 1, "loop": "yes", "frames": ["x.png"]}], "extra": 0})", errors));
    // Exactly four means that parsing goes on after a mistake and that none of them causes a
    // follow-up message, such as a second complaint about the unusable name.
    EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
}

}  // namespace
