/*
 * Turns live input into script lines with two hooks: one counts frames, the other follows the
 * pointer from press to release and handles keys. A press captures what was hit and the geometry
 * of a possible turn, moves add up the motion, and the release picks the kind of step. Waits are
 * worked out from `_frame`, `_syncFrame` and `_played`, so a step has to be charged the frames it
 * takes in playback. While a sync is pending, presses and keys are dropped, because there is no
 * base to time them from.
 */
#include "app/walkthrough_recorder.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/walkthrough_player.hpp"
#include "engine/core/log.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/object_screen_point.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "game/items/entity_behaviour.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/corridor.hpp"
#include "game/progression/level_controller.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"
#include "game/ui/ui_manager.hpp"

namespace app {

namespace {

constexpr float PI = 3.14159265358979f;
// A turning piece's centre object must sit this close (pixels) to the point it turns about.
constexpr float CENTRE_TOLERANCE = 3.0f;
// How far from the real press (pixels) an object to press for a turn may be.
constexpr float PRESS_SEARCH_PIXELS = 60.0f;

// Up to three decimals, without trailing zeros; frames are 1/60 s, so three decimals give the
// frame count back exactly.
std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative value such as -0.0004 prints as "-0.000" and is stripped to "-0", so the
    // sign is dropped here. Stripping stops at the decimal point, so 100 stays "100".
    if (s == "-0") s = "0";
    return s;
}

std::string Seconds(int frames) { return Number(frames / 60.0); }

std::string Quoted(const std::string& path) {
    return path.find_first_of(" \t#") == std::string::npos ? path : "\"" + path + "\"";
}

// A null `root` contains nothing, so callers can pass an expired piece or drag target without
// checking it first.
bool Within(const engine::GameObject& object, const engine::GameObject* root) {
    return root && (&object == root || object.transform().IsChildOf(&root->transform()));
}

}  // namespace

WalkthroughRecorder::WalkthroughRecorder(engine::World& world, int startLevel, std::optional<int> progress)
    : _world(world) {
    auto& input = _world.GetSystem<engine::InputSystem>();
    _inputHook = input.AddWatcher([this](const engine::InputSystem::Event& e) { OnInput(e); });
    // Before the input system's own hook: the frame count is that of the events it handles next.
    _frameHook = _world.AddPhaseHook(engine::FramePhase::Input, -100, [this] { OnFrame(); });
    _lines.push_back("# Recorded with roomlock --record; replay it with --walkthrough on a fresh --data-dir.");
    // A start level takes precedence over `progress`: 3 writes "progress completed 2" and "open
    // level 3", then waits for room 3. The two menu cases set no sync, so their waits count from
    // frame 0.
    if (startLevel > 0) {
        _lines.push_back("progress completed " + std::to_string(startLevel - 1));
        _lines.push_back("open level " + std::to_string(startLevel));
        SyncOn(startLevel, false);
    } else if (progress) {
        _lines.push_back("progress completed " + std::to_string(*progress));
    } else {
        _lines.push_back("# Started from the menu on the saved progress as it was.");
    }
}

WalkthroughRecorder::~WalkthroughRecorder() {
    // Both callbacks capture `this`, so they must be gone before the recorder is. The world is
    // held by reference and has to outlive it.
    _world.GetSystem<engine::InputSystem>().RemoveWatcher(_inputHook);
    _world.RemovePhaseHook(_frameHook);
}

// Either field being set means a sync is pending. `OnFrame` tests the dialog flag first, so the
// level is ignored when `lastLevelDialog` is true.
void WalkthroughRecorder::SyncOn(int level, bool lastLevelDialog) {
    _syncLevel = level;
    _syncLastLevel = lastLevelDialog;
}

void WalkthroughRecorder::OnFrame() {
    ++_frame;
    if (_syncLevel == 0 && !_syncLastLevel) return;
    bool reached = false;
    if (_syncLastLevel) {
        auto* ui = Game::Managers::UIManager::Instance();
        auto* dialog = ui ? ui->GetCurrentDialog() : nullptr;
        reached = dialog && dialog->type == Game::UI::Dialogs::UIDialog::Type::LastLevel;
    } else {
        reached = WalkthroughPlayer::RoomPlayable(_world, _syncLevel);
    }
    if (!reached) return;
    // The state the step before this frame left is the one the player's wait ends on.
    _syncFrame = _frame - 1;
    // Waits written from here on are measured from this point. If the room is found playable in
    // frame 200, `_syncFrame` is 199 and the frames charged to earlier steps no longer count.
    _played = 0;
    _syncLevel = 0;
    _syncLastLevel = false;
}

