// Interface screens described as templates: the widgets take their fields (through the rectangle
// setters, base-class fields and references), a button's click reaches a bound method through
// a tap, and the asset checker points at a mistyped widget setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/input/input_system.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/linear_layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_object.hpp"
#include "engine/ui/ui_space.hpp"

using namespace engine;

namespace {

// The template's onClick entry names this component and its method as strings, so the tap test
// follows a click from the input system through the button to a method found by name. Count adds
// its argument instead of one, so the total shows that the argument arrived too.
class UiTplClickCounter : public Component {
public:
    void Count(int n) { clicks += n; }
    int clicks = 0;
};

}  // namespace

// The template text uses these names: "type": "UiTplClickCounter" and "method": "Count". A change
// to the class name or to the string here needs the same change in MENU.
ROOMLOCK_REGISTER_COMPONENT(UiTplClickCounter, [](auto& t) { t.Method("Count", &UiTplClickCounter::Count); });

namespace {

// A 400 x 300 canvas (scaled 2x onto an 800 x 600 screen) with a panel inset by 20 on each side,
// laying out a fill bar, a title and a button from its top; and a scroll view beside it.
constexpr const char* MENU = R"({
  "name": "Menu",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "fields": {"sortingOrder": 3}},
    {"type": "CanvasScaler", "fields": {"referenceResolution": [400, 300], "matchWidthOrHeight": 0}},
    {"type": "UiTplClickCounter"}
  ],
  "children": [
    {"name": "Panel", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]}},
      {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": true}},
      {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 10, "right": 10, "top": 10},
                                                 "spacing": 5, "childAlignment": "UpperCenter",
                                                 "childControlWidth": true}}
     ],
     "children": [
      {"name": "Bar", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}},
        {"type": "Image", "fields": {"sprite": "sprites/quadrants.svg", "color": "#ff0000", "type": "Filled",
                                     "fillMethod": "Horizontal", "fillAmount": 0.5, "fillOrigin": 1}}
      ]},
      {"name": "Title", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 30]}},
        {"type": "Text", "fields": {"text": "Hello", "fontSize": 20, "alignment": "MiddleCenter",
                                    "fontStyle": "Bold", "wrap": false, "raycastTarget": false}}
      ]},
      {"name": "Play", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [120, 50]}},
        {"type": "Image"},
        {"type": "Button", "fields": {
          "colors": {"fadeDuration": 0, "pressedColor": "#808080"},
          "targetGraphic": "Panel/Title",
          "onClick": [{"target": "", "component": "UiTplClickCounter", "method": "Count", "argument": 2}]}}
      ]}
    ]},
    {"name": "Scroll", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                           "anchoredPosition": [-5, 5], "sizeDelta": [10, 10]}},
      {"type": "ScrollRect", "fields": {"content": "Scroll/Content", "vertical": false,
                                        "movementType": "Clamped", "decelerationRate": 0.5}}
     ],
     "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}
  ]
})";

