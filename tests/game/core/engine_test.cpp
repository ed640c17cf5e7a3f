// Scene composition: templates instantiated in list order under containers found or built by path,
// instances named after their templates, then LoadingCompleteEvent.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/core/engine.hpp"
#include "game/core/events_manager.hpp"
#include "temp_assets.hpp"

using Game::Engine;
using Game::Managers::EventsManager;

namespace {

// Writes small JSON templates into a temporary assets folder, instantiates a scene whose Engine
// component lists them as elements, and checks the hierarchy, names and order of events that
// result. Both helper components append to this shared list: ComposeProbe when it awakes,
// ComposeWatcher when the loading event reaches it through the EventsManager. The watcher travels
// in the same template as the EventsManager, because its Awake subscribes through
// EventsManager::Instance(). The list is global and outlives each test's world, so the fixture
// clears it before every test.
std::vector<std::string> g_steps;

// Notes its creation; composition renames the copy only afterwards.
class ComposeProbe : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()
    void Awake() override { g_steps.push_back("created " + gameObject().name()); }
};

// Listens for the end of composition and notes every probe's name at that moment.
class ComposeWatcher : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()
    void Awake() override { EventsManager::Instance()->AddListener(this, &ComposeWatcher::OnLoaded); }
    // The event itself is unused; only the moment of the call matters. Names are read from the
    // live objects, so a copy that had not been renamed yet would show up here with its "(Clone)"
    // suffix.
    void OnLoaded(Game::LoadingCompleteEvent&) {
        std::string names;
        // Each name gets a leading space, so three probes give "loaded: Alpha Beta Alpha" and a
        // scene without probes would give just "loaded:".
        for (auto* probe : world().FindObjectsOfType<ComposeProbe>()) names += " " + probe->gameObject().name();
        g_steps.push_back("loaded:" + names);
    }
};

}  // namespace

// The templates refer to these classes by the strings in "type", so both must be registered before
// a template that uses them is instantiated.
ROOMLOCK_REGISTER_COMPONENT(ComposeProbe);
ROOMLOCK_REGISTER_COMPONENT(ComposeWatcher);

namespace {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_steps.clear();
        assets.Write("templates/bus.json",
                     R"({"name": "Bus", "components": [{"type": "EventsManager"}, {"type": "ComposeWatcher"}]})");
        // The position differs from the origin on purpose: a test reads it back as the local
        // position to see that a container does not override it.
        assets.Write("templates/alpha.json",
                     R"({"name": "Alpha", "transform": {"position": [1, 2, 0]}, "components": [{"type": "ComposeProbe"}]})");
        assets.Write("templates/beta.json", R"({"name": "Beta", "components": [{"type": "ComposeProbe"}]})");
        assets.Use(world);
    }

    // The scene template with these elements, instantiated.
    engine::GameObject* Compose(const std::string& elements) {
        // The elements are pasted as raw JSON between the array brackets, so callers pass
        // comma-separated objects without the brackets. The file can be written after SetUp has
        // called Use, because the world is only pointed at the folder and reads the file when
        // Instantiate asks for it.
        assets.Write("templates/scene.json",
                     R"({"name": "Scene", "components": [{"type": "Engine", "fields": {"elements": [)" + elements + "]}}]}");
        return engine::Instantiate(world, "templates/scene.json");
    }

    // Rounds to thousandths so that vectors can be compared exactly although conversions between
    // local and world space leave small float errors: 12.9999 becomes 13.
    static engine::Vec3 Rounded(engine::Vec3 v) {
        auto r = [](float f) { return std::round(f * 1000.0f) / 1000.0f; };
        return {r(v.x), r(v.y), r(v.z)};
    }

    // Declared before the world and therefore destroyed after it, so the folder still exists while
    // the world is torn down.
    startup_test::TempAssets assets;
    engine::World world;
};