std::string WalkthroughRecorder::PathOf(const engine::GameObject& object) const { return object.transform().GetPath(); }

void WalkthroughRecorder::OnInput(const engine::InputSystem::Event& e) {
    using Kind = engine::InputSystem::Kind;
    const bool syncing = _syncLevel != 0 || _syncLastLevel;
    switch (e.kind) {
        case Kind::PointerDown:
            if (syncing) {
                engine::Log::Info("Recording: a press while the room is still loading is not written");
                return;
            }
            OnPress(e.position);
            return;
        case Kind::PointerMove:
            if (!_gesture) return;
            if (_gesture->centre) {
                const engine::Vec2 a = _gesture->last - *_gesture->centre, b = e.position - *_gesture->centre;
                // The cross and dot products give the signed angle between the previous and
                // current finger directions about the centre: from (10, 0) to (0, 10) adds +90.
                // Adding small angles keeps the direction and lets the total pass 360. This must
                // run before `last` is overwritten.
                _gesture->swept += std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 180.0f / PI;
            }
            _gesture->last = e.position;
            // Both this and `farthest` keep the maximum, so a piece that springs back before the
            // release still counts as turned, and a finger that returns to its starting point
            // still counts as a drag.
            _gesture->turned = std::max(_gesture->turned, TurnOf(*_gesture));
            _gesture->farthest = std::max(_gesture->farthest, engine::Vec2(e.position - _gesture->press).Length());
            return;
        case Kind::PointerUp:
            if (_gesture) OnRelease(e.position);
            // `OnRelease` works on a reference into `_gesture`, so the reset has to come after it.
            _gesture.reset();
            return;
        case Kind::KeyDown: {
            if (syncing) return;
            const std::string name(engine::KeyName(e.key));
            // A key is written only if its name reads back as the same key; otherwise the script
            // could not reproduce it.
            if (engine::KeyFromName(name) != e.key) return;
            Emit("key " + name, 2);
            return;
        }
        case Kind::KeyUp: return;
    }
}

void WalkthroughRecorder::OnPress(engine::Vec2 at) {
    const engine::PointerEventData& pointer = _world.GetSystem<engine::EventSystem>().pointer();
    engine::GameObject* hit = pointer.pointerPressRaycast.gameObject.Get();
    if (!hit) return;  // nothing there to name: a press on the empty screen does nothing to replay
    Gesture g;
    g.pressFrame = _frame;
    g.press = g.last = at;
    g.hit = hit;
    g.path = PathOf(*hit);
    g.drag = pointer.pointerDrag;
    if (auto* corridor = hit->GetComponentInParent<Game::Corridor>()) {
        auto* game = Game::Managers::GameManager::Instance();
        Game::LevelController* room = game ? game->GetCurrentLevelController() : nullptr;
        // Decided at the press, while the corridor is known to be the current room's and tappable;
        // the release relies on this value and does not ask again.
        if (room && room->corridor() == corridor && corridor->tappable()) g.corridorLevel = room->GetLevelData().id;
    }
    FindTurnCentre(g);
    // Where the finger would start a turn of the piece, found before anything on it has moved.
    engine::Vec2 point;
    // When the hit object's own point lies within 10 pixels of the centre, a finger placed there
    // has hardly any direction to turn from. Another object on the piece is searched for, and
    // `pressOnCentre` records that none was found.
    if (g.centre && engine::ObjectScreenPoint(_world, *hit, point) && engine::Vec2(point - *g.centre).Length() < 10.0f) {
        g.pressPath = PressPointFor(g);
        g.pressOnCentre = g.pressPath.empty();
    }
    _gesture = std::move(g);
}

