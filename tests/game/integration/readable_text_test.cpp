// Nothing a player must read is drawn smaller than 32 design pixels: the menu, every dialog that
// opens by itself, and the game screen, in each of the four languages, measured after the texts
// have shrunk to fit their rectangles (sizes in canvas units, the design's pixels, at any window).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "booted_scene_fixture.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/language_manager.hpp"

namespace {

using namespace scene_test;
using Type = UIDialog::Type;

constexpr int MIN_READABLE = 32;

struct Language {
    engine::SystemLanguage language;
    const char* code;
};

// One test per language, so that each stays well inside the time limit under the sanitizers.
class ReadableTextTest : public BootedScene, public ::testing::WithParamInterface<Language> {
protected:
    void TearDown() override { world->GetSystem<engine::SceneRenderer>().SetDevice(nullptr); }

    // Draws a frame (texts lay out as they draw), then lists every shown text under `root` drawn
    // smaller than MIN_READABLE.
    std::vector<std::string> SmallTexts(const std::string& root, const std::string& picture) {
        std::string error;
        auto target = engine::SdlOffscreenTarget::Create(WIDTH, HEIGHT, error);
        EXPECT_TRUE(target) << error;
        if (!target) return {};
        Picture(*target, picture);
        std::vector<std::string> small;
        for (engine::Text* text : Gui(root).GetComponentsInChildren<engine::Text>()) {
            if (!text->gameObject().activeInHierarchy() || !text->enabled() || text->text().empty()) continue;
            if (text->resolvedFontSize() < MIN_READABLE)
                small.push_back(text->transform().GetPath() + " (" + std::to_string(text->resolvedFontSize()) + "): " + text->text());
        }
        return small;
    }
};

TEST_P(ReadableTextTest, EveryScreenAndDialogReadsAtThirtyTwoPixels) {
    const Type dialogs[] = {Type::Pause, Type::Help,     Type::Levels,  Type::Language, Type::Quit,  Type::HogLocations,
                            Type::Hint,  Type::NoHints,  Type::NoAds,   Type::Rewarded, Type::Rate, Type::PrivacyPolicy};
    {
        const auto [language, code] = GetParam();
        Game::Managers::LanguageManager::Instance()->ChangeLanguage(language);
        Frames(1);
        ui().SwitchScreen(UIScreen::Type::Menu);
        Seconds(0.5f);
        for (const std::string& small : SmallTexts("Screens/MenuScreen", std::string("readable_menu_") + code + ".png"))
            ADD_FAILURE() << small;
        for (Type dialog : dialogs) {
            ui().ShowDialog(dialog);
            Seconds(0.6f);
            const UIDialog* open = ui().GetCurrentDialog();
            ASSERT_NE(open, nullptr);
            const std::string path = "Dialogs/" + open->gameObject().name();
            for (const std::string& small :
                 SmallTexts(path, "readable_" + open->gameObject().name() + "_" + code + ".png"))
                ADD_FAILURE() << small;
            ui().HideDialog({}, true);
            Seconds(0.5f);
        }
        ui().SwitchScreen(UIScreen::Type::Game);
        Seconds(0.5f);
        for (const std::string& small : SmallTexts("Screens/GameScreen", std::string("readable_game_") + code + ".png"))
            ADD_FAILURE() << small;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadableTextTest,
                         ::testing::Values(Language{engine::SystemLanguage::English, "en"}, Language{engine::SystemLanguage::German, "de"},
                                           Language{engine::SystemLanguage::Russian, "ru"}, Language{engine::SystemLanguage::French, "fr"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
