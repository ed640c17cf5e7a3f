// Floating labels that rise from a point of the world: a pool of text labels under this object.
//
// On creation it registers with UIManager, makes POOL_SIZE labels from `notificationPrefab` (each
// under this transform, keeping the prefab's local placement, and inactive), and takes the size of
// the canvas it is drawn on (the first canvas of the scene when it is under none). The size is read
// again at every notification: the canvas follows the screen and is not laid out yet at creation.
//
//   ShowNotification(text, position)  takes an idle label (or makes one more when all ten are on
//       screen), sets its text and places it over the world point: the point's viewport position
//       (vx, vy) with the main camera gives the anchored position (vx * width - width / 2,
//       vy * height - height / 2), the label's anchors and pivot being centred. The label rises 100
//       canvas units over one second, then goes back to the pool. A rise time may be given for a
//       notice that must be read (a link that could not be opened: LINK_NOTICE_TIME).
//
// While it lives it is the world's MarketLinkService failure handler: a link that cannot be opened
// (no browser, no mail program) shows the translated LINK_FAILED_KEY over the middle of the screen.
//   ShowMessage(text)  a message in the middle of the screen for a few seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace Game::UI {

class UINotifications : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr int POOL_SIZE = 10;
    static constexpr float RISE = 100.0f;
    static constexpr float RISE_TIME = 1.0f;
    static constexpr float LINK_NOTICE_TIME = 2.5f;
    static constexpr const char* LINK_FAILED_KEY = "NotificationLinkFailed";

    // Set in the template: one label (its root carries a Text).
    engine::AssetRef<engine::Template> notificationPrefab;

    void ShowNotification(const std::string& text, engine::Vec3 position, float riseTime = RISE_TIME);

    // A short message above the middle of the screen (a room that did not load, progress that
    // cannot be saved): one label of its own on a dark plate of MESSAGE_SIZE, which drifts up a
    // little over MESSAGE_TIME seconds and goes; taps pass through it. A new message replaces the
    // one shown.
    static constexpr float MESSAGE_TIME = 4.0f;
    static constexpr engine::Vec2 MESSAGE_SIZE{920, 220};
    static constexpr engine::Vec2 MESSAGE_POSITION{0, 280};  // above the middle, clear of the menu's buttons
    static constexpr engine::Color MESSAGE_PLATE{0.04f, 0.05f, 0.08f, 0.85f};
    void ShowMessage(const std::string& text);
    // The message label while it is shown; none otherwise.
    engine::Text* message() const;

    engine::Vec2 canvasSize() const { return _canvasSize; }
    // Labels waiting in the pool.
    size_t idleCount() const { return _labels.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Text* MakeLabel();
    engine::Text* PopLabel();
    void ReadCanvasSize();

    engine::Weak<engine::RectTransform> _canvas;
    engine::Vec2 _canvasSize{};
    std::vector<engine::Weak<engine::Text>> _labels;  // a stack: the back is taken first
    engine::Weak<engine::Text> _message;
    engine::Weak<engine::RectTransform> _messagePlate;
};

}  // namespace Game::UI
