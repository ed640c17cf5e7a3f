// Components for pointer tests: each handles a chosen set of pointer events and writes
// "object.Event" lines; Up and Click add "[dragging]" when the event says a drag is on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace pointer_test {

using Events = std::vector<std::string>;

// Records pointer events for tests: each component passes its handler calls to Note, which writes
// a line to a shared list, keeps the event data and then runs an optional reaction. The components
// differ only in the handler interfaces they implement, and that decides whether the event system
// picks them for a press, a click or a drag. `out` must be set before events arrive, or no lines
// are written.
struct Notes {
    Events* out = nullptr;
    // Runs after the line is written; may destroy or move anything.
    std::function<void(engine::Component&, const std::string&, const engine::PointerEventData&)> react;
    // Copies in order of arrival, so a test can look at the state of an earlier event after the
    // gesture has moved on.
    std::vector<engine::PointerEventData> seen;

    void Note(engine::Component& self, const std::string& what, const engine::PointerEventData& e) {
        // BeginDrag, Drag and EndDrag get no mark, since their names already say it.
        bool flag = (what == "Up" || what == "Click") && e.dragging;
        if (out) out->push_back(self.gameObject().name() + "." + what + (flag ? "[dragging]" : ""));
        seen.push_back(e);
        // Must stay last: the reaction may destroy this component, so no member can be touched
        // after it.
        if (react) react(self, what, e);
    }
};

// Has no drag handlers, so a drag that starts on it can be taken by a parent.
struct Tapper : engine::Component, engine::IPointerDownHandler, engine::IPointerUpHandler,
                engine::IPointerClickHandler, Notes {
    void OnPointerDown(const engine::PointerEventData& e) override { Note(*this, "Down", e); }
    void OnPointerUp(const engine::PointerEventData& e) override { Note(*this, "Up", e); }
    void OnPointerClick(const engine::PointerEventData& e) override { Note(*this, "Click", e); }
};

// Has no press or click handlers, so a child can hold the press while this object takes the drag.
struct Dragger : engine::Component, engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler,
                 Notes {
    void OnBeginDrag(const engine::PointerEventData& e) override { Note(*this, "BeginDrag", e); }
    void OnDrag(const engine::PointerEventData& e) override { Note(*this, "Drag", e); }
    void OnEndDrag(const engine::PointerEventData& e) override { Note(*this, "EndDrag", e); }
};

// Takes both press and drag, which makes it the pressed object and the drag target at once. That
// is the case where a click can still follow a drag.
struct Grabber : engine::Component, engine::IPointerDownHandler, engine::IPointerUpHandler,
                 engine::IPointerClickHandler, engine::IBeginDragHandler, engine::IDragHandler,
                 engine::IEndDragHandler, Notes {
    void OnPointerDown(const engine::PointerEventData& e) override { Note(*this, "Down", e); }
    void OnPointerUp(const engine::PointerEventData& e) override { Note(*this, "Up", e); }
    void OnPointerClick(const engine::PointerEventData& e) override { Note(*this, "Click", e); }
    void OnBeginDrag(const engine::PointerEventData& e) override { Note(*this, "BeginDrag", e); }
    void OnDrag(const engine::PointerEventData& e) override { Note(*this, "Drag", e); }
    void OnEndDrag(const engine::PointerEventData& e) override { Note(*this, "EndDrag", e); }
};

// Without a Down handler it can still become the pressed object, because handling click is enough.
struct ClickOnly : engine::Component, engine::IPointerClickHandler, Notes {
    void OnPointerClick(const engine::PointerEventData& e) override { Note(*this, "Click", e); }
};

// Records the press alone; release and click leave no line.
struct DownOnly : engine::Component, engine::IPointerDownHandler, Notes {
    void OnPointerDown(const engine::PointerEventData& e) override { Note(*this, "Down", e); }
};

}  // namespace pointer_test
