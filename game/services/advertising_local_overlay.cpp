/*
 * Builds the overlay's objects in code and lets the running ad drive them. ShowOverlay fills in
 * the texts and keeps the ad's close callback, UpdateCountdown rewrites the number when the whole
 * second changes, and HideOverlay drops the callback and deactivates the root. The root's own
 * active flag is the record of whether the overlay is up. The built objects are held by weak
 * references and looked up at use, so a text that has been destroyed is skipped.
 */
#include "game/services/advertising_local_overlay.hpp"

#include <cmath>
#include <string>

#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_object.hpp"
#include "game/services/advertising_impression.hpp"

namespace Game::Services {

namespace {

const engine::Color BACKDROP{0.06f, 0.06f, 0.09f, 0.97f};
const engine::Color FOREGROUND{1, 1, 1, 1};
const engine::Color MUTED{0.7f, 0.72f, 0.78f, 1};
const engine::Color BUTTON{0.28f, 0.3f, 0.36f, 1};

// An element stretched over a band of its parent: x0..x1, y0..y1 as fractions of the parent.
engine::RectTransform& Band(engine::World& world, const char* name, engine::Transform* parent, float x0, float y0,
                            float x1, float y1) {
    engine::GameObject& go = engine::CreateUIObject(world, name, parent);
    engine::RectTransform& rt = *engine::RectTransformOf(go);
    rt.SetAnchors({x0, y0}, {x1, y1});
    // The anchors already span the band, so a zero size delta and zero offset make the element
    // fill it exactly; other values would grow or shift it.
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    return rt;
}

engine::Text& Label(engine::RectTransform& rt, int size, engine::FontStyle style, engine::Color color) {
    auto& text = rt.gameObject().AddComponent<engine::Text>();
    text.fontSize = size;
    text.fontStyle = style;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.SetColor(color);
    // Labels let taps through; otherwise the caption stretched over the close button would take
    // the presses meant for the button.
    text.raycastTarget = false;
    return text;
}

}  // namespace

void LocalAdOverlay::Awake() { Build(); }

void LocalAdOverlay::OnDestroy() {
    if (engine::GameObject* root = _root.Get()) world().Destroy(root);
}

void LocalAdOverlay::Build() {
    engine::World& w = world();
    engine::GameObject& root = engine::CreateUIObject(w, "AdOverlay");
    _root = &root;
    // Inactive before the children are added, so that building never flashes an empty overlay on
    // screen.
    root.SetActive(false);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(SORTING_ORDER);
    root.AddComponent<engine::CanvasScaler>();
    engine::Transform* top = &root.transform();

    // The backdrop takes every tap that misses the close button.
    engine::RectTransform& backdrop = Band(w, "Backdrop", top, 0, 0, 1, 1);
    backdrop.gameObject().AddComponent<engine::Image>().SetColor(BACKDROP);

    _title = &Label(Band(w, "Title", top, 0.05f, 0.62f, 0.95f, 0.72f), 72, engine::FontStyle::Bold, FOREGROUND);
    _network = &Label(Band(w, "Network", top, 0.05f, 0.56f, 0.95f, 0.62f), 40, engine::FontStyle::Normal, MUTED);
    _countdown = &Label(Band(w, "Countdown", top, 0.05f, 0.38f, 0.95f, 0.54f), 200, engine::FontStyle::Bold, FOREGROUND);
    _hint = &Label(Band(w, "Hint", top, 0.05f, 0.30f, 0.95f, 0.37f), 40, engine::FontStyle::Normal, MUTED);

    engine::GameObject& closeObject = engine::CreateUIObject(w, "Close", top);
    engine::RectTransform& closeRect = *engine::RectTransformOf(closeObject);
    // Both anchors and the pivot sit in the top right corner, so the size delta is the button's
    // real size, 240 by 120, and the negative offset moves it 48 left and 64 down, inside the
    // screen.
    closeRect.SetAnchors({1, 1}, {1, 1});
    closeRect.SetPivot({1, 1});
    closeRect.SetSizeDelta({240, 120});
    closeRect.SetAnchoredPosition({-48, -64});
    closeObject.AddComponent<engine::Image>().SetColor(BUTTON);
    auto& button = closeObject.AddComponent<engine::Button>();
    _close = &button;
    engine::Weak<LocalAdOverlay> self(this);
    button.onClick.AddListener([self] {
        if (LocalAdOverlay* overlay = self.Get()) overlay->PressClose();
    });
    Label(Band(w, "Label", &closeObject.transform(), 0, 0, 1, 1), 44, engine::FontStyle::Bold, FOREGROUND).SetText("Close");
}

bool LocalAdOverlay::isUp() const {
    engine::GameObject* root = _root.Get();
    return root && root->activeSelf();
}

void LocalAdOverlay::ShowOverlay(const Content& content) {
    // Covers a call that comes before Awake and a root that was destroyed in the meantime.
    if (!_root) Build();
    _onClose = content.close;
    const bool rewarded = content.adType == AD_TYPE_REWARDED;
    if (engine::Text* title = _title.Get()) title->SetText(rewarded ? "Rewarded video" : "Advertisement");
    if (engine::Text* network = _network.Get()) network->SetText("by " + content.network);
    if (engine::Text* hint = _hint.Get())
        hint->SetText(rewarded ? "Watch to the end to earn the reward" : "The game goes on when the countdown ends");
    // UpdateCountdown never computes -1, so the next call writes the text even if the previous ad
    // stopped on the same number.
    _shownSeconds = -1;
    UpdateCountdown(content.seconds);
    _root->SetActive(true);
}

void LocalAdOverlay::UpdateCountdown(float secondsLeft) {
    // Rounds up, so 4.2 seconds left shows 5 and 0 appears only when the time is over. Negative,
    // infinite and NaN input becomes 0 before the cast, which is undefined for values an int
    // cannot hold.
    const int seconds = std::isfinite(secondsLeft) && secondsLeft > 0 ? static_cast<int>(std::ceil(secondsLeft)) : 0;
    // Called each frame, but the text changes about once a second.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    if (engine::Text* countdown = _countdown.Get())
        countdown->SetText(std::to_string(seconds));
}

void LocalAdOverlay::HideOverlay() {
    _onClose = nullptr;
    if (engine::GameObject* root = _root.Get()) root->SetActive(false);
}

void LocalAdOverlay::PressClose() {
    // Closing ends the advertisement, which hides this overlay and drops the callback: run a copy.
    auto close = _onClose;
    // Empty after HideOverlay, so a late press does nothing.
    if (close) close();
}

ROOMLOCK_REGISTER_COMPONENT(LocalAdOverlay, [](auto& t) {
    t.Base(engine::TypeTag<AdOverlayView>{});
    t.Method("Close", &LocalAdOverlay::PressClose);
});

}  // namespace Game::Services
