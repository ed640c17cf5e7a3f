// Reading recipes (every mistake named, nothing half-read), the WAV format, and generation that
// replaces clips whole or not at all.
#include <gtest/gtest.h>

#include "tools/sound_synth/effect_renderer.hpp"
#include "tools/sound_synth/json_reader.hpp"
#include "tools/sound_synth/music_renderer.hpp"
#include "tools/sound_synth/recipe_book.hpp"
#include "tools/sound_synth/sound_generator.hpp"
#include "tools/sound_synth/wav_file.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

using namespace sound_synth;
using nlohmann::json;

namespace {

// Wraps sounds, an object keyed by sound name, in a book with a single group. json::array is
// spelled out because nlohmann's braces are ambiguous: a list of pairs that start with strings
// turns into an object.
json BookWith(const json& sounds) {
    return json{{"groups", json::array({json{{"group", "Test"}, {"usedBy", "tests"}, {"sounds", sounds}}})}};
}

// A valid effect as it stands, so a test that changes one field knows that field caused the error.
json Beep() { return json::parse(R"({ "duration": 0.2, "layers": [ { "type": "tone", "freq": 440 } ] })"); }

// A valid theme of two bars. Chords and melody each have one entry per bar, and the beats after
// the colons fill a bar of four: "E5:2 G5:2" is 2 + 2.
json SmallTheme() {
    return json::parse(R"({ "music": {
        "bpm": 120, "chords": ["C", "G7"], "melody": ["E5:2 G5:2", "F5:4"],
        "parts": [ { "role": "pad", "instrument": "pad" }, { "role": "melody", "instrument": "marimba" } ] } })");
}

// Gives the parser's message, or "(accepted)" when the book parses. That text matches none of the
// expected messages, so a mistake that slips through fails with a readable reason. Exceptions of
// other types are not caught and fail the test by themselves.
std::string ErrorOf(const json& book) {
    try {
        ParseRecipeBook(book, "sounds.json");
    } catch (const RecipeError& e) {
        return e.what();
    }
    return "(accepted)";
}

// Starts from an empty folder even if an earlier run left files behind. Each test needs its own
// name, since a second call with the same one wipes the first one's files.
std::filesystem::path TempDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

TEST(SoundRecipesTest, MistakesAreRejectedWithTheirPlace) {
    struct Case {
        const char* what;
        json sounds;
        const char* expected;
    };
    // Assigning through the key replaces a field that is there, such as "freq", and adds one that
    // is not, such as "frq" or "at". One helper therefore serves both wrong values and unknown
    // fields.
    auto beepWith = [](const char* key, json value) {
        json b = Beep();
        b["layers"][0][key] = std::move(value);
        return json{{"Beep", b}};
    };
    // The same for a theme: one entry of its "music" object is replaced and the rest stays valid.
    auto themeWith = [](const char* key, json value) {
        json t = SmallTheme();
        t["music"][key] = std::move(value);
        return json{{"Theme", t}};
    };
    // Each case breaks one thing and expects a piece of the message that names it. Layers are
    // counted from 0 but bars from 1, so the second chord, "Hm7", is reported as bar 2. In
    // "Gmaj13" the G is a good root, so only "maj13" is named. "E5:2 G5:1" fills 3 beats of 4.
    const Case cases[] = {
        {"misspelt key", beepWith("frq", 440), "sound 'Beep', layers[0]: 'frq' is not a known field"},
        {"frequency out of range", beepWith("freq", 30000), "'freq' must be a number from 10 to 20000"},
        {"unknown layer", beepWith("type", "laser"), "'type' must be one of tone, noise"},
        {"unknown wave", beepWith("wave", "pulse"), "'wave' must be one of sine"},
        {"no layers", json{{"Beep", json{{"duration", 0.2}, {"layers", json::array()}}}}, "'layers' must hold at least one layer"},
        {"missing duration", json{{"Beep", json{{"layers", Beep()["layers"]}}}}, "'duration' is missing"},
        {"layer after the end", beepWith("at", 0.5), "'at' lies beyond the clip's duration"},
        {"struck object without decay", json{{"Knock", json::parse(R"({"duration": 0.2, "layers": [{"type": "modal", "material": "wood", "freq": 300}]})")}}, "'decay' is missing"},
        {"notes without notes", json{{"Arp", json::parse(R"({"duration": 0.5, "layers": [{"type": "notes", "notes": [], "voice": {"type": "tone", "freq": 440}}]})")}}, "'notes' must list at least one note"},
        {"bad file name", json{{"Bad name", Beep()}}, "a name may use only letters"},
        {"unknown chord", themeWith("chords", json{"C", "Hm7"}), "bar 2: chord \"Hm7\" must start with a note letter"},
        {"unknown chord quality", themeWith("chords", json{"C", "Gmaj13"}), "unknown quality \"maj13\""},
        {"bar not filled", themeWith("melody", json{"E5:2 G5:1", "F5:4"}), "bar 1: the melody fills 3"},
        {"bad note", themeWith("melody", json{"E5:2 X5:2", "F5:4"}), "\"X5\" is not a note name"},
        {"melody and chords differ", themeWith("melody", json{"E5:4"}), "'melody' must have one entry per bar"},
    };
    for (const auto& c : cases) {
        std::string error = ErrorOf(BookWith(c.sounds));
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
        // rfind from position 0 can match only at the very start, so this checks that the message
        // begins with the file's name.
        EXPECT_EQ(error.rfind("sounds.json", 0), 0u) << c.what << ": " << error;
    }
    // A name given twice, in two groups.
    json twice = BookWith(json{{"Beep", Beep()}});
    // A json object holds a key only once, so the repeated name has to come from a second group.
    twice["groups"].push_back(json{{"group", "Other"}, {"usedBy", "tests"}, {"sounds", json{{"Beep", Beep()}}}});
    EXPECT_NE(ErrorOf(twice).find("'Beep': the name is used twice"), std::string::npos);
    // And a file that is not JSON at all.
    auto dir = TempDir("roomlock_sound_recipes_bad");
    { std::ofstream((dir / "sounds.json").string()) << "{ \"groups\": [ "; }
    // The temporary stream closed at the end of its statement, so the text is on disk by now. The
    // JSON library's own parse error must reach the caller as a RecipeError.
    EXPECT_THROW(LoadRecipeBook((dir / "sounds.json").string()), RecipeError);
}

