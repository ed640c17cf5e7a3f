/*
 * Plays a script by turning each step into injected input, frames to step, or a question about the
 * world's state. Run hands the steps one by one to Perform, which finds screen points through
 * PointOf, moves the pointer through Gesture and answers conditions through Check. Each of these
 * reports an Outcome, whose expected and found texts Run turns into the failure line. Time passes
 * through Frames or a screenshot, and both add to the same frame count. A quit is remembered in
 * flags rather than returned by every step, so Run looks at those after each one.
 */
#include "app/walkthrough_player.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/input/event_system.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/object_screen_point.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/reflect/value_traits.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "game/ui/ui_manager.hpp"

namespace app {

namespace {

// Up to three decimals, without trailing zeros ("1.5", "-2", "0.125").
std::string WalkNumber(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
    // The text has three decimals at this point, so trimming zeros stops at the point at the
    // latest: "10.000" becomes "10." and then "10". A tiny negative such as -0.0001 ends as "-0",
    // which is turned into "0".
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string WalkPoint(engine::Vec2 p) { return "(" + WalkNumber(p.x) + ", " + WalkNumber(p.y) + ")"; }

template <class E>
std::string WalkTypeName(E value) {
    for (const auto& v : engine::ValueTypeOf<E>().enumValues)
        if (v.value == static_cast<std::int64_t>(value)) return v.name;
    // A value without a registered name is shown, and compared, as its number.
    return std::to_string(static_cast<int>(value));
}

std::string WalkPrefText(const engine::PreferenceValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    // Quotes tell the saved text "1" from the number 1 in a failure line.
    return "\"" + std::get<std::string>(value) + "\"";
}

}  // namespace

WalkthroughPlayer::WalkthroughPlayer(engine::World& world, WalkScript script, std::filesystem::path scriptFolder)
    : WalkthroughPlayer(world, std::move(script), std::move(scriptFolder), Host{}) {}

WalkthroughPlayer::WalkthroughPlayer(engine::World& world, WalkScript script, std::filesystem::path scriptFolder,
                                     Host host)
    : _world(world), _script(std::move(script)), _folder(std::move(scriptFolder)) {
    SetHost(std::move(host));
}

void WalkthroughPlayer::SetHost(Host host) {
    // The whole host is replaced, so a member left empty falls back to the default and not to the
    // function set before. Both defaults capture this player and must not outlive it.
    _host = std::move(host);
    if (!_host.stepFrame) _host.stepFrame = [this] {
        _world.Step(FRAME);
        return true;
    };
    if (!_host.screenshot) {
        _host.screenshot = [this](const std::string& path, std::string& error) {
            const auto& screen = _world.GetSystem<engine::Screen>();
            auto target = engine::SdlOffscreenTarget::Create(screen.width, screen.height, error);
            if (!target) return false;
            auto& renderer = _world.GetSystem<engine::SceneRenderer>();
            engine::RenderDevice* previous = renderer.device();
            // The offscreen device is swapped in for exactly one frame. The previous one has to be
            // put back before the function returns, because the target and its device belong to
            // this scope.
            renderer.SetDevice(&target->device());
            _world.Step(FRAME);
            renderer.SetDevice(previous);
            return target->SavePng(path, error);
        };
    }
}

int WalkthroughPlayer::FramesFor(float seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30, 0.01 s gives 1 and 0.005 s gives 0. Negative
    // times give 0.
    return std::max(0, static_cast<int>(std::lround(seconds / FRAME)));
}

bool WalkthroughPlayer::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The frame that reports the quit still counts as played. Only a wish for another frame
        // sets _missedFrames, so a script may end with the tap that quits the game.
        if (_quit) {
            _missedFrames = true;
            return false;
        }
        _quit = !_host.stepFrame();
        ++_frames;
    }
    return true;
}

WalkResult WalkthroughPlayer::Run() {
    WalkResult result;
    for (const WalkStep& step : _script.steps) {
        Outcome outcome = Perform(step);
        // Steps mostly ignore what Frames returns, so a step that ran out of frames can still
        // report success; it is turned into a failure here. A step that failed by itself keeps its
        // own, more exact words.
        if (outcome.ok && _missedFrames) outcome = {false, "the game still running", "it had quit"};
        if (!outcome.ok) {
            // A played level's failure already names its own file and line, so it replaces the
            // line that would be built for the outer step.
            result.failure = !_playedFailure.empty() ? _playedFailure : _script.file + ":" + std::to_string(step.line) + ": " + step.source + ": expected " +
                             outcome.expected + ", found " + outcome.found;
            result.frames = _frames;
            return result;
        }
        ++result.steps;
        // The step that stops the run is counted first, and the run then passes although steps
        // remain.
        if (_stopped) break;
    }
    result.passed = true;
    result.frames = _frames;
    return result;
}

