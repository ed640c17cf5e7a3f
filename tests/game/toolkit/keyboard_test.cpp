// The code keypad from its real template, placed by a loader in a room and played with taps on its
// keys: wrong and right codes, delete and close, and what the room hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/template.hpp"
#include "engine/scene/world.hpp"
#include "game/core/events_manager.hpp"
#include "game/core/game_events.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/toolkit/keyboard_button.hpp"
#include "game/toolkit/keyboard_controller.hpp"
#include "game/toolkit/keyboard_loader.hpp"
#include "toolkit_fixture.hpp"

namespace toolkit_test {
namespace {

using Game::Components::KeyboardButton;
using Game::Components::KeyboardController;
using Game::Components::KeyboardLoader;

constexpr const char* KEYBOARD_TEMPLATE = "templates/toolkit/keyboard.json";
constexpr const char* CODE = "2468";

// The room's side: what it hears from the keypad, and when (frames since the room was built).
class KeypadListener : public engine::Component {
public:
    std::vector<std::string> heard;
    std::vector<int> frames;
    int frame = 0;

    void OnEnable() override {
        auto* events = Game::Managers::EventsManager::Instance();
        events->AddListener(this, &KeypadListener::OnSuccess);
        events->AddListener(this, &KeypadListener::OnError);
        events->AddListener(this, &KeypadListener::OnShow);
        events->AddListener(this, &KeypadListener::OnHide);
    }
    void Update() override { ++frame; }
    void Clear() {
        heard.clear();
        frames.clear();
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }

private:
    void Hear(const char* name) {
        heard.push_back(name);
        frames.push_back(frame);
    }
    void OnSuccess(Game::KeyboardSuccessEvent&) { Hear("success"); }
    void OnError(Game::KeyboardErrorEvent&) { Hear("error"); }
    void OnShow(Game::KeyboardShowEvent&) { Hear("show"); }
    void OnHide(Game::KeyboardHideEvent&) { Hear("hide"); }
};

class KeyboardTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        world.CreateObject("Language").AddComponent<Game::Managers::LanguageManager>();
        engine::GameObject& roomObject = world.CreateObject("Level020");
        roomObject.transform().SetPosition({0, 1.4f, 0});
        room = &roomObject.transform();
        listener = &roomObject.AddComponent<KeypadListener>();

        world.BeginConstruction();
        engine::GameObject& loaderObject = world.CreateObject("KeyboardLoader", room);
        auto& loader = loaderObject.AddComponent<KeyboardLoader>();
        loader.keyboardTemplate = world.GetSystem<engine::AssetManager>().LoadRef<engine::Template>(KEYBOARD_TEMPLATE);
        loader.validPassword = CODE;
        world.EndConstruction(&loaderObject);
        keypad = loader.keyboard();
        ASSERT_NE(keypad, nullptr);
        Frames(1);
    }

    void ShowKeypad() {
        keypad->Show();
        Seconds(1.1f);
    }
    // The key that enters `chr` ("c" and "x" included).
    KeyboardButton& Key(const std::string& chr) {
        for (KeyboardButton* button : keypad->gameObject().GetComponentsInChildren<KeyboardButton>())
            if (button->chr == chr) return *button;
        ADD_FAILURE() << "no key " << chr;
        return *keypad->gameObject().GetComponentInChildren<KeyboardButton>();
    }
    void TapKey(const std::string& chr) { Tap(Key(chr).transform().position().XY()); }
    void TapKeys(const std::string& keys) {
        for (char c : keys) TapKey(std::string(1, c));
    }
    float displayAlpha() const { return keypad->textMesh->color().a; }
    const std::string& displayText() const { return keypad->textMesh->text(); }

    engine::Transform* room = nullptr;
    KeypadListener* listener = nullptr;
    KeyboardController* keypad = nullptr;
};

