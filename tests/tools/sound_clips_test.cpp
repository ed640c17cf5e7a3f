// The clips the build made from assets/sounds/sounds.json: one for every sound the game plays,
// within their limits, music that loops without a seam, and the same bytes every time.
#include <gtest/gtest.h>

#include "tools/sound_synth/filters.hpp"
#include "tools/sound_synth/recipe_book.hpp"
#include "tools/sound_synth/sound_generator.hpp"
#include "tools/sound_synth/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace sound_synth;

namespace {

// Every name the game's code and rooms ask the sound manager for.
const std::vector<std::string> GAME_SOUNDS = {
    // interface, gates and the two themes
    "UIButtonClick", "UISliding", "UINotification", "UIMainTheme", "UIGameTheme",
    // solved rooms and answers to moves
    "OpenDoors", "Success", "Error", "Complete", "Puzzle", "Unlock",
    // panels and tile pictures
    "Toggle", "ShowHide", "Show", "Hide", "Zoom", "Switch", "Flip", "Wind", "WindShort",
    // keypad
    "KeyboardButton", "KeyboardRemove", "KeyboardSuccess", "KeyboardError", "KeyboardShow", "KeyboardHide",
    // inventory
    "Pickup",
    // hidden-object search
    "HogPickup", "HogMiss", "HogHint", "HogSuccess", "HogHeart", "HogContinue",
    // movement-driven, looping and ticking
    "Drag", "Cloth", "Hum", "Gate", "Mechanism", "Electricity", "Tune", "Rotate", "Tick", "Gears", "StopRotation",
    // room props and puzzles
    "Tap", "Click", "ClickDown", "ClickUp", "Clicks", "Select", "Digit", "Down", "Touch", "TouchDown", "TouchUp",
    "Button", "Pick", "Place", "test", "Drop", "Move", "Combine", "Hit", "HitWood", "HitMetal", "HitChain", "Chain",
    "Creak", "CreakDoor", "Latch", "Lever", "TurnLever", "PlaceKey", "Open", "OpenDrawer", "Table", "Paper",
    "PaperPlace", "PickLetter", "Stone", "StoneButton", "PushCell", "PushRock", "Rock", "Floor", "Step", "Breathing",
    "Ball", "Bell", "Bottle", "Water", "WaterOut", "Cauldron", "Fireup", "Zap", "Snap", "Shot", "Load", "Break",
    "BreakBox", "Bridge", "Tree", "Trap", "Shield", "Snake", "Sonar", "Fly", "Activate",
};

const RecipeBook& Book() {
    static const RecipeBook book = LoadRecipeBook(ROOMLOCK_SOUND_RECIPES);
    return book;
}

Audio LoadClip(const std::string& name) { return DecodeWav(ReadFileBytes(ClipPath(ROOMLOCK_SOUNDS_DIR, name))); }

double Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, static_cast<double>(std::abs(s[i])));
    return p;
}

double Db(double v) { return 20.0 * std::log10(std::max(v, 1e-9)); }

// Level in twelve bands from 100 Hz to 9 kHz in each third of the clip, relative to the loudest, and
// the length: enough to tell a key beep from a buzz or a chime, a rising sweep from a falling one,
// and a copy-pasted recipe from its original.
struct Fingerprint {
    std::vector<double> levelsDb;
    double seconds = 0;
};

Fingerprint FingerprintOf(const Audio& audio) {
    constexpr int BANDS = 12, PARTS = 3;
    Fingerprint f;
    f.seconds = audio.seconds();
    f.levelsDb.assign(BANDS * PARTS, 0.0);
    for (int b = 0; b < BANDS; ++b) {
        double centre = 100.0 * std::pow(90.0, b / (BANDS - 1.0));
        Biquad band(FilterType::Bandpass, centre, 2.0, audio.sampleRate);
        for (std::size_t i = 0; i < audio.samples.size(); ++i) {
            double y = band.Process(audio.samples[i]);
            f.levelsDb[static_cast<std::size_t>(b * PARTS) + i * PARTS / audio.samples.size()] += y * y;
        }
    }
    for (double& d : f.levelsDb) d = 10.0 * std::log10(d + 1e-12);
    double top = *std::max_element(f.levelsDb.begin(), f.levelsDb.end());
    for (double& d : f.levelsDb) d = std::max(d - top, -60.0);
    return f;
}

// RMS difference of the levels in dB, plus 10 dB per doubling of length.
double Distance(const Fingerprint& a, const Fingerprint& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.levelsDb.size(); ++i) sum += (a.levelsDb[i] - b.levelsDb[i]) * (a.levelsDb[i] - b.levelsDb[i]);
    return std::sqrt(sum / static_cast<double>(a.levelsDb.size())) + 10.0 * std::abs(std::log2(a.seconds / b.seconds));
}

}  // namespace

TEST(SoundClipsTest, EverySoundTheGamePlaysHasARecipeAndAClip) {
    std::set<std::string> unique(GAME_SOUNDS.begin(), GAME_SOUNDS.end());
    ASSERT_EQ(unique.size(), GAME_SOUNDS.size()) << "a name is listed twice above";
    for (const auto& name : GAME_SOUNDS) {
        const SoundRecipe* recipe = Book().Find(name);
        ASSERT_NE(recipe, nullptr) << name << " has no recipe";
        EXPECT_NO_THROW(LoadClip(name)) << name << " has no clip";
    }
    EXPECT_TRUE(Book().Find("UIMainTheme")->isMusic);
    EXPECT_TRUE(Book().Find("UIGameTheme")->isMusic);
}