// A drag that turns its piece is a turn about the piece's own position; the script needs an object
// whose screen point is there: the piece, a parent, a sibling or a child of it.
void WalkthroughRecorder::FindTurnCentre(Gesture& g) {
    engine::GameObject* piece = g.drag.Get();
    if (!piece) return;
    engine::Vec2 centre;
    const engine::Vec3 p = piece->transform().position();
    if (!engine::WorldToScreen2D(_world, {p.x, p.y}, centre)) return;
    g.centre = centre;
    g.angleAtPress = piece->transform().eulerAngles().z;
    std::vector<engine::GameObject*> candidates{piece};
    for (engine::Transform* t = piece->transform().parent(); t; t = t->parent()) candidates.push_back(&t->gameObject());
    auto children = [&candidates](engine::Transform& of) {
        for (engine::Transform* child : of.children()) candidates.push_back(&child->gameObject());
    };
    if (engine::Transform* parent = piece->transform().parent()) children(*parent);
    children(piece->transform());
    // The first match wins, so the piece itself is preferred, then its parents from the nearest
    // up, its siblings and its children. With no match `centrePath` stays empty but `centre` is
    // kept, so the turn is still measured.
    for (engine::GameObject* candidate : candidates) {
        engine::Vec2 point;
        if (!candidate->activeInHierarchy() || !engine::ObjectScreenPoint(_world, *candidate, point)) continue;
        if (engine::Vec2(point - centre).Length() <= CENTRE_TOLERANCE) {
            g.centrePath = PathOf(*candidate);
            return;
        }
    }
}

float WalkthroughRecorder::TurnOf(const Gesture& g) const {
    engine::GameObject* piece = g.drag.Get();
    if (!piece || !g.centre) return 0;
    float change = std::fmod(std::abs(piece->transform().eulerAngles().z - g.angleAtPress), 360.0f);
    // Folds the change into 0 to 180 degrees, so crossing zero does not look like a big turn: from
    // 350 to 10 the difference is 340, which becomes 20.
    return std::min(change, 360.0f - change);
}

std::string WalkthroughRecorder::PressPointFor(const Gesture& g) const {
    engine::GameObject* piece = g.drag.Get();
    if (!piece || !g.centre) return {};
    engine::Transform* root = &piece->transform();
    while (root->parent()) root = root->parent();
    auto& events = _world.GetSystem<engine::EventSystem>();
    std::string best;
    float bestDistance = PRESS_SEARCH_PIXELS;
    std::vector<engine::Transform*> open{root};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        // Skips the whole subtree, since its children have not been pushed yet.
        if (!t->gameObject().activeInHierarchy()) continue;
        for (engine::Transform* child : t->children()) open.push_back(child);
        engine::Vec2 point;
        if (!engine::ObjectScreenPoint(_world, t->gameObject(), point)) continue;
        const float distance = engine::Vec2(point - g.press).Length();
        if (distance > bestDistance || engine::Vec2(point - *g.centre).Length() < 10.0f) continue;
        // Being near is not enough: a ray through the candidate's point must land on the piece or
        // something under it, or a press there would grab whatever covers it. `bestDistance`
        // shrinks only after this test passes.
        engine::GameObject* hit = events.Raycast(point).gameObject.Get();
        if (!hit || !Within(*hit, piece)) continue;
        best = PathOf(t->gameObject());
        bestDistance = distance;
    }
    return best;
}