// The checks build on each other: the step after Instantiate lays out the rectangles, the button's
// rectangle gives the place to tap, and the tap drives the bound call. A failure in an early size
// check can therefore be the cause of the later click failures.
TEST(UiTemplateTest, ACanvasTemplateSetsEveryWidgetAndATapReachesTheBoundMethod) {
    World world;
    // Both sides are twice the scaler's reference resolution (800 / 400 and 600 / 300), so the
    // canvas scale is 2 whichever side the match setting favours.
    world.GetSystem<Screen>().SetSize(800, 600);
    auto& assets = world.GetSystem<AssetManager>();
    assets.SetRoot(ROOMLOCK_TEST_DATA);
    std::vector<std::string> errors;
    // Parse puts its complaints in errors, and the assertion below prints them, so a mistyped
    // field in MENU shows up with its reason instead of as a bare null.
    auto tpl = Template::Parse(assets, "templates/menu.json", MENU, errors);
    ASSERT_TRUE(tpl) << ::testing::PrintToString(errors);
    GameObject* menu = Instantiate(world, *tpl);
    ASSERT_NE(menu, nullptr);
    world.Step(1.0f / 60);  // fits the canvas to the screen and lays out

    auto* canvas = menu->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 3);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f) << "the scaler's reference resolution arrived";
    // Rectangle sizes are in canvas units, not pixels: 800 / 2 by 600 / 2.
    EXPECT_EQ(canvas->rectTransform()->size(), (Vec2{400, 300}));

    // Paths start below the menu's root object. The lambda returns a reference, so it has no null
    // to give back, and a gtest ASSERT cannot be used in a function that returns a value; a wrong
    // path throws and ends the test with the path in the message.
    auto find = [&](const char* path) -> GameObject& {
        Transform* t = menu->transform().Find(path);
        if (!t) throw std::runtime_error(std::string("no ") + path);
        return t->gameObject();
    };
    GameObject* panel = &find("Panel");
    auto* panelRect = RectTransformOf(*panel);
    ASSERT_NE(panelRect, nullptr);
    EXPECT_EQ(panelRect->anchorMax(), (Vec2{1, 1}));
    // With anchors at the parent's opposite corners, sizeDelta is added to the parent's size: 400
    // - 40 = 360 and 300 - 40 = 260.
    EXPECT_EQ(panelRect->size(), (Vec2{360, 260})) << "stretched over the canvas less the size delta";
    auto* group = panel->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    auto* layout = panel->GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    EXPECT_FLOAT_EQ(layout->padding.top, 10);
    EXPECT_FLOAT_EQ(layout->padding.bottom, 0) << "a record keeps the fields it does not name";
    EXPECT_EQ(layout->childAlignment, TextAnchor::UpperCenter);

    auto* bar = find("Panel/Bar").GetComponent<Image>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->sprite());
    // The template's "#ff0000" has no alpha digits, and the colour is expected to come out opaque.
    EXPECT_EQ(bar->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(bar->type, Image::Type::Filled);
    EXPECT_EQ(bar->fillMethod, Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
    EXPECT_EQ(bar->fillOrigin, 1);

    auto* title = find("Panel/Title").GetComponent<Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_EQ(title->fontSize, 20);
    EXPECT_EQ(title->fontStyle, FontStyle::Bold);
    EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(title->wrap);
    EXPECT_FALSE(title->raycastTarget) << "a Graphic field set on a Text";

    // The layout stacks the children from the panel's top-left, 10 in, 5 apart, each as wide as the
    // inside of the padding: the button (120 x 50 asked, 340 wide given) has its top 90 down.
    GameObject& play = find("Panel/Play");
    auto* playRect = RectTransformOf(play);
    EXPECT_EQ(playRect->size(), (Vec2{340, 50}));
    // The top edge is 10 (padding) + 40 (bar) + 5 + 30 (title) + 5 = 90. The position is that of
    // the rectangle's centre, half of 340 and half of 50 further in, and y is negative because it
    // is measured downwards from the panel's top.
    EXPECT_EQ(playRect->anchoredPosition(), (Vec2{10 + 170, -(90 + 25)}));

    auto* button = play.GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // The path "Panel/Title" is read from the template's root, not from the button that holds it.
    // The button tints the title here, not the Image on its own object.
    EXPECT_EQ(button->targetGraphic(), title) << "a component reference by path";
    EXPECT_FLOAT_EQ(button->colors.fadeDuration, 0);
    // Hex 80 is 128, so the channel is 128 / 255, about 0.502, and not exactly one half.
    EXPECT_NEAR(button->colors.pressedColor.r, 128.0f / 255.0f, 1e-3);

    auto* scroll = find("Scroll").GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->content(), RectTransformOf(find("Scroll/Content"))) << "a reference to a rectangle transform";
    EXPECT_FALSE(scroll->vertical);
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);

    // A tap at the button's centre on the screen clicks it: the template's call and a code listener.
    int listened = 0;
    button->onClick.AddListener([&] { ++listened; });
    Vec2 centre;
    // The layout is in canvas units but pointer events are in screen pixels, so at scale 2 the
    // rectangle's own numbers would tap the wrong place.
    ASSERT_TRUE(ScreenCenterOf(*playRect, centre));
    auto& input = world.GetSystem<InputSystem>();
    // Press and release go into separate steps so that the pressed state can be seen between them.
    // The template's fadeDuration of 0 lets the tint reach pressedColor within that single step.
    input.InjectPointerDown(centre);
    world.Step(1.0f / 60);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(title->tint(), button->colors.pressedColor) << "the press tints the referenced graphic";
    input.InjectPointerUp(centre);
    world.Step(1.0f / 60);
    // The empty target in onClick stands for the template's root, where the counter sits. One
    // click adds the argument 2, so a total of 2 means exactly one call.
    EXPECT_EQ(menu->GetComponent<UiTplClickCounter>()->clicks, 2);
    EXPECT_EQ(listened, 1);

    // A tap beside the panel does not click.
    input.InjectPointerDown({10, 10});
    input.InjectPointerUp({10, 10});
    world.Step(1.0f / 60);
    EXPECT_EQ(menu->GetComponent<UiTplClickCounter>()->clicks, 2);
}

