// Screens: registration and lookup by type, switching with the music, the first screen after
// loading, and the refresh on a language change.
#include <gtest/gtest.h>

#include "game/core/game_events.hpp"
#include "game/managers/game_manager.hpp"
#include "ui_fixture.hpp"

namespace ui_manager_test {
namespace {

using Type = UIScreen::Type;

// A screen that counts the refreshes the manager asks for (the menu refreshes its buttons).
struct CountingScreen : UIScreen {
    int refreshes = 0;
    void OnLanguageChanged() override { ++refreshes; }
};

TEST_F(UITest, ScreensAndDialogsRegisterInOrderAndAreFoundByType) {
    UIScreen& menu = AddScreen(Type::Menu, "Menu");
    UIScreen& game = AddScreen(Type::Game, "Game");
    UIScreen& secondGame = AddScreen(Type::Game, "Game2");
    // Screens are hidden as they register, before any switch.
    for (UIScreen* s : {&menu, &game, &secondGame}) EXPECT_FALSE(Active(*s)) << s->gameObject().name();
    EXPECT_EQ(manager->screens(), (std::vector<UIScreen*>{&menu, &game, &secondGame}));
    EXPECT_EQ(manager->GetScreenByType(Type::Game), &game);  // the first of its type
    EXPECT_EQ(manager->GetScreenByType(Type::Hog), nullptr);

    UIDialog& pause = AddDialog(UIDialog::Type::Pause);
    UIDialog& quit = AddDialog(UIDialog::Type::Quit);
    // Dialogs wait for their first frame; a dialog inactive in its template waits until it is activated.
    quit.gameObject().SetActive(false);
    EXPECT_TRUE(manager->dialogs().empty());
    EXPECT_EQ(Y(pause), UIDialog::PARKED_Y);  // parked above the canvas on creation
    Frames(1);
    EXPECT_EQ(manager->dialogs(), std::vector<UIDialog*>{&pause});
    EXPECT_FALSE(Active(pause));
    EXPECT_EQ(manager->GetDialogByType(UIDialog::Type::Quit), nullptr);
    quit.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(manager->GetDialogByType(UIDialog::Type::Quit), &quit);
    EXPECT_FALSE(Active(quit));
    Frames(3);
    EXPECT_EQ(manager->dialogs().size(), 2u);  // once only

    // A destroyed screen leaves the lookups; the next of its type takes over.
    world.DestroyImmediate(&game.gameObject());
    EXPECT_EQ(manager->GetScreenByType(Type::Game), &secondGame);
    EXPECT_EQ(manager->screens().size(), 2u);
}

TEST_F(UITest, SwitchScreenShowsOneScreenAndTheMusicFollows) {
    UIScreen& menu = AddScreen(Type::Menu, "Menu");
    UIScreen& game = AddScreen(Type::Game, "Game");
    UIScreen& loading = AddScreen(Type::Loading, "Loading");
    UIScreen& hog = AddScreen(Type::Hog, "Hog");
    int menuShown = 0;
    menu.onShown.AddListener([&] { ++menuShown; });
    Frames(1);  // the themes start before the first frame
    ASSERT_NE(audio->mainThemeController(), nullptr);
    engine::AudioSource& main = *audio->mainThemeController()->source();
    engine::AudioSource& gameTheme = *audio->gameThemeController()->source();

    struct Case {
        Type type;
        UIScreen* shown;
        float mainAfter, gameAfter;  // theme volumes a second later
    };
    const Case cases[] = {
        {Type::Game, &game, 0, 1},     {Type::Loading, &loading, 0, 1},  // loading leaves the music alone
        {Type::Menu, &menu, 1, 0},     {Type::Loading, &loading, 1, 0},
        {Type::Hog, &hog, 0, 1},       {Type::Menu, &menu, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown->gameObject().name());
        manager->SwitchScreen(c.type);
        EXPECT_EQ(manager->GetCurrentScreen(), c.shown);
        for (UIScreen* s : {&menu, &game, &loading, &hog}) EXPECT_EQ(Active(*s), s == c.shown);
        EXPECT_EQ(audio->mainThemeController()->fading(), c.type != Type::Loading);
        Frames(61);
        EXPECT_FLOAT_EQ(main.volume(), c.mainAfter);
        EXPECT_FLOAT_EQ(gameTheme.volume(), c.gameAfter);
    }
    EXPECT_EQ(menuShown, 2);  // raised on every show

    // A type nobody registered: the old screen is hidden and none is current.
    world.DestroyImmediate(&hog.gameObject());
    manager->SwitchScreen(Type::Hog);
    EXPECT_EQ(manager->GetCurrentScreen(), nullptr);
    EXPECT_FALSE(Active(menu));
}

TEST_F(UITest, LoadingCompleteShowsTheMenuFirst) {
    UIScreen& game = AddScreen(Type::Game, "Game");
    UIScreen& menu = AddScreen(Type::Menu, "Menu");
    Game::LoadingCompleteEvent loaded;
    events->TriggerEvent(loaded);
    EXPECT_EQ(manager->GetCurrentScreen(), &menu);
    EXPECT_TRUE(Active(menu));
    EXPECT_FALSE(Active(game));
}

TEST_F(UITest, ALanguageChangeRefreshesTheCurrentScreenAlsoUnderADialog) {
    auto& gameManager = world.CreateObject("GameManager").AddComponent<Game::Managers::GameManager>();
    (void)gameManager;
    auto& menu = AddScreen<CountingScreen>(Type::Menu, "Menu");
    auto& game = AddScreen<CountingScreen>(Type::Game, "Game");
    AddDialog(UIDialog::Type::Language);
    Frames(1);

    manager->SwitchScreen(Type::Menu);
    manager->ShowDialog(UIDialog::Type::Language);
    language->ChangeLanguage(engine::SystemLanguage::German);
    EXPECT_EQ(menu.refreshes, 1);  // at once, with the language dialog still open
    EXPECT_EQ(game.refreshes, 0);

    manager->SwitchScreen(Type::Game);
    language->ChangeLanguage(engine::SystemLanguage::French);
    EXPECT_EQ(menu.refreshes, 1);
    EXPECT_EQ(game.refreshes, 1);
}

}  // namespace
}  // namespace ui_manager_test
