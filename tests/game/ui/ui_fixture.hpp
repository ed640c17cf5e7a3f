// A world for the interface tests: a 1080x1920 screen with one overlay canvas at scale 1 (canvas
// units are pixels), the event bus, the sound manager on the null device with the interface sounds,
// the language manager, the interface manager and its dim overlay, the advertising front end with
// a banner, and frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/audio_test_support.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_test_support.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/events_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/advertising_banner_ad.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"
#include "game/ui/screens/ui_screen.hpp"
#include "game/ui/ui_hover.hpp"
#include "game/ui/ui_manager.hpp"

namespace ui_manager_test {

using Game::Managers::AudioManager;
using Game::Managers::EventsManager;
using Game::Managers::LanguageManager;
using Game::Managers::UIManager;
using Game::UI::UIHover;
using Game::UI::Dialogs::UIDialog;
using Game::UI::Screens::UIScreen;
using HoverType = UIHover::HoverType;

// A banner that is on screen while its object is active.
struct FakeBanner : Game::Services::BannerAd {
    // Follows the whole parent chain: deactivating the banner's object or any parent of it makes
    // the banner count as hidden.
    bool IsShowing() const override { return gameObject().activeInHierarchy(); }
};

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

// Each call builds its own texture, so two plain sprites can be told apart by pointer although
// nothing sets their pixels apart.
inline std::shared_ptr<engine::Sprite> PlainSprite() {
    return engine::Sprite::FromTexture(std::make_shared<engine::Texture>(4, 4));
}

class UITest : public ::testing::Test {
protected:
    // Builds the whole scene but steps no frame, so work that a component leaves to its first
    // frame is still pending when a test body starts.
    UITest() : ui(WIDTH, HEIGHT), world(ui.world) {
        engine::AudioSettings settings;
        settings.backend = engine::AudioBackend::Null;
        // The null backend is configured before the AudioManager is created further down, so no
        // sound device is needed by the time sounds are set up.
        world.GetSystem<engine::AudioSystem>().Configure(settings);

        events = &world.CreateObject("EventsManager").AddComponent<EventsManager>();
        language = &world.CreateObject("LanguageManager").AddComponent<LanguageManager>();
        // The source count and the sound list are filled in before EndConstruction, so the
        // component has its settings when construction closes.
        world.BeginConstruction();
        engine::GameObject& audioObject = world.CreateObject("AudioManager");
        audio = &audioObject.AddComponent<AudioManager>();
        audio->initialSourcesCount = 4;
        for (const char* name : {"UIMainTheme", "UIGameTheme"})
            audio->sounds.push_back({name, audio_test::SineClip(220, 2.0), true});
        // These clips last 0.05 s, the length of three frames at 1/60 s, against two seconds for
        // the themes; ask Playing about them soon after the trigger.
        for (const char* name : {"UISliding", "UINotification", "UIButtonClick"})
            audio->sounds.push_back({name, audio_test::SineClip(880, 0.05), true});
        world.EndConstruction(&audioObject);
        manager = &world.CreateObject("UIManager").AddComponent<UIManager>();
        ads = &world.CreateObject("AdsManager").AddComponent<Game::Managers::AdsManager>();
        banner = &world.CreateObject("Banner").AddComponent<FakeBanner>();
        ads->m_BannerAdObject = banner;

        blackSprite = PlainSprite();
        textureSprite = PlainSprite();
        engine::Image& overlay = ui.BoxWith<engine::Image>("Hover", 0, 0, WIDTH, HEIGHT);
        // Alpha 0 makes the full-screen image start out invisible; HoverAlpha reads this same
        // channel.
        overlay.SetColor({0, 0, 0, 0});
        world.BeginConstruction();
        hover = &overlay.gameObject().AddComponent<UIHover>();
        hover->data = {{HoverType::Black, engine::AssetRef<engine::Sprite>("black", blackSprite)},
                       {HoverType::Texture, engine::AssetRef<engine::Sprite>("texture", textureSprite)}};
        world.EndConstruction(&overlay.gameObject());
    }

    // The explicit template argument picks the template overload below, so this shorthand for
    // plain screens does not call itself.
    UIScreen& AddScreen(UIScreen::Type type, const std::string& name) { return AddScreen<UIScreen>(type, name); }
    template <class S>
    S& AddScreen(UIScreen::Type type, const std::string& name) {
        engine::GameObject& go = engine::CreateUIObject(world, name, ui.root);
        world.BeginConstruction();
        S& screen = go.AddComponent<S>();
        // The type is set inside the construction bracket, so the screen already carries it when
        // EndConstruction runs.
        screen.type = type;
        world.EndConstruction(&go);
        return screen;
    }

    // A dialog registers at its first frame: step once before showing it.
    UIDialog& AddDialog(UIDialog::Type type, UIDialog::AnimationType animation = UIDialog::AnimationType::Move,
                        bool canvasGroup = true) {
        return AddDialog<UIDialog>(type, animation, canvasGroup);
    }
    template <class D>
    D& AddDialog(UIDialog::Type type, UIDialog::AnimationType animation = UIDialog::AnimationType::Move,
                 bool canvasGroup = true) {
        // The name comes from the enum's number, a type of value 3 giving "Dialog3"; two dialogs
        // of the same type therefore share a name.
        engine::GameObject& go =
            engine::CreateUIObject(world, "Dialog" + std::to_string(static_cast<int>(type)), ui.root);
        world.BeginConstruction();
        // canvasGroup matters only for Fade: a Move dialog never gets a group here, and Fade with
        // false gives a fading dialog without one. The group is added before the dialog component,
        // so it is already on the object when the dialog arrives.
        if (canvasGroup && animation == UIDialog::AnimationType::Fade) go.AddComponent<engine::CanvasGroup>();
        D& dialog = go.AddComponent<D>();
        dialog.type = type;
        dialog.animationType = animation;
        world.EndConstruction(&go);
        return dialog;
    }

    void Frames(int count) { ui.Step(count); }

    // The back key goes down for one frame and comes up in the next.
    void PressBack() {
        ui.input().InjectKeyDown(engine::Key::Escape);
        Frames(1);
        ui.input().InjectKeyUp(engine::Key::Escape);
        // The second frame leaves the key up again, so calling this twice in a row gives two
        // separate presses.
        Frames(1);
    }

    // Height relative to the parent, not to the screen.
    static float Y(const engine::Component& c) { return c.transform().localPosition().y; }
    // Reads the object's own flag only: it stays true under an inactive parent, unlike
    // FakeBanner's check.
    static bool Active(const engine::Component& c) { return c.gameObject().activeSelf(); }
    float HoverAlpha() const { return hover->image()->color().a; }

    // Whether a pooled sound controller holds `name` and plays it.
    bool Playing(const std::string& name) const {
        for (const auto& controller : audio->soundControllers())
            if (controller->GetName() == name && controller->source() && controller->source()->isPlaying())
                return true;
        return false;
    }

    // Must stay declared before world: members are initialised in declaration order, and the
    // reference is bound to the world inside ui.
    ui_test::CanvasWorld ui;
    engine::World& world;
    // The pointers below do not own anything: they point at components of objects in world and are
    // valid only while those objects exist.
    EventsManager* events = nullptr;
    LanguageManager* language = nullptr;
    AudioManager* audio = nullptr;
    UIManager* manager = nullptr;
    Game::Managers::AdsManager* ads = nullptr;
    FakeBanner* banner = nullptr;
    UIHover* hover = nullptr;
    std::shared_ptr<engine::Sprite> blackSprite, textureSprite;
};

}  // namespace ui_manager_test
