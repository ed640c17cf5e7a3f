// The file of every sound the game plays: groups of named recipes (effects or music themes).
#pragma once

#include "tools/sound_synth/effect_recipe.hpp"
#include "tools/sound_synth/music_recipe.hpp"
#include "tools/sound_synth/wav_file.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace sound_synth {

struct SoundRecipe {
    std::string name;
    std::string group;
    std::uint64_t seed = 0;  // from the name, so adding a sound never changes another
    bool isMusic = false;
    EffectRecipe effect;
    MusicRecipe music;
};

struct SoundGroup {
    std::string name;
    std::string usedBy;  // which features of the game play these
};

struct RecipeBook {
    int sampleRate = 44100;
    std::vector<SoundGroup> groups;
    std::vector<SoundRecipe> sounds;  // group by group, by name within a group

    const SoundRecipe* Find(const std::string& name) const;
};

// Checks everything (names, fields, ranges, chords, notes) before anything is rendered.
// Throws RecipeError whose message starts with `source`.
RecipeBook ParseRecipeBook(const nlohmann::json& json, const std::string& source);
RecipeBook LoadRecipeBook(const std::string& path);

Audio RenderSound(const SoundRecipe& recipe, int sampleRate);

}  // namespace sound_synth