// Game time is worked out from the frame count, not from a clock: 90 frames read as 1.5 s.
std::string WalkthroughPlayer::Summary(const WalkScript& script, const WalkResult& result) {
    return script.file + ": " + std::to_string(result.steps) + " steps passed in " + std::to_string(result.frames) +
           " frames (" + WalkNumber(static_cast<float>(result.frames) * FRAME) + " s of game time)";
}

// The checks go from the object's existence to its place on the screen, so the failure names the
// first thing missing. The point is of use only when the outcome is ok; an empty Outcome means ok.
// Points exactly on the right or top limit are accepted.
WalkthroughPlayer::Outcome WalkthroughPlayer::PointOf(const std::string& path, engine::Vec2& screen) {
    engine::GameObject* object = engine::FindObjectByPath(_world, path);
    if (!object) return {false, "an object at " + path, "none"};
    if (!object->activeInHierarchy()) return {false, path + " active", "it inactive"};
    if (!engine::ObjectScreenPoint(_world, *object, screen))
        return {false, "a screen point for " + path, "neither a canvas nor a camera showing it"};
    const auto& size = _world.GetSystem<engine::Screen>();
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(size.width) ||
        screen.y > static_cast<float>(size.height))
        return {false, path + " on the screen (" + std::to_string(size.width) + "x" + std::to_string(size.height) + ")",
                "it at " + WalkPoint(screen)};
    return {};
}

void WalkthroughPlayer::NoteCoveredPoint(const WalkStep& step, engine::Vec2 at) {
    engine::GameObject* meant = engine::FindObjectByPath(_world, step.path);
    engine::RaycastResult hit = _world.GetSystem<engine::EventSystem>().Raycast(at);
    engine::GameObject* found = hit.gameObject.Get();
    // A hit on a child of the object, such as the label on a button, or on one of its parents is
    // taken as the object meant. Only a hit elsewhere, or on nothing, is logged.
    if (!meant || (found && (found->transform().IsChildOf(&meant->transform()) ||
                             meant->transform().IsChildOf(&found->transform()))))
        return;
    // Not a failure (the step does what a finger there does), but the usual reason for a later one.
    engine::Log::Info("Walkthrough " + _script.file + ":" + std::to_string(step.line) + ": the finger at " +
                      WalkPoint(at) + " lands on " + (found ? found->transform().GetPath() : std::string("nothing")) +
                      ", not on " + step.path);
}

WalkthroughPlayer::Outcome WalkthroughPlayer::Gesture(const WalkStep& step, engine::Vec2 from,
                                                      const std::function<engine::Vec2(float)>& along) {
    auto& input = _world.GetSystem<engine::InputSystem>();
    // Even a gesture of 0 seconds makes one move, straight to its end. With a frame for the press
    // and one for the release, half a second takes 30 + 2 frames.
    const int moves = std::max(1, FramesFor(step.seconds));
    NoteCoveredPoint(step, from);
    input.InjectPointerDown(from);
    Frames(1);
    for (int i = 1; i <= moves; ++i) {
        // The fraction runs from 1/moves to exactly 1, so the last move and the release share the
        // same point.
        input.InjectPointerMove(along(static_cast<float>(i) / static_cast<float>(moves)));
        Frames(1);
    }
    input.InjectPointerUp(along(1.0f));
    Frames(1);
    return {};
}

