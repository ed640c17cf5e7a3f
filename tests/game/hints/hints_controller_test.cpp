/*
 * Checks how a room's hints are numbered, offered in order and remembered as bought. Room builds a
 * small level in its own world and switches the hint registry on last. The tests then solve,
 * unsolve or buy through the adapters and read the outcome from the controller, the preferences
 * store or HintsContext, which is reached statically and not through the world.
 */
#include <gtest/gtest.h>

#include "engine/prefs/preferences.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/hints_context.hpp"
#include "game/hints/hints_controller.hpp"

namespace {

using Game::Hints::HintAdapter;
using Game::Hints::HintsContext;
using Game::Hints::HintsController;

struct CountingHint : engine::Component, Game::Hints::IHint {
    int shown = 0;
    void Show() override { ++shown; }
};

// A room root "Level003(Clone)" with a registry whose children are given by `withAdapter`.
struct Room {
    engine::World world;
    engine::GameObject* registry = nullptr;
    // Holds only the children that got an adapter, so its indices differ from the child order:
    // with {true, false, true, true}, adapters[1] is the third child.
    std::vector<HintAdapter*> adapters;

    explicit Room(const std::vector<bool>& withAdapter) {
        engine::GameObject& root = world.CreateObject("Level003(Clone)");
        registry = &world.CreateObject("Hints");
        registry->transform().SetParent(&root.transform(), false);
        // Kept inactive while it is filled, so that the controller, added last, becomes active
        // with its children already in place.
        registry->SetActive(false);
        for (bool adapter : withAdapter) {
            engine::GameObject& child = world.CreateObject("Step");
            child.transform().SetParent(&registry->transform(), false);
            if (adapter) {
                child.AddComponent<CountingHint>();
                adapters.push_back(&child.AddComponent<HintAdapter>());
            }
        }
        registry->AddComponent<HintsController>();
        registry->SetActive(true);
    }
    HintsController* controller() const { return registry->GetComponent<HintsController>(); }
};

TEST(HintsController, NumbersOnlyChildrenWithAnAdapterAndOffersTheFirstUnsolved) {
    Room room({true, false, true, true});
    ASSERT_EQ(room.adapters.size(), 3u);
    EXPECT_EQ(room.adapters[0]->ID, "Hint.Level003(Clone).000");
    EXPECT_EQ(room.adapters[1]->ID, "Hint.Level003(Clone).001");
    EXPECT_EQ(room.adapters[2]->ID, "Hint.Level003(Clone).002");
    EXPECT_EQ(HintsContext::hintsController(), room.controller());

    EXPECT_EQ(room.controller()->CurrentHint(), room.adapters[0]);
    room.adapters[0]->Solve();
    room.adapters[1]->Solve();
    EXPECT_EQ(room.controller()->CurrentHint(), room.adapters[2]);
    room.adapters[2]->Solve();
    EXPECT_EQ(room.controller()->CurrentHint(), nullptr);
    // Steps 0 and 2 are still solved here, so the middle one is the only hint left to offer.
    room.adapters[1]->Unsolve();
    EXPECT_EQ(room.controller()->CurrentHint(), room.adapters[1]) << "an undone step is offered again";

    room.registry->SetActive(false);
    EXPECT_EQ(HintsContext::hintsController(), nullptr);
}

TEST(HintAdapter, BoughtIsKeptInTheStoreAndShowReachesThePresentation) {
    Room room({true});
    HintAdapter* hint = room.adapters[0];
    EXPECT_FALSE(hint->IsBought());
    hint->MarkAsBought();
    EXPECT_TRUE(hint->IsBought());
    // The store key is the adapter's ID itself, so a change in numbering would detach purchases
    // already stored.
    EXPECT_EQ(room.world.GetSystem<engine::Preferences>().GetInt("Hint.Level003(Clone).000"), 1);
    hint->Show();
    EXPECT_EQ(hint->gameObject().GetComponent<CountingHint>()->shown, 1);
}

}  // namespace
