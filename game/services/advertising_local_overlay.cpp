/*
 * Builds a hidden canvas tree in code and reuses it for one advertisement after another.
 * ShowOverlay stores the close callback, fills in the translated texts and the next card, writes
 * the first countdown number and only then activates the root. UpdateCountdown touches the text
 * only when the whole second changes, and HideOverlay drops the callback and deactivates the root.
 * The tree is held by weak references, and ShowOverlay builds a new one if the root has gone.
 */
#include "game/services/advertising_local_overlay.hpp"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/assets/asset_manager.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/aspect_ratio_fitter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_object.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/translations.hpp"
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
    // With no extra size, the rectangle is exactly the area between its anchors, so the band
    // scales with its parent.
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
    // Labels let taps through; otherwise the one lying over the close button would take the press
    // meant for the button.
    text.raycastTarget = false;
    return text;
}

std::string Translate(const char* key) { return Translations::GetValue(Managers::LanguageManager::CurrentLanguage(), key); }

}  // namespace

void LocalAdOverlay::Awake() { Build(); }

void LocalAdOverlay::OnDestroy() {
    // The root is not a child of this component's object, so it would outlive it unless destroyed
    // here.
    if (engine::GameObject* root = _root.Get()) world().Destroy(root);
}

void LocalAdOverlay::Build() {
    engine::World& w = world();
    engine::GameObject& root = engine::CreateUIObject(w, "AdOverlay");
    _root = &root;
    // Hidden before anything is added, so a half-built overlay is never on screen.
    root.SetActive(false);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(SORTING_ORDER);
    root.AddComponent<engine::CanvasScaler>().screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    engine::Transform* top = &root.transform();

    // The backdrop takes every tap that misses the close button.
    engine::RectTransform& backdrop = Band(w, "Backdrop", top, 0, 0, 1, 1);
    backdrop.gameObject().AddComponent<engine::Image>().SetColor(BACKDROP);

    // The content keeps to the portrait stage in the middle of any window.
    engine::RectTransform& stage = Band(w, "Stage", top, 0, 0, 1, 1);
    auto& fit = stage.gameObject().AddComponent<engine::AspectRatioFitter>();
    fit.aspectMode = engine::AspectRatioFitter::AspectMode::FitInParent;
    // Width over height, 0.5625: in a 1920 x 1080 window the stage is 607.5 wide and 1080 high,
    // centred.
    fit.aspectRatio = 1080.0f / 1920.0f;
    engine::Transform* middle = &stage.transform();

    _title = &Label(Band(w, "Title", middle, 0.05f, 0.78f, 0.95f, 0.86f), 64, engine::FontStyle::Bold, FOREGROUND);
    _network = &Label(Band(w, "Network", middle, 0.05f, 0.73f, 0.95f, 0.78f), 40, engine::FontStyle::Normal, MUTED);
    engine::RectTransform& picture = Band(w, "CardPicture", middle, 0.2f, 0.5f, 0.8f, 0.72f);
    auto& image = picture.gameObject().AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    _cardPicture = &image;
    _cardText = &Label(Band(w, "CardText", middle, 0.08f, 0.4f, 0.92f, 0.49f), 40, engine::FontStyle::Normal, FOREGROUND);
    _countdown = &Label(Band(w, "Countdown", middle, 0.05f, 0.24f, 0.95f, 0.38f), 160, engine::FontStyle::Bold, FOREGROUND);
    _hint = &Label(Band(w, "Hint", middle, 0.06f, 0.15f, 0.94f, 0.23f), 40, engine::FontStyle::Normal, MUTED);
    // Translations differ in length, so these three may shrink to size 32 to fit their bands;
    // their own font size stays the upper limit.
    for (engine::Text* wrapped : {_title.Get(), _cardText.Get(), _hint.Get()}) {
        wrapped->bestFit = true;
        wrapped->minSize = 32;
        wrapped->maxSize = wrapped->fontSize;
    }

    engine::GameObject& closeObject = engine::CreateUIObject(w, "Close", middle);
    engine::RectTransform& closeRect = *engine::RectTransformOf(closeObject);
    // Anchors and pivot share the stage's top right corner, so the button keeps a fixed size and
    // its offset runs inwards from that corner.
    closeRect.SetAnchors({1, 1}, {1, 1});
    closeRect.SetPivot({1, 1});
    closeRect.SetSizeDelta({240, 120});
    closeRect.SetAnchoredPosition({-48, -64});
    closeObject.AddComponent<engine::Image>().SetColor(BUTTON);
    auto& button = closeObject.AddComponent<engine::Button>();
    _close = &button;
    // The button lives in a separate tree, so its listener holds a weak reference and does nothing
    // once this component is gone.
    engine::Weak<LocalAdOverlay> self(this);
    button.onClick.AddListener([self] {
        if (LocalAdOverlay* overlay = self.Get()) overlay->PressClose();
    });
    _closeLabel = &Label(Band(w, "Label", &closeObject.transform(), 0, 0, 1, 1), 44, engine::FontStyle::Bold, FOREGROUND);
}