WalkthroughPlayer::Outcome WalkthroughPlayer::Perform(const WalkStep& step) {
    using Kind = WalkStep::Kind;
    auto& input = _world.GetSystem<engine::InputSystem>();
    engine::Vec2 at;
    switch (step.kind) {
        case Kind::Tap:
        case Kind::Press: {
            // Tap and press differ only in the release: a press leaves the pointer down for the
            // steps that follow, until a release step lifts it.
            if (Outcome o = PointOf(step.path, at); !o.ok) return o;
            NoteCoveredPoint(step, at);
            input.InjectPointerDown(at);
            Frames(1);
            if (step.kind == Kind::Tap) {
                input.InjectPointerUp(at);
                Frames(1);
            }
            return {};
        }
        case Kind::Release:
            // The pointer is lifted where the last event left it, so a release needs no object and
            // no path.
            input.InjectPointerUp(input.pointerPosition());
            Frames(1);
            return {};
        case Kind::DragBy: {
            if (Outcome o = PointOf(step.path, at); !o.ok) return o;
            engine::Vec2 worldFrom, to;
            // The offset is in world units while the pointer moves in pixels, so the start goes to
            // world space, is shifted there and comes back. Both conversions need a camera.
            if (!engine::ScreenToWorld2D(_world, at, worldFrom) ||
                !engine::WorldToScreen2D(_world, worldFrom + engine::Vec2{step.dx, step.dy}, to))
                return {false, "a camera to measure world units", "none"};
            return Gesture(step, at, [at, to](float f) { return at + (to - at) * f; });
        }
        case Kind::DragTo: {
            if (Outcome o = PointOf(step.path, at); !o.ok) return o;
            engine::Vec2 to;
            // Both ends are measured before the press. If the target moves during the drag, the
            // pointer still goes to where it was.
            if (Outcome o = PointOf(step.target, to); !o.ok) return o;
            return Gesture(step, at, [at, to](float f) { return at + (to - at) * f; });
        }
        case Kind::Turn: {
            if (Outcome o = PointOf(step.path, at); !o.ok) return o;
            engine::Vec2 centre;
            if (Outcome o = PointOf(step.target, centre); !o.ok) return o;
            const engine::Vec2 arm = at - centre;
            // Closer than one pixel to the centre there is no usable direction to turn.
            if (arm.Length() < 1.0f)
                return {false, step.path + " away from " + step.target + "'s point", "both at " + WalkPoint(at)};
            const float radians = step.degrees * 3.14159265358979f / 180.0f;
            // Each point is turned from the original arm, so rounding does not build up and the
            // distance to the centre stays the same. An arm of (100, 0) turned by 90 degrees is at
            // about (70.7, 70.7) halfway and at (0, 100) at the end.
            return Gesture(step, at, [centre, arm, radians](float f) {
                const float c = std::cos(radians * f), s = std::sin(radians * f);
                return centre + engine::Vec2{arm.x * c - arm.y * s, arm.x * s + arm.y * c};
            });
        }
        case Kind::Key:
            input.InjectKeyDown(step.key);
            // The key stays down for a whole frame, so the game sees the press and the release in
            // separate frames.
            Frames(1);
            input.InjectKeyUp(step.key);
            Frames(1);
            return {};
        case Kind::Wait:
            Frames(FramesFor(step.seconds));
            return {};
        case Kind::WaitUntil: {
            const int limit = FramesFor(step.seconds);
            // The condition is tried before any frame passes, so one that already holds costs no
            // time. A limit of 60 frames allows 61 tries. The count also grows once the game has
            // quit, so the loop still ends.
            for (int waited = 0;; ++waited) {
                Outcome o = Check(step.condition);
                if (o.ok) return o;
                if (waited >= limit) {
                    o.expected += " within " + WalkNumber(step.seconds) + " s";
                    return o;
                }
                Frames(1);
            }
        }
        case Kind::Expect:
            return Check(step.condition);
        case Kind::Seed:
            _world.random().Seed(step.seed);
            return {};
        case Kind::OpenLevel:
            return OpenLevel(step);
        case Kind::LeaveLevel:
            return LeaveLevel(step);
        case Kind::PlayLevel:
            return PlayLevel(step, LevelOf(step), false);
        case Kind::PlayEveryLevel:
            return PlayEveryLevel(step);
        case Kind::Screenshot: {
            std::filesystem::path file(step.path);
            if (file.is_relative()) file = _folder / file;
            std::string error;
            // The picture's frame does not pass through Frames, so the quit has to be checked
            // here, and the frame is counted by hand once the picture is saved.
            if (_quit) return {false, "the game still running", "it had quit"};
            if (_playing) return {};  // a played level's pictures belong to its own run
            if (!_host.screenshot(file.string(), error)) return {false, "a picture saved at " + file.string(), error};
            ++_frames;
            engine::Log::Info("Screenshot saved to " + file.string());
            return {};
        }
    }
    // Reached only by a kind outside the cases above, which then fails the step instead of passing
    // unnoticed.
    return {false, "a known step", "another"};
}

