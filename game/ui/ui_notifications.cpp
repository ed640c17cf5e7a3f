/*
 * Shows short texts over the game in two ways. Notifications borrow a label from a stack, rise
 * from a world point and return to the stack when the movement ends. Messages use one label on a
 * plate, built at the first ShowMessage, kept out of the stack and reused afterwards. Both make
 * their labels through MakeLabel and rely on a movement's completion to hide them, so any earlier
 * movement is stopped before a label or plate is used again.
 */
#include "game/ui/ui_notifications.hpp"

#include <string_view>

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/services/market_link_service.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI {

void UINotifications::Awake() {
    if (Managers::UIManager* manager = Managers::UIManager::Instance()) manager->SetNotificationsController(this);
    for (int i = 0; i < POOL_SIZE; ++i) {
        engine::Text* label = MakeLabel();
        // A label that cannot be made means the prefab is missing or has no Text, and the next
        // attempt would fail the same way, so filling stops after one logged error.
        if (!label) break;
        label->gameObject().SetActive(false);
        _labels.emplace_back(label);
    }
    // The canvas the labels are drawn on; outside any, the first one of the scene.
    engine::Canvas* canvas = engine::Canvas::RootCanvasOf(transform());
    if (!canvas) canvas = world().FindObjectOfType<engine::Canvas>(true);
    if (canvas) _canvas = canvas->rectTransform();
    ReadCanvasSize();
    // The handler is stored in a world system that can outlive this component, hence the weak
    // handle.
    engine::Weak<UINotifications> self(this);
    world().GetSystem<MarketLinkService>().SetFailureHandler([self](std::string_view) {
        UINotifications* notices = self.Get();
        auto* language = Managers::LanguageManager::Instance();
        if (!notices || !language) return;
        // The notice is placed at the world origin, which falls in the middle of the screen when
        // the main camera is centred on it.
        notices->ShowNotification(language->GetValue(LINK_FAILED_KEY), {0, 0, 0}, LINK_NOTICE_TIME);
    });
}

void UINotifications::OnDestroy() {
    // Looks the service up with FindSystem and tolerates its absence, since the world may be going
    // away too.
    if (auto* links = world().FindSystem<MarketLinkService>()) links->SetFailureHandler({});
}

void UINotifications::ReadCanvasSize() {
    // If the canvas is gone, the last size read stays in use.
    if (engine::RectTransform* rect = _canvas.Get()) _canvasSize = rect->size();
}

engine::Text* UINotifications::MakeLabel() {
    if (!notificationPrefab) {
        engine::Log::Error("UINotifications '" + transform().GetPath() + "': no notificationPrefab");
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(world(), notificationPrefab, &transform());
    engine::Text* label = made ? made->GetComponent<engine::Text>() : nullptr;
    // Named as the prefab's root, as the persistent scene is named without "(Clone)".
    constexpr std::string_view clone = "(Clone)";
    // For example, "Label(Clone)" becomes "Label"; a name without the suffix is left alone.
    if (made && made->name().ends_with(clone)) made->SetName(made->name().substr(0, made->name().size() - clone.size()));
    if (made && !label) {
        engine::Log::Error("UINotifications: the notification prefab has no Text on its root");
        // The instance is already parented here, so without this a useless object would remain
        // under the component.
        world().Destroy(made);
    }
    return label;
}

// Entries whose label has been destroyed are discarded on the way down the stack. When none is
// left a new label is made, and it joins the stack after its first use: twelve notices at once
// leave twelve labels in the pool.
engine::Text* UINotifications::PopLabel() {
    while (!_labels.empty()) {
        engine::Weak<engine::Text> top = _labels.back();
        _labels.pop_back();
        if (engine::Text* label = top.Get()) return label;
    }
    return MakeLabel();
}

void UINotifications::ShowNotification(const std::string& text, engine::Vec3 position, float riseTime) {
    engine::Text* label = PopLabel();
    if (!label) return;
    label->gameObject().SetActive(true);
    label->SetText(text);
    // The middle of the viewport, used when there is no main camera; it gives the anchored
    // position (0, 0).
    engine::Vec3 viewport{0.5f, 0.5f, 0};
    if (engine::Camera* camera = engine::Camera::Main(world())) viewport = camera->WorldToViewportPoint(position);
    auto* rect = label->GetComponent<engine::RectTransform>();
    if (!rect) return;
    ReadCanvasSize();
    // Viewport coordinates start at a corner, anchored ones at the centre, so half the canvas is
    // subtracted. On a 1920 x 1080 canvas, viewport (0.75, 0.5) gives (480, 0), and the label
    // rises to (480, 100).
    const engine::Vec2 at{viewport.x * _canvasSize.x - _canvasSize.x / 2, viewport.y * _canvasSize.y - _canvasSize.y / 2};
    world().GetSystem<engine::TweenManager>().StopAll(*rect);
    rect->SetAnchoredPosition(at);
    engine::Weak<UINotifications> self(this);
    engine::Weak<engine::Text> weak(label);
    engine::tween::MoveAnchored(*rect, at + engine::Vec2{0, RISE}, riseTime).WhenFinished([self, weak] {
        engine::Text* done = weak.Get();
        if (!done) return;
        // The label is hidden even if the component is gone; just the return to the pool depends
        // on it.
        done->gameObject().SetActive(false);
        if (UINotifications* pool = self.Get()) pool->_labels.emplace_back(done);
    });
}

void UINotifications::ShowMessage(const std::string& text) {
    engine::Text* label = _message.Get();
    engine::RectTransform* plate = _messagePlate.Get();
    // Runs on first use, and again if either the label or the plate has been destroyed.
    if (!label || !plate) {
        // A dark plate under the text: the message must read over any background.
        engine::GameObject& made = engine::CreateUIObject(world(), "MessagePlate", &transform());
        plate = engine::RectTransformOf(made);
        auto& image = made.AddComponent<engine::Image>();
        image.SetColor(MESSAGE_PLATE);
        image.raycastTarget = false;
        label = MakeLabel();
        if (!label || !plate) return;
        label->transform().SetParent(&made.transform(), false);
        if (auto* rect = label->GetComponent<engine::RectTransform>()) {
            rect->SetAnchors({0, 0}, {1, 1});
            // With anchors stretched to the plate's corners, the size is relative to it: a 920 x
            // 220 plate leaves 880 x 200 for the text, a margin of 20 at the sides and 10 above
            // and below.
            rect->SetSizeDelta({-40, -20});
            rect->SetAnchoredPosition({0, 0});
        }
        label->wrap = true;
        _message = label;
        _messagePlate = plate;
    }
    label->SetText(text);
    label->gameObject().SetActive(true);
    plate->gameObject().SetActive(true);
    plate->transform().SetAsLastSibling();  // over the score labels
    plate->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    plate->SetSizeDelta(MESSAGE_SIZE);
    // Otherwise the previous message's completion would hide the plate while the new text is still
    // being read.
    world().GetSystem<engine::TweenManager>().StopAll(*plate);
    plate->SetAnchoredPosition(MESSAGE_POSITION);
    engine::Weak<engine::RectTransform> weak(plate);
    // The drift is a quarter of RISE, so the plate moves from y 280 to 305.
    engine::tween::MoveAnchored(*plate, MESSAGE_POSITION + engine::Vec2{0, RISE / 4}, MESSAGE_TIME).WhenFinished([weak] {
        if (engine::RectTransform* done = weak.Get()) done->gameObject().SetActive(false);
    });
}

engine::Text* UINotifications::message() const {
    engine::Text* label = _message.Get();
    // The completion deactivates the plate and leaves the label's own flag set, so the test must
    // be activeInHierarchy, which takes the parent into account.
    return label && label->gameObject().activeInHierarchy() ? label : nullptr;
}

ROOMLOCK_REGISTER_COMPONENT(UINotifications, [](auto& t) { t.Field("notificationPrefab", &UINotifications::notificationPrefab); });

}  // namespace Game::UI
