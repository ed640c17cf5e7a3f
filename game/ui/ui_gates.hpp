// The transition curtain: two gate halves slide together over the whole screen while a room is
// unloaded and the next one loaded, show a gameplay tip while closed, and slide apart when the new
// room is ready.
//
// The component is an interface graphic that draws nothing: while it is enabled it only catches the
// pointer over its rectangle, so nothing under the closed gates can be tapped.
//
//   Close(cb)     hides the banner, plays "UISliding", shows the next tip, hides the prompt, blocks
//                 input, locks, and slides the halves to (0, -590) and (0, 825) over 0.8 s; cb when
//                 the lower half arrives.
//   Unlock(act)   the new content is ready: unlocks, plays "UINotification", keeps `act` to run
//                 after the next opening (replacing what was kept), and shows the tap prompt (label
//                 and pointer): the gates stay closed and wait for a tap.
//   Open(cb)      plays "UISliding", hides the prompt, lets input through, slides both halves to (0, 0) over 0.8 s;
//                 when the lower half arrives: cb, halves deactivated, the kept action (once),
//                 banner shown. Open does not look at the lock.
//   Continue()    the tap on the closed gates: opens them unless locked.
//
// Close and Open interrupt each other: the interrupted movement's completion never runs.
// Tips: `hints` holds translation keys; the line reads "<Hint>: <tip>" and wraps around both ways.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Game::UI {

class UIGates : public engine::Graphic {
public:
    ROOMLOCK_COMPONENT_NAME()

    using Action = std::function<void()>;

    static constexpr float MOVE_TIME = 0.8f;
    static constexpr engine::Vec2 OPEN_POSITION{0, 0};
    static constexpr engine::Vec2 TOP_CLOSED_POSITION{0, -590};
    static constexpr engine::Vec2 BOTTOM_CLOSED_POSITION{0, 825};
    static constexpr const char* HINT_TITLE_KEY = "Hint";
    static constexpr const char* HINT_FORMAT = "{0}: {1}";

    // Set in the template.
    engine::Weak<engine::GameObject> continueLabel;
    engine::Weak<engine::GameObject> continuePointer;
    engine::Weak<engine::RectTransform> gateTop;
    engine::Weak<engine::RectTransform> gateBottom;
    engine::Weak<engine::Text> hintLabel;
    std::vector<std::string> hints;

    void Close(Action callback = {});
    void Unlock(Action onGatesOpened = {});
    void Open(Action callback = {});
    void Continue();
    void NextHint();
    void PrevHint();

    bool locked() const { return _locked; }
    int currentHintID() const { return _currentHintID; }

    // Draws nothing; the rectangle still takes the pointer while enabled.
    void PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext& context) override;

    // Registers the gates with UIManager.
    void Awake() override;

private:
    void UpdateHint();
    void ShowPrompt(bool shown);
    void StopHalves();
    void PlaySound(const char* name) const;

    bool _locked = false;
    int _currentHintID = 0;
    Action _onGatesOpenedAction;
};

}  // namespace Game::UI
