/*
 * Buffers each frame's clears, clip changes, end markers and triangles, and forwards them to a
 * wrapped target device only when the frame differs from the last one shown. The first call of a
 * frame resets the recording, and later calls append to it. FinishFrame compares and either
 * replays or skips; HoldFrame drops the recording after uploading some of its textures. ReadPixels
 * may replay early, so a count of commands already sent is shared with FinishFrame to keep them
 * from being drawn twice.
 */
#include "engine/render/draw_on_change_device.hpp"

#include <chrono>
#include <cstring>

namespace engine {

namespace {

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Compares raw bytes, so 0.0 and -0.0 differ, which costs a redraw at worst. The zero count is
// tested first because an empty vector's data() may be null, which memcmp must not be given.
template <typename T>
bool SameSpan(const std::vector<T>& a, size_t firstA, const std::vector<T>& b, size_t firstB, size_t count) {
    return count == 0 || std::memcmp(a.data() + firstA, b.data() + firstB, count * sizeof(T)) == 0;
}

}  // namespace

// clear() keeps the vectors' capacity, so later frames reuse the storage, and it drops the texture
// references held by the old commands.
void DrawOnChangeDevice::Frame::Reset(int w, int h) {
    width = w;
    height = h;
    commands.clear();
    vertices.clear();
    indices.clear();
}

bool DrawOnChangeDevice::Frame::SameAs(const Frame& other) const {
    if (width != other.width || height != other.height || commands.size() != other.commands.size()) return false;
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& a = commands[i];
        const Command& b = other.commands[i];
        if (a.kind != b.kind) return false;
        switch (a.kind) {
            case Kind::Clear:
                if (!SameColor(a.color, b.color)) return false;
                break;
            case Kind::Clip:
                if (a.clip != b.clip) return false;
                break;
            case Kind::End: break;
            case Kind::Triangles:
                // Counts are compared before the spans, so the reads from the other frame stay
                // within its buffers. Textures match by id and by the version noted when the draw
                // was recorded, not by their pixels.
                if (a.textureId != b.textureId || a.textureVersion != b.textureVersion || a.blend != b.blend ||
                    a.vertexCount != b.vertexCount || a.indexCount != b.indexCount ||
                    !SameSpan(vertices, a.firstVertex, other.vertices, b.firstVertex, a.vertexCount) ||
                    !SameSpan(indices, a.firstIndex, other.indices, b.firstIndex, a.indexCount))
                    return false;
                break;
        }
    }
    return true;
}

DrawOnChangeDevice::Frame& DrawOnChangeDevice::Recording() {
    // The output size is taken once, at the frame's first call; a resize after that is seen by the
    // next recording.
    if (!_recording) {
        _recording = true;
        _replayed = 0;
        _current.Reset(_target.outputWidth(), _target.outputHeight());
    }
    return _current;
}

void DrawOnChangeDevice::Clear(Color color) {
    Command c;
    c.kind = Kind::Clear;
    c.color = color;
    Recording().commands.push_back(std::move(c));
}

void DrawOnChangeDevice::DrawTriangles(const std::shared_ptr<Texture>& texture, BlendMode blend,
                                       const RenderVertex* vertices, int vertexCount, const int* indices,
                                       int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0 || !vertices || !indices) return;
    Frame& frame = Recording();
    Command c;
    c.kind = Kind::Triangles;
    c.blend = blend;
    c.texture = texture;
    c.textureId = texture ? texture->id() : 0;
    c.textureVersion = texture ? texture->version() : 0;
    // Offsets are taken before the data is appended, and indices stay relative to their own draw.
    // After a quad of 4 vertices and 6 indices, the next draw gets firstVertex 4 and firstIndex 6,
    // while its indices still count from 0.
    c.firstVertex = frame.vertices.size();
    c.vertexCount = static_cast<size_t>(vertexCount);
    c.firstIndex = frame.indices.size();
    c.indexCount = static_cast<size_t>(indexCount);
    frame.vertices.insert(frame.vertices.end(), vertices, vertices + vertexCount);
    frame.indices.insert(frame.indices.end(), indices, indices + indexCount);
    frame.commands.push_back(std::move(c));
    ++_drawCalls;
}

void DrawOnChangeDevice::SetClipRect(std::optional<ClipRect> rect) {
    Command c;
    c.kind = Kind::Clip;
    c.clip = rect;
    Recording().commands.push_back(std::move(c));
}

void DrawOnChangeDevice::Replay(const Frame& frame, size_t from) {
    for (size_t i = from; i < frame.commands.size(); ++i) {
        const Command& c = frame.commands[i];
        switch (c.kind) {
            case Kind::Clear: _target.Clear(c.color); break;
            case Kind::Clip: _target.SetClipRect(c.clip); break;
            case Kind::End: _target.EndFrame(); break;
            case Kind::Triangles:
                _target.DrawTriangles(c.texture, c.blend, frame.vertices.data() + c.firstVertex,
                                      static_cast<int>(c.vertexCount), frame.indices.data() + c.firstIndex,
                                      static_cast<int>(c.indexCount));
                break;
        }
    }
}

void DrawOnChangeDevice::EndFrame() {
    Command c;
    c.kind = Kind::End;
    Recording().commands.push_back(std::move(c));
}

bool DrawOnChangeDevice::FinishFrame() {
    // Without this, a frame with no calls would be compared using the stale commands left in
    // _current.
    Recording();  // a frame without draws is a frame too (an empty one)
    _recording = false;
    _changed = _invalid || !_hasShown || !_current.SameAs(_shown);
    if (_changed) {
        // Continues after whatever ReadPixels already sent: with 3 of 8 commands replayed, only
        // the last 5 go out.
        Replay(_current, _replayed);
        // The next frame starts unclipped, as a device's own frames do.
        _target.SetClipRect(std::nullopt);
        std::swap(_current, _shown);
        _hasShown = true;
        _invalid = false;
        _targetHoldsShown = true;
        ++_framesDrawn;
    } else {
        // Presenting leaves the target's pixels undefined until the next draw.
        _targetHoldsShown = !_current.commands.empty() && _replayed == _current.commands.size();
        ++_framesSkipped;
    }
    _replayed = 0;
    return _changed;
}

bool DrawOnChangeDevice::HoldFrame() {
    // Starts an empty recording if nothing was drawn, so textures of an older frame are not
    // uploaded. _shown is untouched, so the next FinishFrame still compares with the last frame
    // shown.
    Recording();
    _recording = false;
    const auto start = std::chrono::steady_clock::now();
    for (const Command& c : _current.commands) {
        if (c.kind != Kind::Triangles || !c.texture) continue;
        _target.Upload(c.texture);  // a texture the target holds already costs a look-up
        // Checked after each upload, so the first texture goes through even if it alone exceeds
        // the budget.
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() > UPLOAD_BUDGET_MS)
            break;
    }
    // A read mid-frame put part of this frame on the target: it no longer holds the shown one.
    if (_replayed > 0) _targetHoldsShown = false;
    _replayed = 0;
    _changed = false;
    ++_framesHeld;
    return false;
}

std::shared_ptr<Texture> DrawOnChangeDevice::ReadPixels(std::string& error) {
    if (_recording) {
        // Mid-frame: what has been drawn so far.
        Replay(_current, _replayed);
        _replayed = _current.commands.size();
    } else if (_hasShown && !_targetHoldsShown) {
        // The target no longer holds the shown frame, so it is redrawn in full from its recording
        // before reading.
        Replay(_shown, 0);
        _target.SetClipRect(std::nullopt);
        _targetHoldsShown = true;
    }
    return _target.ReadPixels(error);
}

}  // namespace engine