TEST_F(EngineTest, ContainersAreFoundOrBuiltByPath) {
    // Already in the scene: "Shared" under "Elsewhere", and an inactive "Other" that lookups skip.
    engine::GameObject& elsewhere = world.CreateObject("Elsewhere");
    // With the parent at x = 3 and the child at a local 10, the child stands at 13 in the world. A
    // move to another parent or a reset offset would change one of the values checked below.
    elsewhere.transform().SetPosition({3, 0, 0});
    engine::GameObject& shared = world.CreateObject("Shared", &elsewhere.transform());
    shared.transform().SetLocalPosition({10, 0, 0});
    world.CreateObject("Other").SetActive(false);

    // The third element is the tricky one: no active "Other" exists, so one is built, while
    // "Shared" is looked up by name in the whole scene and not only under the container before it.
    ASSERT_NE(Compose(R"({"path": "", "template": "templates/bus.json"},
                         {"path": "Outer/Inner", "template": "templates/alpha.json"},
                         {"path": "Other/Shared", "template": "templates/beta.json"},
                         {"path": "", "template": "templates/alpha.json"})"),
              nullptr);

    // Two new names: the first at the scene root, the second under it.
    engine::GameObject* outer = world.Find("Outer");
    engine::GameObject* inner = world.Find("Inner");
    // Both pointers are dereferenced below, so a missing container has to end the test here.
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->transform().parent(), nullptr);
    EXPECT_EQ(inner->transform().parent(), &outer->transform());
    ASSERT_EQ(inner->transform().childCount(), 1);
    engine::Transform* alphaInInner = inner->transform().GetChild(0);
    EXPECT_EQ(alphaInInner->gameObject().name(), "Alpha");
    EXPECT_EQ(Rounded(alphaInInner->localPosition()), (engine::Vec3{1, 2, 0}));  // the template's own placement

    // "Other" is new (the inactive one is not a container); "Shared" exists elsewhere and stays there.
    engine::GameObject* other = world.Find("Other");
    // Two objects are called "Other" by now. Find skips the inactive one, so this is the container
    // that composition built.
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->activeSelf());
    // Empty, because the next path segment resolved to the existing "Shared"; neither that object
    // nor a new one was put under "Other".
    EXPECT_EQ(other->transform().childCount(), 0);
    EXPECT_EQ(shared.transform().parent(), &elsewhere.transform());
    EXPECT_EQ(Rounded(shared.transform().position()), (engine::Vec3{13, 0, 0}));
    ASSERT_EQ(shared.transform().childCount(), 1);
    EXPECT_EQ(shared.transform().GetChild(0)->gameObject().name(), "Beta");

    // An empty path puts the copy at the scene root.
    int alphasAtRoot = 0;
    // The comparison adds 0 or 1 for each root. The Alpha under "Inner" is not a root, so only the
    // copy from the last element counts.
    for (engine::Transform* root : world.roots()) alphasAtRoot += root->gameObject().name() == "Alpha";
    EXPECT_EQ(alphasAtRoot, 1);
}

TEST_F(EngineTest, ANewContainerUnderAFoundOneKeepsItsWorldPlacement) {
    engine::GameObject& holder = world.CreateObject("Holder");
    holder.transform().SetPosition({3, -2, 0});
    // The bus alone is enough here; the scene is composed to get a live Engine whose GetContainer
    // can be called directly.
    engine::GameObject* scene = Compose(R"({"path": "", "template": "templates/bus.json"})");
    ASSERT_NE(scene, nullptr);
    Engine* composer = scene->GetComponent<Engine>();

    // "Holder" is found and "Fresh" is built at the world origin, then attached without moving.
    // Under a parent at (3, -2, 0) this makes its local position (-3, 2, 0); attaching it with a
    // zero local offset would place it at (3, -2, 0) instead.
    engine::Transform* fresh = composer->GetContainer("Holder/Fresh");
    EXPECT_EQ(fresh->gameObject().name(), "Fresh");
    EXPECT_EQ(fresh->parent(), &holder.transform());
    EXPECT_EQ(Rounded(fresh->position()), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(Rounded(fresh->localPosition()), (engine::Vec3{-3, 2, 0}));
    // Asked again, the same objects come back.
    EXPECT_EQ(composer->GetContainer("Holder/Fresh"), fresh);
    // The bare name finds the nested object too, so a path need not spell out the parents of a
    // container that exists.
    EXPECT_EQ(composer->GetContainer("Fresh"), fresh);
}

TEST_F(EngineTest, InstancesAreNamedWithoutCloneAndLoadingCompletesAfterTheLast) {
    // Set to something other than the expected QuadOut beforehand, so that the last check can pass
    // only if composition resets the default.
    world.GetSystem<engine::TweenManager>().SetDefaultEasing(engine::Easing::Linear);
    // "A" is built for the second element and found again for the third, which adds just "B"
    // beneath it.
    engine::GameObject* scene = Compose(R"({"path": "", "template": "templates/bus.json"},
                                           {"path": "A", "template": "templates/alpha.json"},
                                           {"path": "A/B", "template": "templates/beta.json"},
                                           {"path": "", "template": "templates/alpha.json"})");
    ASSERT_NE(scene, nullptr);

    // Awake runs inside instantiation, before the rename, hence the suffix in the "created"
    // entries. The single "loaded" entry comes last and holds the final names.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"created Alpha(Clone)", "created Beta(Clone)", "created Alpha(Clone)",
                                                 "loaded: Alpha Beta Alpha"}));
    ASSERT_NE(world.Find("Bus"), nullptr);
    world.VisitDepthFirst([&](engine::GameObject& go) {
        if (&go == scene) return false;  // instantiated by the test itself, not by composition
        EXPECT_EQ(go.name().find("(Clone)"), std::string::npos) << go.name();
        return false;
    });
    // The tweens start from their default settings.
    EXPECT_EQ(world.GetSystem<engine::TweenManager>().defaultEasing(), engine::Easing::QuadOut);
}

TEST_F(EngineTest, AnElementWithoutATemplateIsLoggedAndTheRestIsComposed) {
    // Opened before Compose, since the message is logged during composition.
    engine::LogCapture log(engine::LogLevel::Error);
    ASSERT_NE(Compose(R"({"path": "", "template": "templates/bus.json"},
                         {"path": "Lost", "template": null},
                         {"path": "", "template": "templates/beta.json"})"),
              nullptr);
    // Elements are counted from 0, so the second in the list is element 1.
    EXPECT_TRUE(log.Contains("element 1 (\"Lost\") has no template"));
    // The faulty element is skipped rather than ending the run: the one after it is still created
    // and the loading event still fires.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"created Beta(Clone)", "loaded: Beta"}));
}

}  // namespace
