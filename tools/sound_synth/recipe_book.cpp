/*
 * Turns a JSON document into one flat list of sounds, each tagged with its group, and later hands
 * each sound to the music or effect renderer. Loading only opens and parses the file, then passes
 * the JSON on with the path as the prefix for error messages. An error anywhere throws, so a
 * caller never gets a partly filled book.
 */
#include "tools/sound_synth/recipe_book.hpp"

#include "tools/sound_synth/effect_renderer.hpp"
#include "tools/sound_synth/json_reader.hpp"
#include "tools/sound_synth/music_renderer.hpp"
#include "tools/sound_synth/noise_source.hpp"

#include <fstream>
#include <set>

namespace sound_synth {

namespace {

// Explicit ASCII ranges keep the result independent of the locale. Dots and slashes are refused,
// so a name cannot reach outside the output folder.
bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

// The pointer refers into the sounds vector, so adding or removing sounds can invalidate it. Null
// means there is no such name.
const SoundRecipe* RecipeBook::Find(const std::string& name) const {
    for (const auto& s : sounds) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

RecipeBook ParseRecipeBook(const nlohmann::json& json, const std::string& source) {
    JsonReader root(json, source);
    RecipeBook book;
    book.sampleRate = root.Integer("sampleRate", 44100, 8000, 192000);
    const auto& groups = root.RequiredArray("groups");
    // Declared outside the group loop, because clips of all groups share one set of file names.
    std::set<std::string> names;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        JsonReader group(groups[g], source + ", groups[" + std::to_string(g) + "]");
        SoundGroup info;
        info.name = group.RequiredString("group");
        info.usedBy = group.RequiredString("usedBy");
        const auto& sounds = group.Object("sounds");
        for (auto it = sounds.begin(); it != sounds.end(); ++it) {
            const std::string path = source + ": sound '" + it.key() + "'";
            if (!ValidName(it.key())) throw RecipeError(path + ": a name may use only letters, digits and '_' (it becomes a file name)");
            if (!names.insert(it.key()).second) throw RecipeError(path + ": the name is used twice");
            SoundRecipe recipe;
            recipe.name = it.key();
            recipe.group = info.name;
            // Depends on the name alone: moving a sound keeps its random details, renaming it
            // changes them.
            recipe.seed = HashName(recipe.name);
            // The presence of a "music" key decides the kind. Everything else, even a value that
            // is not an object, goes to the effect parser.
            if (it.value().is_object() && it.value().contains("music")) {
                JsonReader entry(it.value(), path);
                recipe.isMusic = true;
                recipe.music = ParseMusicRecipe(entry.Object("music"), path + ", music");
                entry.String("about", "");
                entry.Finish();
            } else {
                recipe.effect = ParseEffectRecipe(it.value(), path);
            }
            book.sounds.push_back(std::move(recipe));
        }
        group.Finish();
        book.groups.push_back(std::move(info));
    }
    root.Finish();
    return book;
}

RecipeBook LoadRecipeBook(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw RecipeError(path + ": cannot open the file");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        // Converts the library's exception, so callers see the same error type for bad syntax as
        // for bad content.
        throw RecipeError(path + ": not valid JSON: " + e.what());
    }
    return ParseRecipeBook(json, path);
}

// Only the member selected by isMusic was filled by the parser; the other holds defaults.
Audio RenderSound(const SoundRecipe& recipe, int sampleRate) {
    if (recipe.isMusic) return RenderMusic(recipe.music, sampleRate, recipe.seed);
    return RenderEffect(recipe.effect, sampleRate, recipe.seed);
}

}  // namespace sound_synth