bool LocalAdOverlay::isUp() const {
    engine::GameObject* root = _root.Get();
    return root && root->activeSelf();
}

void LocalAdOverlay::ShowOverlay(const Content& content) {
    if (!_root) Build();
    _onClose = content.close;
    // Any type other than the rewarded one gets the interstitial wording.
    const bool rewarded = content.adType == AD_TYPE_REWARDED;
    auto set = [](const engine::Weak<engine::Text>& label, const char* key) {
        if (engine::Text* text = label.Get()) text->SetText(Translate(key));
    };
    set(_title, rewarded ? TITLE_REWARDED_KEY : TITLE_INTERSTITIAL_KEY);
    set(_network, FROM_KEY);
    set(_hint, rewarded ? HINT_REWARDED_KEY : HINT_INTERSTITIAL_KEY);
    set(_closeLabel, CLOSE_KEY);
    // Starts from -1, so the first showing uses card 0; with two cards the order is 0, 1, 0.
    _card = (_card + 1) % static_cast<int>(std::size(CARDS));
    set(_cardText, CARDS[_card].key);
    if (engine::Image* picture = _cardPicture.Get())
        picture->SetSprite(world().GetSystem<engine::AssetManager>().Load<engine::Sprite>(CARDS[_card].sprite));
    // No computed second is negative, so -1 forces the number to be written even when it equals
    // the last one shown.
    _shownSeconds = -1;
    UpdateCountdown(content.seconds);
    _root->SetActive(true);
}

void LocalAdOverlay::UpdateCountdown(float secondsLeft) {
    // Rounds up, so 4.2 shows 5 and 0 appears only when time has run out. Negative, infinite and
    // NaN values count as 0, tested before the cast because converting a non-finite float to int
    // is undefined.
    const int seconds = std::isfinite(secondsLeft) && secondsLeft > 0 ? static_cast<int>(std::ceil(secondsLeft)) : 0;
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    if (engine::Text* countdown = _countdown.Get())
        countdown->SetText(std::to_string(seconds));
}

void LocalAdOverlay::HideOverlay() {
    // Releases whatever the callback captured and makes a later PressClose do nothing.
    _onClose = nullptr;
    if (engine::GameObject* root = _root.Get()) root->SetActive(false);
}

void LocalAdOverlay::PressClose() {
    // Closing ends the advertisement, which hides this overlay and drops the callback: run a copy.
    auto close = _onClose;
    if (close) close();
}

ROOMLOCK_REGISTER_COMPONENT(LocalAdOverlay, [](auto& t) {
    t.Base(engine::TypeTag<AdOverlayView>{});
    // Templates know this action as "Close", so a binding must use that name rather than
    // PressClose.
    t.Method("Close", &LocalAdOverlay::PressClose);
});

}  // namespace Game::Services
