// Named values that change how one renderer draws, set by name like shader properties:
//   "_MaskTex"          texture: the sprite shows only where this texture is opaque
//   "_WhitePercentage"  float 0..1: blends the sprite towards white
//   "_EffectTime"       float 0..1: phase of a wave that sways the sprite sideways
//   "_WaveAmplitude"    float: sway in fractions of the sprite's width (default 0.03)
//   "_WaveCount"        float: waves over the sprite's height (default 1)
// Unknown names are kept and ignored by the renderer.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/texture.hpp"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    // `fallback` when not set.
    float GetFloat(const std::string& name, float fallback = 0) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& name) const { return _floats.count(name) != 0; }

    // A null texture removes the property.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        if (texture) _textures[name] = std::move(texture);
        else _textures.erase(name);
    }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const {
        auto it = _textures.find(name);
        return it == _textures.end() ? nullptr : it->second;
    }
    bool HasTexture(const std::string& name) const { return _textures.count(name) != 0; }

    bool isEmpty() const { return _floats.empty() && _textures.empty(); }
    void Clear() {
        _floats.clear();
        _textures.clear();
    }

private:
    std::map<std::string, float> _floats;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