TEST_F(KeyboardTest, TheLoaderPlacesTheKeypadAboveTheRoomAndShowBringsItDown) {
    EXPECT_EQ(keypad->transform().parent(), room);  // beside the loader
    EXPECT_EQ(keypad->transform().localPosition(), (engine::Vec3{0, 15, -5}));
    EXPECT_EQ(keypad->validPassword, CODE);
    // Twelve keys: the ten digits, delete and close.
    EXPECT_EQ(keypad->gameObject().GetComponentsInChildren<KeyboardButton>().size(), 12u);

    keypad->Show();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"show"}));
    EXPECT_EQ(Playing("KeyboardShow"), 1);
    Seconds(0.5f);
    const float halfway = keypad->transform().localPosition().y;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 7.5f);  // eased out: more than half the way in half the time
    Seconds(0.6f);
    EXPECT_EQ(keypad->transform().localPosition(), (engine::Vec3{0, 0, -5}));
    EXPECT_EQ(keypad->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(KeyboardTest, AWrongCodeLocksFadesShowsTheErrorAndClearsInAboutTwoSeconds) {
    ShowKeypad();
    const engine::Color colour = keypad->textMesh->color();
    TapKeys("246");
    EXPECT_EQ(displayText(), "246");
    TapKey("1");
    EXPECT_EQ(displayText(), "2461");  // all four shown
    EXPECT_TRUE(keypad->locked());
    EXPECT_EQ(listener->Count("error"), 1);
    EXPECT_EQ(Playing("KeyboardButton"), 4);  // the completing key sounds too
    EXPECT_EQ(Playing("KeyboardError"), 0);

    // Pressed meanwhile: no sound, nothing added, nothing removed.
    TapKey("8");
    TapKey("c");
    EXPECT_EQ(Playing("KeyboardButton"), 4);
    EXPECT_EQ(Playing("KeyboardRemove"), 0);
    EXPECT_EQ(displayText(), "2461");
    EXPECT_LT(displayAlpha(), 1.0f);  // fading out

    // Follow the message frame by frame from the frame of the completing click (four frames ago).
    int frame = 4;
    int errorShownAt = -1, soundAt = -1, fullyShownAt = -1, unlockedAt = -1;
    while (keypad->locked() && frame < 300) {
        Frames(1);
        ++frame;
        if (errorShownAt < 0 && displayText() == "ERROR") errorShownAt = frame;
        if (soundAt < 0 && Playing("KeyboardError") == 1) soundAt = frame;
        if (fullyShownAt < 0 && displayText() == "ERROR" && displayAlpha() == 1.0f) fullyShownAt = frame;
    }
    unlockedAt = frame;
    // Ten steps of 0.04 s to fade out (the characters go from the first step on), ten to fade in,
    // a second, ten to fade out: 2.2 s in all.
    EXPECT_NEAR(errorShownAt / 60.0f, 0.4f, 2.5f / 60.0f);
    EXPECT_EQ(soundAt, errorShownAt);
    EXPECT_NEAR(fullyShownAt / 60.0f, 0.8f, 2.5f / 60.0f);
    EXPECT_NEAR(unlockedAt / 60.0f, 2.2f, 2.5f / 60.0f);
    EXPECT_EQ(displayText(), "");
    EXPECT_FLOAT_EQ(displayAlpha(), 1.0f);
    EXPECT_EQ(keypad->textMesh->color(), colour);  // only the alpha ran

    // The first key after the unlock starts a fresh code, which can be right.
    TapKey("2");
    EXPECT_EQ(displayText(), "2");
    TapKeys("468");
    EXPECT_TRUE(keypad->solved());
}

TEST_F(KeyboardTest, TheRightCodeSoundsAtOnceAndTheKeypadLeavesHalfASecondLater) {
    ShowKeypad();
    listener->Clear();
    TapKeys("246");
    TapKey("8");
    const int tapFrame = listener->frame;
    EXPECT_EQ(Playing("KeyboardSuccess"), 1);
    EXPECT_EQ(Playing("KeyboardButton"), 4);
    EXPECT_EQ(Playing("KeyboardHide"), 0);
    EXPECT_TRUE(listener->heard.empty());

    // Keys pressed while it waits are refused.
    TapKey("1");
    EXPECT_EQ(displayText(), "2468");
    EXPECT_EQ(Playing("KeyboardButton"), 4);

    while (listener->heard.empty() && listener->frame < tapFrame + 120) {
        EXPECT_FLOAT_EQ(keypad->transform().localPosition().y, 0.0f);  // still in place
        Frames(1);
    }
    ASSERT_EQ(listener->heard, (std::vector<std::string>{"success"}));
    EXPECT_NEAR((listener->frames[0] - tapFrame) / 60.0f, 0.5f, 2.5f / 60.0f);
    EXPECT_EQ(Playing("KeyboardHide"), 1);  // as it starts to move

    Seconds(1.1f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"success", "hide"}));
    EXPECT_NEAR((listener->frames[1] - listener->frames[0]) / 60.0f, 1.0f, 2.5f / 60.0f);
    EXPECT_EQ(keypad->transform().localPosition(), (engine::Vec3{0, 15, -5}));
    EXPECT_EQ(keypad->transform().localScale(), (engine::Vec3{1.8f, 1.8f, 1.8f}));
    EXPECT_EQ(Playing("KeyboardError"), 0);
}

