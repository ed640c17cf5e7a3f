// The desktop's advertisement is the game's own: in every language it says what the break is for,
// shows one of the game's cards (a different one each time), counts down and can be closed, all in
// the player's language. Played from the hint button; the language is picked in the language dialog.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/services/advertising_local_overlay.hpp"
#include "ingame_scene_fixture.hpp"

// The test room's components are registered once for this program, by hint_button_test.cpp.

namespace {

using namespace ingame_test;
using Game::Services::LocalAdOverlay;

class HouseAdvertisementTest : public InGameScene {
protected:
    void SetUp() override {
        InGameScene::SetUp();
        UseRooms({TestRoom("hint_room.json"), TestRoom("hint_room.json")});
        EnterFirstRoom();
    }
    LocalAdOverlay& Overlay() { return *world->FindObjectOfType<LocalAdOverlay>(true); }
    std::string Translated(const char* key) { return Game::Managers::LanguageManager::Instance()->GetValue(key); }
};

TEST_F(HouseAdvertisementTest, TheRewardedVideoSpeaksThePlayersLanguageAndShowsTheGamesOwnCards) {
    struct Case {
        const char* button;  // in the language dialog
        const char* closeWord;
    };
    std::set<int> cards;
    for (const Case& c : {Case{"Language_en", "Close"}, Case{"Language_de", "Schließen"}, Case{"Language_ru", "Закрыть"},
                          Case{"Language_fr", "Fermer"}}) {
        SCOPED_TRACE(c.button);
        ui().ShowDialog(scene_test::UIDialog::Type::Language);
        Seconds(0.6f);
        Tap(std::string("Dialogs/LanguageDialog/") + c.button);
        Tap("Dialogs/LanguageDialog/ContinueButton");
        Seconds(0.6f);

        TapHintButton();
        ASSERT_TRUE(Overlay().isUp());
        EXPECT_EQ(Overlay().closeText()->text(), c.closeWord);
        EXPECT_EQ(Overlay().titleText()->text(), Translated(LocalAdOverlay::TITLE_REWARDED_KEY));
        EXPECT_EQ(Overlay().hintText()->text(), Translated(LocalAdOverlay::HINT_REWARDED_KEY));
        EXPECT_EQ(Overlay().fromText()->text(), Translated(LocalAdOverlay::FROM_KEY));
        EXPECT_EQ(Overlay().cardText()->text(), Translated(LocalAdOverlay::CARDS[Overlay().cardIndex()].key));
        for (engine::Text* text : {Overlay().titleText(), Overlay().hintText(), Overlay().fromText(), Overlay().cardText()}) {
            EXPECT_NE(text->text(), "-") << "a key without a row";
            EXPECT_EQ(text->text().find("LocalNetwork"), std::string::npos) << "no made-up advertiser";
        }
        cards.insert(Overlay().cardIndex());
        EXPECT_FALSE(Overlay().countdownText()->text().empty());
        Seconds(0.3f);
        std::string error;
        auto target = engine::SdlOffscreenTarget::Create(scene_test::WIDTH, scene_test::HEIGHT, error);
        ASSERT_TRUE(target) << error;
        EXPECT_TRUE(Picture(*target, std::string("house_ad_") + c.button + ".png"));
        CloseVideoEarly();
        EXPECT_FALSE(Overlay().isUp());
        Seconds(0.5f);
        if (OpenDialog() != "none") {
            ui().HideDialog({}, true);
            Seconds(0.5f);
        }
    }
    EXPECT_EQ(cards.size(), std::size(LocalAdOverlay::CARDS)) << "the cards take turns";
}

}  // namespace