void WalkthroughRecorder::OnRelease(engine::Vec2 at) {
    Gesture& g = *_gesture;
    const int held = _frame - g.pressFrame;  // frames from the press to the release
    const int threshold = std::max(0, _world.GetSystem<engine::EventSystem>().dragThreshold);
    const std::string path = Quoted(g.path);
    // The farthest distance decides, not the final one. A threshold of 0 makes this false even for
    // a still finger, so the gesture is then handled as a drag.
    if (g.farthest < static_cast<float>(threshold)) {
        if (g.corridorLevel > 0) {
            // The corridor: the player's own step waits for the next room (or the last-level dialog).
            _lines.push_back("leave level " + std::to_string(g.corridorLevel));
            ++_steps;
            auto* game = Game::Managers::GameManager::Instance();
            const bool last = !game || g.corridorLevel >= game->maxLevelId;
            SyncOn(last ? 0 : g.corridorLevel + 1, last);
            Flush();
            return;
        }
        if (held >= LONG_PRESS_FRAMES) {
            Emit("press " + path, 1, g.pressFrame);
            // Pressed in frame 100 and released in 145, `held` is 45: the press takes 1 frame, the
            // wait 44 ("0.733") and the release 1. The three follow on exactly, so `Emit` adds no
            // wait between them.
            Emit("wait " + Seconds(held - 1), held - 1, g.pressFrame + 1);
            Emit("release", 1, _frame);
        } else {
            Emit("tap " + path, 2, g.pressFrame);
        }
        return;
    }
    // The press and the release take a frame each, hence `moves + 2` below. A `held` of 31 gives
    // 30 moves, written as 0.5 seconds and charged 32 frames. A very quick flick still gets one
    // move.
    const int moves = std::max(1, held - 1);
    const std::string seconds = " " + Seconds(moves);
    if (Turned(g)) {
        // Pressed where the object's own point is the centre (a wheel's collider about its axle):
        // the turn starts from another object on the piece near the real press.
        const std::string from = g.pressPath.empty() ? path : Quoted(g.pressPath);
        // The degrees written are those swept by the finger, not the piece's own rotation.
        if (!g.centrePath.empty() && !g.pressOnCentre) {
            Emit("turn " + from + " about " + Quoted(g.centrePath) + " " + Number(g.swept) + seconds, moves + 2,
                 g.pressFrame);
            return;
        }
        _lines.push_back("# the turn below is written as a straight drag: no object marks its centre or a place to press");
    }
    // Dropped on an item target: named, so the drop lands on it wherever it stands.
    for (const engine::RaycastResult& under : _world.GetSystem<engine::EventSystem>().RaycastAll(at)) {
        engine::GameObject* object = under.gameObject.Get();
        if (!object || Within(*object, g.hit.Get()) || Within(*object, g.drag.Get())) continue;
        if (object->GetComponentInParent<Game::Items::EntityBehaviour>()) {
            Emit("drag " + path + " to " + Quoted(PathOf(*object)) + seconds, moves + 2, g.pressFrame);
            return;
        }
        // The first object that is not part of what was pressed or dragged settles it. If it is no
        // item, those further down the list are not considered and the drag is written as an
        // offset.
        break;
    }
    engine::Vec2 from, to;
    if (!engine::ScreenToWorld2D(_world, g.press, from) || !engine::ScreenToWorld2D(_world, at, to)) return;
    Emit("drag " + path + " by " + Number(to.x - from.x) + " " + Number(to.y - from.y) + seconds, moves + 2,
         g.pressFrame);
}

void WalkthroughRecorder::Emit(const std::string& step, int frames, int startFrame) {
    // The step's first event was handled in frame `startFrame`; played, it is injected once the
    // frames since the sync point reach startFrame - 1.
    const int wait = (startFrame - _syncFrame - 1) - _played;
    if (wait > 0 && step.rfind("wait ", 0) != 0) {
        _lines.push_back("wait " + Seconds(wait));
        _played += wait;
    }
    _lines.push_back(step);
    _played += frames;
    ++_steps;
    Flush();
}

void WalkthroughRecorder::Emit(const std::string& step, int frames) { Emit(step, frames, _frame); }

std::string WalkthroughRecorder::Text() const {
    std::string text;
    for (const std::string& line : _lines) text += line + "\n";
    // The closing wait goes into the returned text and not into `_lines`, so repeated saves do not
    // pile up waits. It is left out during a sync, when the frames passing are loading time.
    const int rest = (_frame - _syncFrame) - _played;
    if (_syncLevel == 0 && !_syncLastLevel && rest > 0) text += "wait " + Seconds(rest) + "\n";
    return text;
}

bool WalkthroughRecorder::Save(const std::filesystem::path& file, std::string& error) const {
    // The script is written beside the target and renamed over it, so a failed write leaves the
    // previous file as it was. The inner block closes the stream before the rename.
    const std::filesystem::path partial = file.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << Text();
        if (!out.flush()) {
            error = "cannot write " + partial.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        error = "cannot write " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

void WalkthroughRecorder::Flush() const {
    if (_file.empty()) return;
    std::string error;
    // A failed save is logged and recording goes on; `_lines` still holds the whole script, so the
    // next step's save writes everything again.
    if (!Save(_file, error)) engine::Log::Error("Recording: " + error);
}

}  // namespace app