TEST_F(KeyboardTest, DeleteRemovesTheLastCharacterAndPlaysOnlyWhenThereWasOne) {
    ShowKeypad();
    TapKey("c");
    EXPECT_EQ(Playing("KeyboardRemove"), 0);  // nothing to remove
    TapKeys("24");
    TapKey("c");
    EXPECT_EQ(displayText(), "2");
    EXPECT_EQ(Playing("KeyboardRemove"), 1);
    TapKeys("4");
    TapKeys("68");  // the deleted character does not count: this is the right code
    EXPECT_TRUE(keypad->solved());
    EXPECT_FALSE(keypad->locked());
}

TEST_F(KeyboardTest, CloseHidesWithoutCheckingAndKeepsTheCharactersForTheNextShow) {
    ShowKeypad();
    TapKeys("24");
    listener->Clear();
    TapKey("x");
    EXPECT_EQ(Playing("KeyboardHide"), 1);  // on its way at once
    Seconds(1.1f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"hide"}));
    EXPECT_EQ(keypad->transform().localPosition().y, 15.0f);
    EXPECT_FALSE(keypad->locked());
    EXPECT_FALSE(keypad->solved());

    ShowKeypad();
    EXPECT_EQ(displayText(), "24");
    TapKeys("68");
    EXPECT_TRUE(keypad->solved());
}

TEST_F(KeyboardTest, ClosingWhileTheRightCodeWaitsStillReportsTheSuccess) {
    ShowKeypad();
    listener->Clear();
    TapKeys(CODE);
    TapKey("x");  // within the half second before it leaves
    Seconds(1.2f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"success", "hide"}));
}

TEST_F(KeyboardTest, AnErrorMessageCutShortBySwitchingTheKeypadOffLeavesItUsable) {
    ShowKeypad();
    TapKeys("1111");
    ASSERT_TRUE(keypad->locked());
    Seconds(0.5f);
    keypad->gameObject().SetActive(false);
    keypad->gameObject().SetActive(true);
    EXPECT_FALSE(keypad->locked());
    EXPECT_EQ(displayText(), "");
    EXPECT_FLOAT_EQ(displayAlpha(), 1.0f);
    TapKeys(CODE);
    EXPECT_TRUE(keypad->solved());
}

TEST_F(KeyboardTest, EveryKeyKeepsItsOwnPitch) {
    ShowKeypad();
    for (const char* chr : {"1", "5", "9"}) {
        SCOPED_TRACE(std::string("key ") + chr);
        KeyboardButton& key = Key(chr);
        EXPECT_GE(key.pitch(), KeyboardButton::MIN_PITCH);
        EXPECT_LE(key.pitch(), KeyboardButton::MAX_PITCH);
        const std::vector<Controller*> before = Plays("KeyboardButton");
        TapKey(chr);
        const std::vector<Controller*> after = Plays("KeyboardButton");
        ASSERT_EQ(after.size(), before.size() + 1);
        for (Controller* played : after) {
            if (std::find(before.begin(), before.end(), played) != before.end()) continue;
            EXPECT_FLOAT_EQ(played->source()->pitch(), key.pitch());
            EXPECT_FLOAT_EQ(played->source()->volume(), 1.0f);
        }
    }
}

}  // namespace
}  // namespace toolkit_test
