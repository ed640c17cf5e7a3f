// A small room and an inventory bar built in code: the main camera at the screen's centre on a
// 540x960 screen (50 pixels to a world unit), an overlay canvas scaled from 1080x1920 (one canvas
// unit is half a pixel), a bar of `CellCount()` cells along the bottom, the event bus, the sound
// manager on the null device, the level flow manager (it puts picked items into the bar), and
// player input injected through the input system as the window injects it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_object.hpp"
#include "engine/ui/ui_space.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/events_manager.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/entity.hpp"
#include "game/items/entity_behaviour.hpp"
#include "game/items/item_events.hpp"
#include "game/managers/game_manager.hpp"
#include "game/ui/inventory/ui_cell.hpp"
#include "game/ui/inventory/ui_inventory.hpp"

namespace inventory_test {

using Game::Items::Entity;
using Game::Items::EntityBehaviour;
using Game::Managers::AudioManager;
using Game::UI::Inventory::UICell;
using Game::UI::Inventory::UIInventory;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int SCREEN_W = 540;
constexpr int SCREEN_H = 960;

// Every item and cell event, in order, as "<event> <item name>" ("-" for none).
class EventLog {
public:
    void OnPickup(Game::PickupEntityEvent& e) { Add(e.silent ? "pickup-silent" : "pickup", e.entity); }
    void OnPicked(Game::EntityPickedEvent& e) { Add("picked", e.entity); }
    void OnSelect(Game::SelectCellEvent& e) { Add("select", e.entity); }
    void OnDeselect(Game::DeselectCellEvent& e) { Add("deselect", e.entity); }
    void OnDrag(Game::DragEntityEvent& e) {
        ++drags;
        lastDragPosition = e.position;
        lastDragEntity = e.entity;
    }
    int Count(std::string_view line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
    std::vector<std::string> lines;
    int drags = 0;
    engine::Vec3 lastDragPosition{};
    Entity* lastDragEntity = nullptr;

private:
    void Add(const char* what, Entity* entity) {
        lines.push_back(std::string(what) + " " + (entity ? entity->gameObject().name() : std::string("-")));
    }
};

// A room's target that notes which hook ran.
class Target : public EntityBehaviour {
public:
    std::vector<std::string> hooks;

protected:
    void OnEntityUsed() override { hooks.push_back("used"); }
    void OnInvalidEntityUsed() override { hooks.push_back("invalid"); }
    void OnClickWithoutEntity() override { hooks.push_back("without"); }
};

class InventoryTest : public ::testing::Test {
protected:
    virtual int CellCount() const { return 4; }

    void SetUp() override {
        world.GetSystem<engine::Screen>().SetSize(SCREEN_W, SCREEN_H);
        world.GetSystem<engine::Preferences>().Open(folder.path());
        engine::GameObject& cameraObject = world.CreateObject("Main Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        bus = &world.CreateObject("Events").AddComponent<Game::Managers::EventsManager>();
        bus->AddListener(&log, &EventLog::OnPickup);
        bus->AddListener(&log, &EventLog::OnPicked);
        bus->AddListener(&log, &EventLog::OnSelect);
        bus->AddListener(&log, &EventLog::OnDeselect);
        bus->AddListener(&log, &EventLog::OnDrag);

        world.BeginConstruction();
        engine::GameObject& audioObject = world.CreateObject("AudioManager");
        audio = &audioObject.AddComponent<AudioManager>();
        audio->initialSourcesCount = 4;
        auto clip = SilentClip(5.0);
        for (const char* name : {"UIMainTheme", "UIGameTheme", "Pickup", "Combine", "Unlock"}) audio->sounds.push_back({name, clip, true});
        world.EndConstruction(&audioObject);
        world.CreateObject("GameManager").AddComponent<Game::Managers::GameManager>();

        engine::GameObject& gui = engine::CreateUIObject(world, "GUI");
        gui.AddComponent<engine::CanvasScaler>();  // 1080x1920 reference: canvas units are half pixels here
        canvas = &gui.AddComponent<engine::Canvas>();
        engine::GameObject& barObject = engine::CreateUIObject(world, "Bar", canvas->rectTransform());
        engine::RectTransformOf(barObject)->SetAnchors({0, 0}, {1, 1});
        engine::RectTransformOf(barObject)->SetSizeDelta({0, 0});
        bar = &barObject.AddComponent<UIInventory>();
        for (int i = 0; i < CellCount(); ++i) bar->cells.push_back(&MakeCell(i, barObject));
        Frames(1);
    }

    // Cell i: 150 canvas units square, centres 160 apart along the bottom of the canvas.
    UICell& MakeCell(int i, engine::GameObject& parent) {
        engine::GameObject& go = engine::CreateUIObject(world, "Cell" + std::to_string(i + 1), &parent.transform());
        auto& rect = *engine::RectTransformOf(go);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta({150, 150});
        rect.SetAnchoredPosition({140.0f + 160.0f * static_cast<float>(i), 130});
        UICell& cell = go.AddComponent<UICell>();
        engine::GameObject& selection = engine::CreateUIObject(world, "Selection", &go.transform());
        selection.AddComponent<engine::Image>();
        selection.SetActive(false);
        engine::GameObject& icon = engine::CreateUIObject(world, "Icon", &go.transform());
        engine::Image& image = icon.AddComponent<engine::Image>();
        image.raycastTarget = false;
        image.SetEnabled(false);
        cell.entityIconComponent = &image;
        cell.selectionView = &selection;
        return cell;
    }

    static std::shared_ptr<engine::AudioClip> SilentClip(double seconds) {
        std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.0f);
        std::string error;
        return engine::AudioClip::FromSamples("silence", samples, 1, 8000, error);
    }
    static std::shared_ptr<engine::Sprite> Picture(int w, int h) {
        return engine::Sprite::FromTexture(std::make_shared<engine::Texture>(w, h));
    }

