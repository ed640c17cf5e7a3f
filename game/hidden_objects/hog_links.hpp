// What the hidden-object mode asks of the rest of the game: the gates, the screens and dialogs,
// the object list on the hidden-object screen, and the level flow. Everything goes through
// IHOGLinks, which the world's HOGLinks system holds.
//
// The default links (hog_links.cpp) are the game's own: screens, dialogs and gates through
// UIManager, the object list it holds, the hidden-object screen's message. Without the interface
// (a bare world) they stand in the way a headless run needs: gates that do not exist close and open
// at once, the "get ready" message continues the search once the gates have opened, and the object
// list shows nothing. Tests replace them with a recorder.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/world.hpp"

namespace Game::HOG {

class HOGObject;

class IHOGLinks {
public:
    virtual ~IHOGLinks() = default;

    // UIGates::Close: `onClosed` runs once the gates cover the screen.
    virtual void CloseGates(std::function<void()> onClosed) = 0;
    // UIGates::Unlock: the player may let the gates open; `onOpened` runs once they have.
    virtual void UnlockGates(std::function<void()> onOpened) = 0;

    // UIManager::HideDialog(no callback, at once).
    virtual void HideDialogAtOnce() = 0;
    // UIManager::SwitchScreen(Hog) and SwitchScreen(Menu).
    virtual void ShowHogScreen() = 0;
    virtual void ShowMenuScreen() = 0;
    // UIManager::ShowDialog(Pause, hover Texture, alpha 1, no callback, 0.3 s, no data).
    virtual void ShowPauseDialog() = 0;
    // UIHogScreen::ShowMessage: the message dialog counts `time` seconds down while HOGManager is
    // unlocked, then calls HOGManager::Continue.
    virtual void ShowMessage(const std::string& message, float time) = 0;

    // UIObjectsList on the hidden-object screen.
    virtual void LinkObject(HOGObject& object) = 0;
    virtual void UnlinkObject(HOGObject& object) = 0;
    virtual void PlayUnlinkingAnimation(HOGObject& object) = 0;
    virtual void UnlinkAll() = 0;

    // GameManager::CompleteLevel(no callback): a door level whose room is a search is solved.
    virtual void CompleteLevel() = 0;
};

class HOGLinks : public engine::System {
public:
    explicit HOGLinks(engine::World& world);
    ~HOGLinks() override;

    IHOGLinks& get() { return *_links; }
    // Null puts the default links back.
    void Replace(std::unique_ptr<IHOGLinks> links);

    // The links of `world`.
    static IHOGLinks& Of(engine::World& world) { return world.GetSystem<HOGLinks>().get(); }

private:
    std::unique_ptr<IHOGLinks> _links;
};

}  // namespace Game::HOG
