// Renders the sounds of a recipe book into WAV files, several at a time.
#pragma once

#include "tools/sound_synth/recipe_book.hpp"

#include <string>
#include <vector>

namespace sound_synth {

struct GenerateOptions {
    std::string outputDir;
    int jobs = 0;                    // threads; 0: one per core
    std::vector<std::string> only;   // names to make; empty: all
};

// Writes outputDir/NAME.wav for each sound (creating the folder), and NAME.ogg beside it for music. Each file is replaced whole or not
// at all. Throws std::runtime_error (unknown name in `only`, write failure) after every thread
// has stopped.
void GenerateSounds(const RecipeBook& book, const GenerateOptions& options);

std::string ClipPath(const std::string& dir, const std::string& name);
// Music themes are also written as outputDir/NAME.ogg, the file the game streams.
std::string StreamedClipPath(const std::string& dir, const std::string& name);

}  // namespace sound_synth
