#include "game/hidden_objects/hog_links.hpp"

#include "game/hidden_objects/hog_manager.hpp"

namespace Game::HOG {

namespace {

// The game's links. Each call names what it becomes once that part of the interface is in.
class GameLinks : public IHOGLinks {
public:
    // UIGates::Close(onClosed).
    void CloseGates(std::function<void()> onClosed) override {
        if (onClosed) onClosed();
    }
    // UIGates::Unlock(onOpened).
    void UnlockGates(std::function<void()> onOpened) override {
        if (onOpened) onOpened();
    }
    // UIManager::HideDialog(nullptr, true).
    void HideDialogAtOnce() override {}
    // UIManager::SwitchScreen(UIScreen::Type::Hog).
    void ShowHogScreen() override {}
    // UIManager::SwitchScreen(UIScreen::Type::Menu).
    void ShowMenuScreen() override {}
    // UIManager::ShowDialog(UIDialog::Type::Pause, UIHover::HoverType::Texture, 1, nullptr, 0.3f, nullptr).
    void ShowPauseDialog() override {}
    // The current UIHogScreen's ShowMessage(message, time); without the message dialog nothing
    // counts down, so the search goes on at once.
    void ShowMessage(const std::string&, float) override {
        if (auto* manager = Managers::HOGManager::Instance()) manager->Continue();
    }
    // UIManager's UIObjectsList: LinkObject, UnlinkObject, PlayUnlinkingAnimation, UnlinkAll.
    void LinkObject(HOGObject&) override {}
    void UnlinkObject(HOGObject&) override {}
    void PlayUnlinkingAnimation(HOGObject&) override {}
    void UnlinkAll() override {}
    // GameManager::CompleteLevel(nullptr).
    void CompleteLevel() override {}
};

}  // namespace

HOGLinks::HOGLinks(engine::World&) : _links(std::make_unique<GameLinks>()) {}
HOGLinks::~HOGLinks() = default;

void HOGLinks::Replace(std::unique_ptr<IHOGLinks> links) {
    _links = links ? std::move(links) : std::make_unique<GameLinks>();
}

}  // namespace Game::HOG