    // An item in the room at `at`: a 100x100 picture and a collider of its size.
    Entity& MakeItem(const std::string& name, engine::Vec2 at = {0, 0}, engine::Vec2 pixels = {100, 100}) {
        engine::GameObject& go = world.CreateObject(name);
        go.transform().SetPosition({at, 0});
        go.AddComponent<engine::SpriteRenderer>().SetSprite(
            Picture(static_cast<int>(pixels.x), static_cast<int>(pixels.y)));
        go.AddComponent<engine::BoxCollider2D>().size = pixels / 100.0f;
        return go.AddComponent<Entity>();
    }
    // A combination result as rooms keep them: inactive in the room until handed over.
    Entity& MakeHiddenItem(const std::string& name) {
        Entity& item = MakeItem(name, {3, 3});
        item.gameObject().SetActive(false);
        return item;
    }
    Target& MakeTarget(const std::string& name, engine::Vec2 at, std::vector<Entity*> accepts) {
        engine::GameObject& go = world.CreateObject(name);
        go.transform().SetPosition({at, 0});
        go.AddComponent<engine::BoxCollider2D>().size = {1, 1};
        Target& target = go.AddComponent<Target>();
        for (Entity* e : accepts) target.entities.push_back(e);
        return target;
    }
    Game::Hints::HintAdapter& MakeHint(const std::string& name) {
        return world.CreateObject(name).AddComponent<Game::Hints::HintAdapter>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(FRAME);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

    UICell& Cell(int i) { return *bar->cells[static_cast<size_t>(i)].Get(); }
    std::vector<std::string> Held() {
        std::vector<std::string> names;
        for (const auto& c : bar->cells) names.push_back(c->GetEntity() ? c->GetEntity()->gameObject().name() : "-");
        return names;
    }

    engine::Vec2 ScreenOf(engine::Vec2 worldPoint) const { return camera->WorldToScreenPoint({worldPoint, 0}).XY(); }
    engine::Vec2 ScreenOf(UICell& cell) const {
        engine::Vec2 at;
        EXPECT_TRUE(engine::ScreenCenterOf(*cell.rectTransform(), at));
        return at;
    }
    engine::InputSystem& input() { return world.GetSystem<engine::InputSystem>(); }
    void TapScreen(engine::Vec2 at) {
        input().InjectPointerDown(at);
        Frames(1);
        input().InjectPointerUp(at);
        Frames(1);
    }
    void Tap(engine::Vec2 worldPoint) { TapScreen(ScreenOf(worldPoint)); }
    void Tap(UICell& cell) { TapScreen(ScreenOf(cell)); }
    // Press on the cell, move in `steps` equal moves to the screen point `to`, release there.
    void DragScreen(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        input().InjectPointerDown(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            input().InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        input().InjectPointerUp(to);
        Frames(1);
    }
    void DragToWorld(UICell& cell, engine::Vec2 worldPoint) { DragScreen(ScreenOf(cell), ScreenOf(worldPoint)); }

    // Puts an item into the bar as a room hands it over (silently), and lets a frame pass.
    void Give(Entity& item) {
        item.Pickup(true);
        Frames(1);
    }

    int Playing(std::string_view name) const {
        int n = 0;
        for (const auto& controller : audio->soundControllers())
            n += controller->GetState() == AudioManager::SoundController::State::Busy && controller->GetName() == name &&
                 controller->source() && controller->source()->isPlaying();
        return n;
    }

    prefs_test::TempFolder folder;
    engine::World world;
    engine::Camera* camera = nullptr;
    Game::Managers::EventsManager* bus = nullptr;
    AudioManager* audio = nullptr;
    engine::Canvas* canvas = nullptr;
    UIInventory* bar = nullptr;
    EventLog log;
};

}  // namespace inventory_test