// Writes one valid and one faulty template into a temporary asset root, runs the checker over it
// and sorts the problems into registry lines and file lines. The faulty template has a single
// wrong value, so any other file line is a failure.
TEST(UiTemplateTest, TheAssetCheckerNamesAMistypedWidgetSettingByItsJsonPath) {
    namespace fs = std::filesystem;
    // The random suffix keeps test runs that share the temporary folder from using the same root.
    const fs::path root = fs::temp_directory_path() / ("roomlock-ui-check-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "templates");
    {
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the checker reads it.
        std::ofstream(root / "templates" / "menu.json") << MENU;
        std::ofstream(root / "templates" / "bad_menu.json") << R"({
          "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
          "children": [{"name": "Bar", "components": [
            {"type": "RectTransform"},
            {"type": "Image", "fields": {"fillAmount": 0.5, "fillMethod": "Radial45"}}]}]
        })";
        // The menu's sprite, so that the valid template is checked in full.
        fs::create_directories(root / "sprites");
        fs::copy_file(fs::path(ROOMLOCK_TEST_DATA) / "sprites" / "quadrants.svg", root / "sprites" / "quadrants.svg");
    }
    World world;
    AssetManager& assets = world.GetSystem<AssetManager>();
    assets.SetRoot(root.string());
    AssetChecker checker(assets);
    checker.Run();
    // The folder goes before the checks, which need only the problem texts held by the checker.
    fs::remove_all(root);

    // Every enum and record the widgets use is registered, and every base they name.
    const char* const WIDGETS[] = {"RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "RectMask", "Graphic",
                                   "Image", "RawImage", "Text", "TextRenderer", "LayoutGroup", "LinearLayoutGroup",
                                   "VerticalLayoutGroup", "HorizontalLayoutGroup", "GridLayoutGroup",
                                   "ContentSizeFitter", "AspectRatioFitter", "ScrollRect", "Selectable", "Button"};
    std::vector<std::string> files;
    for (const auto& line : checker.problems()) {
        // rfind with position 0 can match only at the start of the line, so this tests for the
        // prefix "registry: ".
        if (line.rfind("registry: ", 0) != 0) {
            files.push_back(line);
            continue;
        }
        for (const char* widget : WIDGETS) {
            // The dot here and the space in the next check end the type name; without them "Text"
            // would also match "TextRenderer", and "Canvas" would match "CanvasScaler". Registry
            // lines about types outside WIDGETS are let through.
            EXPECT_NE(line.rfind(std::string("registry: ") + widget + ".", 0), 0u) << line;
            EXPECT_EQ(line.find(std::string("component type ") + widget + " "), std::string::npos) << line;
        }
    }
    // The whole list is compared, so this also proves that menu.json gave no problem. Indexes in
    // the path count from 0: children/0 is Bar and components/1 is its Image.
    EXPECT_EQ(files, (std::vector<std::string>{
                         "templates/bad_menu.json: /children/0/components/1/fields/fillMethod: unknown "
                         "Image::FillMethod value \"Radial45\" (expected one of Horizontal, Vertical, Radial90, "
                         "Radial180, Radial360)",
                     }));
}

}  // namespace