TEST(SoundRecipesTest, FailedGenerationKeepsTheClipsItHad) {
    RecipeBook book = ParseRecipeBook(BookWith(json{{"Beep", Beep()}}), "sounds.json");
    auto dir = TempDir("roomlock_sound_generate");
    // The last field lists the sounds to make; left empty, it still gives the Beep clip that is
    // read next.
    GenerateSounds(book, {dir.string(), 1, {}});
    auto before = ReadFileBytes(ClipPath(dir.string(), "Beep"));

    // An unknown name stops the run before anything is written.
    EXPECT_THROW(GenerateSounds(book, {dir.string(), 1, {"Beep", "Boop"}}), std::runtime_error);
    EXPECT_TRUE(ReadFileBytes(ClipPath(dir.string(), "Beep")) == before);

    // A clip that cannot be written leaves neither a partial file nor a temporary one.
    std::filesystem::create_directories(dir / "Blocked.wav");  // a folder where the file should go
    // A file cannot take the place of a folder, so the write has to throw. The check below then
    // looks for the .part name beside the target.
    EXPECT_THROW(WriteFileAtomically((dir / "Blocked.wav").string(), before), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(dir / "Blocked.wav.part"));
}

TEST(SoundRecipesTest, WavFilesRoundTripAndClampOverloads) {
    Audio audio;
    audio.channels = 2;
    audio.samples = {0.0f, 0.5f, -0.25f, 1.5f, -2.0f, 0.999f};
    auto bytes = EncodeWav(audio);
    // A 44-byte header, then three stereo frames: 6 samples of 2 bytes each are 12 bytes.
    ASSERT_EQ(bytes.size(), 44u + 12u);
    Audio back = DecodeWav(bytes);
    EXPECT_EQ(back.sampleRate, 44100);
    EXPECT_EQ(back.channels, 2);
    ASSERT_EQ(back.samples.size(), 6u);
    // 1.5 and -2.0 come back as 1.0 and -1.0. Without the clamp, 1.5 wrapped into 16 bits would
    // read back as about -0.5, a loud crack. The others may be off by one 16-bit step from
    // rounding.
    const float expected[] = {0.0f, 0.5f, -0.25f, 1.0f, -1.0f, 0.999f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(back.samples[i], expected[i], 1.0 / 32767) << i;

    // Byte 20 is the low byte of the header's format tag, where PCM is 1.
    bytes[20] = 3;  // not PCM
    EXPECT_THROW(DecodeWav(bytes), std::runtime_error);
    // The data stops right after the RIFF mark; the decoder must throw and not read past the end.
    EXPECT_THROW(DecodeWav({'R', 'I', 'F', 'F'}), std::runtime_error);
}

TEST(SoundRecipesTest, NotesRingingPastTheLoopComeBackAtItsStart) {
    // The last melody note rings on after the loop's end: its tail must be heard at the start, so
    // the join is continuous. A theme whose first bar is silent shows the tail there alone.
    json theme = SmallTheme();
    theme["music"]["chords"] = json{"C", "C"};
    // At 120 bpm a beat lasts 0.5 s, so the only note starts 3 beats into the second bar, at 2 +
    // 1.5 = 3.5 s, and its written length ends with the loop at 4 s. Whatever rings longer has to
    // wrap.
    theme["music"]["melody"] = json{"", "r:3 C5:1"};
    // With no other part and no reverb, the bell's own ring is the only thing that can sound at
    // the start.
    theme["music"]["parts"] = json::parse(R"([ { "role": "melody", "instrument": "bell", "reverb": 0 } ])");
    RecipeBook book = ParseRecipeBook(BookWith(json{{"Theme", theme}}), "sounds.json");
    Audio music = RenderSound(book.sounds[0], 44100);
    // Eight beats of 0.5 s: the clip must not grow to hold the tail, or the loop would come round
    // late.
    ASSERT_EQ(music.frames(), static_cast<std::size_t>(4 * 44100));  // two bars at 120 bpm
    double start = 0, middle = 0;
    // Samples are interleaved, so 2 * f is the left channel. The first 0.1 s is compared with the
    // 0.1 s that begins one second in.
    for (std::size_t f = 0; f < 4410; ++f) start = std::max(start, std::abs(static_cast<double>(music.samples[2 * f])));
    for (std::size_t f = 44100; f < 44100 + 4410; ++f) middle = std::max(middle, std::abs(static_cast<double>(music.samples[2 * f])));
    EXPECT_GT(start, 0.05) << "the bell's tail did not wrap round";
    EXPECT_LT(middle, start) << "the tail decays through the first bar";
    // The last left sample against the first: the step heard each time the loop repeats.
    EXPECT_LE(std::abs(music.samples[2 * (music.frames() - 1)] - music.samples[0]), 0.05);
}
