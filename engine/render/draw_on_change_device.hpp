// Stands between the scene renderer and a window's device: it records a frame's draws and passes
// them on only when they differ from the frame the window shows already, so a still screen costs
// no drawing and no present. A draw is the same when its texture (identity and pixel version), blend
// mode, vertices, indices and clip are the same; a clear, when its colour is.
//
//   DrawOnChangeDevice shown(window.device());
//   renderer.SetDevice(&shown);
//   world.Step(dt);
//   if (shown.FinishFrame()) window.Present(); else window.WaitForFrame();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/render_device.hpp"

namespace engine {

class DrawOnChangeDevice : public RenderDevice {
public:
    // `target` must outlive this device.
    explicit DrawOnChangeDevice(RenderDevice& target) : _target(target) {}

    int outputWidth() const override { return _target.outputWidth(); }
    int outputHeight() const override { return _target.outputHeight(); }
    int maxTextureSize() const override { return _target.maxTextureSize(); }

    void Clear(Color color) override;
    void DrawTriangles(const std::shared_ptr<Texture>& texture, BlendMode blend, const RenderVertex* vertices,
                       int vertexCount, const int* indices, int indexCount) override;
    void SetClipRect(std::optional<ClipRect> rect) override;
    // Recorded in its place among the draws (passes on textures that are gone).
    void EndFrame() override;
    // The frame is complete: compares it with the last one passed on and draws it on the target only
    // when it differs. True when it did (the window then presents it).
    bool FinishFrame();
    // The frame is complete but not fit to show (pictures still on their way): the window keeps the
    // frame it shows, and the textures this frame draws are copied to the target meanwhile (for at
    // most UPLOAD_BUDGET_MS per frame), so the frame that is shown at last has few copies left to
    // make. False, as for an unchanged frame.
    bool HoldFrame();
    static constexpr double UPLOAD_BUDGET_MS = 8;
    void Upload(const std::shared_ptr<Texture>& texture) override { _target.Upload(texture); }
    // The frame on the target, drawn again first when the target no longer holds it.
    std::shared_ptr<Texture> ReadPixels(std::string& error) override;

    // Whether the last FinishFrame drew a new frame on the target (then it wants presenting).
    bool frameChanged() const { return _changed; }
    // The next frame goes to the target whatever it holds (the window lost its pixels: exposed,
    // resized, device reset).
    void Invalidate() { _invalid = true; }
    // Frames passed on and frames held back since this device was made.
    std::uint64_t framesDrawn() const { return _framesDrawn; }
    std::uint64_t framesSkipped() const { return _framesSkipped; }
    std::uint64_t framesHeld() const { return _framesHeld; }

private:
    enum class Kind : std::uint8_t { Clear, Triangles, Clip, End };
    struct Command {
        Kind kind = Kind::Clear;
        BlendMode blend = BlendMode::Alpha;
        Color color;
        std::shared_ptr<Texture> texture;
        std::uint64_t textureId = 0;
        unsigned textureVersion = 0;
        size_t firstVertex = 0, vertexCount = 0;
        size_t firstIndex = 0, indexCount = 0;
        std::optional<ClipRect> clip;
    };
    struct Frame {
        int width = 0, height = 0;
        std::vector<Command> commands;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        void Reset(int w, int h);
        bool SameAs(const Frame& other) const;
    };

    Frame& Recording();
    void Replay(const Frame& frame, size_t from);

    RenderDevice& _target;
    Frame _current;
    Frame _shown;  // the last frame passed on (or drawn again for a read)
    bool _recording = false;
    size_t _replayed = 0;  // commands of the frame being recorded that a read mid-frame drew already
    bool _targetHoldsShown = false;
    bool _hasShown = false;
    bool _invalid = true;
    bool _changed = false;
    std::uint64_t _framesDrawn = 0;
    std::uint64_t _framesSkipped = 0;
    std::uint64_t _framesHeld = 0;
};

}  // namespace engine