TEST(SoundClipsTest, EffectsAreShortMonoUnclippedAndQuietAtBothEnds) {
    for (const auto& recipe : Book().sounds) {
        if (recipe.isMusic) continue;
        SCOPED_TRACE(recipe.name);
        Audio clip = LoadClip(recipe.name);
        EXPECT_EQ(clip.sampleRate, 44100);
        EXPECT_EQ(clip.channels, 1);
        EXPECT_EQ(clip.frames(), static_cast<std::size_t>(std::lround(recipe.effect.duration * 44100)));
        EXPECT_GE(clip.seconds(), 0.05);
        EXPECT_LE(clip.seconds(), 2.0);
        const double peak = Db(Peak(clip.samples, 0, clip.samples.size()));
        EXPECT_LE(peak, -1.0) << "too close to clipping";
        EXPECT_GE(peak, -12.0) << "too quiet";
        const std::size_t ms = 44;
        EXPECT_LE(Peak(clip.samples, 0, ms), 0.01) << "the first millisecond clicks";
        EXPECT_LE(Peak(clip.samples, clip.samples.size() - ms, clip.samples.size()), 0.01) << "the last millisecond clicks";
    }
}

TEST(SoundClipsTest, MusicThemesLastAMinuteAndLoopWithoutASeam) {
    for (const char* name : {"UIMainTheme", "UIGameTheme"}) {
        SCOPED_TRACE(name);
        Audio music = LoadClip(name);
        ASSERT_EQ(music.channels, 2);
        EXPECT_GE(music.seconds(), 60.0);
        EXPECT_LE(Db(Peak(music.samples, 0, music.samples.size())), -1.0);
        const std::size_t frames = music.frames();
        for (std::size_t c = 0; c < 2; ++c) {
            auto at = [&](std::size_t f) { return static_cast<double>(music.samples[f * 2 + c]); };
            // The step from the last sample to the first is no bigger than the steps around it.
            double steps = 0;
            for (std::size_t f = 0; f < 441; ++f) {
                steps = std::max({steps, std::abs(at(f + 1) - at(f)), std::abs(at(frames - 1 - f) - at(frames - 2 - f))});
            }
            EXPECT_LE(std::abs(at(frames - 1) - at(0)), 1.5 * steps + 1e-4);
            // And the music plays through the seam: no fade out and in.
            double head = 0, tail = 0;
            for (std::size_t f = 0; f < 4410; ++f) {
                head += at(f) * at(f);
                tail += at(frames - 1 - f) * at(frames - 1 - f);
            }
            EXPECT_GT(Db(std::sqrt(head / 4410)), -40.0);
            EXPECT_GT(Db(std::sqrt(tail / 4410)), -40.0);
        }
    }
}

TEST(SoundClipsTest, RenderingAgainGivesTheBuildsBytes) {
    // Every effect and one theme rendered here, in another process than the build's, match the files
    // byte for byte; and rendering twice in one process changes nothing either.
    for (const auto& recipe : Book().sounds) {
        if (recipe.isMusic && recipe.name != "UIGameTheme") continue;
        SCOPED_TRACE(recipe.name);
        auto bytes = EncodeWav(RenderSound(recipe, Book().sampleRate));
        EXPECT_TRUE(bytes == ReadFileBytes(ClipPath(ROOMLOCK_SOUNDS_DIR, recipe.name)));
    }
    const SoundRecipe& noisy = *Book().Find("Creak");
    EXPECT_TRUE(EncodeWav(RenderSound(noisy, 44100)) == EncodeWav(RenderSound(noisy, 44100)));
}

TEST(SoundClipsTest, SoundsHeardTogetherAreClearlyDifferent) {
    std::map<std::string, Fingerprint> prints;
    for (const auto& recipe : Book().sounds) {
        if (!recipe.isMusic) prints[recipe.name] = FingerprintOf(LoadClip(recipe.name));
    }
    // Sounds that answer each other within one puzzle or one key press.
    const std::vector<std::vector<std::string>> together = {
        {"KeyboardButton", "KeyboardRemove", "KeyboardSuccess", "KeyboardError"},
        {"KeyboardShow", "KeyboardHide"},
        {"Success", "Error", "Complete", "OpenDoors", "Unlock", "Toggle"},
        {"ClickDown", "ClickUp"},
        {"TouchDown", "TouchUp", "Touch"},
        {"Show", "Hide", "Zoom"},
        {"Tap", "Click", "Select", "Flip", "Switch", "Rotate"},
        {"Pick", "Drop", "Place"},
        {"HogPickup", "HogMiss", "HogHint", "HogSuccess"},
        {"HogHeart", "HogContinue"},
        {"Creak", "CreakDoor", "HitWood"},
        {"Water", "WaterOut", "Bottle", "Cauldron"},
    };
    for (const auto& group : together) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                EXPECT_GT(Distance(prints.at(group[i]), prints.at(group[j])), 4.0) << group[i] << " and " << group[j] << " sound alike";
            }
        }
    }
    // And no two clips of the whole set are near copies.
    for (auto a = prints.begin(); a != prints.end(); ++a) {
        for (auto b = std::next(a); b != prints.end(); ++b) {
            EXPECT_GT(Distance(a->second, b->second), 3.5) << a->first << " and " << b->first << " are near copies";
        }
    }
}