WalkthroughPlayer::Outcome WalkthroughPlayer::WaitFor(const std::function<Outcome()>& check, float seconds) {
    const int limit = FramesFor(seconds);
    for (int waited = 0;; ++waited) {
        Outcome o = check();
        // A quit ends the wait at once with the last outcome, since no further frame could change
        // it.
        if (o.ok || _quit) return o;
        if (waited >= limit) {
            o.expected += " within " + WalkNumber(seconds) + " s";
            return o;
        }
        Frames(1);
    }
}

WalkthroughPlayer::Outcome WalkthroughPlayer::Check(const WalkCondition& c) {
    using Kind = WalkCondition::Kind;
    using Game::Managers::UIManager;
    switch (c.kind) {
        case Kind::Pref: {
            std::string expected = c.path + " = " + c.text;
            const auto& values = _world.GetSystem<engine::Preferences>().store().values();
            auto it = values.find(c.path);
            if (it == values.end()) return {false, expected, "no " + c.path + " saved"};
            bool same = false;
            if (const int* i = std::get_if<int>(&it->second)) {
                int wanted = 0;
                // The whole text must be a number that fits an int: "3" matches a saved 3, while
                // "3x" and "3.0" do not. A saved string has to match character for character.
                auto [end, ec] = std::from_chars(c.text.data(), c.text.data() + c.text.size(), wanted);
                same = ec == std::errc() && end == c.text.data() + c.text.size() && wanted == *i;
            } else {
                same = std::get<std::string>(it->second) == c.text;
            }
            return {same, expected, c.path + " = " + WalkPrefText(it->second)};
        }
        case Kind::Screen: {
            UIManager* ui = UIManager::Instance();
            auto* screen = ui ? ui->GetCurrentScreen() : nullptr;
            std::string found = !ui ? "no interface manager" : screen ? "screen " + WalkTypeName(screen->GetScreenType()) : "no screen";
            // Whole phrases are compared, so "no screen" and "no interface manager" cannot match a
            // screen's name.
            return {found == "screen " + c.text, "screen " + c.text, found};
        }
        case Kind::Dialog: {
            UIManager* ui = UIManager::Instance();
            auto* dialog = ui ? ui->GetCurrentDialog() : nullptr;
            // An expected "none" is met when the manager exists and has no dialog; without a
            // manager it fails.
            std::string found = !ui ? "no interface manager" : "dialog " + (dialog ? WalkTypeName(dialog->type) : std::string("none"));
            return {found == "dialog " + c.text, "dialog " + c.text, found};
        }
        case Kind::Active:
        case Kind::Inactive: {
            engine::GameObject* object = engine::FindObjectByPath(_world, c.path);
            // A missing object counts as not active, so "inactive" holds for it and "active" does
            // not.
            bool active = object && object->activeInHierarchy();
            bool wanted = c.kind == Kind::Active;
            return {active == wanted, c.path + (wanted ? " active" : " inactive"),
                    !object ? std::string("no such object") : active ? "it active" : "it inactive"};
        }
        case Kind::Position: {
            std::string expected = c.path + " at " + WalkPoint({c.x, c.y}) + " +- " + WalkNumber(c.tolerance);
            engine::GameObject* object = engine::FindObjectByPath(_world, c.path);
            if (!object) return {false, expected, "no such object"};
            engine::Vec3 p = object->transform().position();
            // Each axis is compared by itself and z is ignored, so the allowed area is a square.
            // For (1, 2) with tolerance 0.1, an object at (1.08, 1.93) passes although it is about
            // 0.106 away.
            bool near = std::abs(p.x - c.x) <= c.tolerance && std::abs(p.y - c.y) <= c.tolerance;
            return {near, expected, "it at " + WalkPoint({p.x, p.y})};
        }
        case Kind::Log:
            // The capture starts with the player and not with this step, so a line logged before
            // the step can satisfy it.
            return {_log.Contains(c.text), "a log line containing \"" + c.text + "\"", "none"};
    }
    return {false, "a known condition", "another"};
}

}  // namespace app
