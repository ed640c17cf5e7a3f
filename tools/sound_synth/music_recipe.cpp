/*
 * Turns the JSON of a music theme into a MusicRecipe, and its chord and melody text into a Score
 * of events timed in beats. ParseMusicRecipe reads the fields with one JsonReader per JSON object
 * and ends by calling BuildScore as a trial run. BuildScore walks the bars, cuts each bar's text
 * into tokens with Tokens and SplitToken, and hands the names to ParseChord or ParseNoteName.
 * Problems are thrown as RecipeError, with a path that grows to name the part or bar.
 */
#include "tools/sound_synth/music_recipe.hpp"

#include "tools/sound_synth/json_reader.hpp"

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

namespace sound_synth {

namespace {

// Pitch class of "C", "F#", "Bb" at the front of `text`; `used` gets the characters read.
int ParsePitchClass(const std::string& text, std::size_t& used) {
    // Semitones above C, indexed from 'A', which is why the list starts at 9.
    static const int LETTERS[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return -1;
    int pc = LETTERS[text[0] - 'A'];
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pc += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Wraps accidentals that leave the octave: Cb gives -1 and becomes 11, B# gives 12 and becomes
    // 0.
    return (pc + 12) % 12;
}

// Intervals are semitones above the root; 14 is the ninth, an octave (12) plus 2.
const std::map<std::string, std::vector<int>>& ChordQualities() {
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},           {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},   {"m7", {0, 3, 7, 10}},      {"m9", {0, 3, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}}, {"9", {0, 4, 7, 10, 14}}, {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},      {"sus2", {0, 2, 7}},        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},  {"add9", {0, 4, 7, 14}},    {"madd9", {0, 3, 7, 14}},
        {"dim", {0, 3, 6}},        {"m7b5", {0, 3, 6, 10}},
    };
    return qualities;
}

std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string token; in >> token;) out.push_back(token);
    return out;
}

// "NAME:beats" or "NAME" (the rest of the bar, only when alone).
void SplitToken(const std::string& token, std::string& name, double& beats, double wholeBar, bool alone, const std::string& where) {
    // In a bar of 4 beats, "Am:2" gives "Am" and 2, and a lone "Am" gives "Am" and 4.
    auto colon = token.find(':');
    if (colon == std::string::npos) {
        if (!alone) throw RecipeError(where + ": \"" + token + "\" needs a length in beats (NAME:beats)");
        name = token;
        beats = wholeBar;
        return;
    }
    name = token.substr(0, colon);
    std::string number = token.substr(colon + 1);
    char* end = nullptr;
    beats = std::strtod(number.c_str(), &end);
    // The `*end` test catches trailing text, such as "2x" or a second colon. strtod also accepts
    // "nan" and "inf": the negated comparison refuses the first, the bar length the second.
    if (number.empty() || *end != '\0' || !(beats > 0) || beats > wholeBar) {
        throw RecipeError(where + ": \"" + token + "\" has a bad length in beats");
    }
}

// Fills in the pitches only; BuildScore sets the start and length. "F#m7/C#" gives root 6, bass 1
// and the intervals of "m7".
ChordSpan ParseChord(const std::string& symbol, const std::string& where) {
    ChordSpan chord;
    std::size_t used = 0;
    chord.root = ParsePitchClass(symbol, used);
    if (chord.root < 0) throw RecipeError(where + ": chord \"" + symbol + "\" must start with a note letter A-G");
    std::string rest = symbol.substr(used);
    chord.bass = chord.root;
    auto slash = rest.find('/');
    if (slash != std::string::npos) {
        std::string bassName = rest.substr(slash + 1);
        std::size_t bassUsed = 0;
        chord.bass = ParsePitchClass(bassName, bassUsed);
        // The bass must be a note name and nothing more: "C/Gm" fails because one character is
        // left over, "C/" because there is no letter.
        if (chord.bass < 0 || bassUsed != bassName.size()) throw RecipeError(where + ": chord \"" + symbol + "\" has a bad bass note");
        // The slash part has to go before the lookup, since the table holds bare qualities.
        rest = rest.substr(0, slash);
    }
    auto it = ChordQualities().find(rest);
    if (it == ChordQualities().end()) throw RecipeError(where + ": chord \"" + symbol + "\" has an unknown quality \"" + rest + "\"");
    chord.intervals = it->second;
    return chord;
}

PartRole ParseRole(const std::string& role) {
    if (role == "pad") return PartRole::Pad;
    if (role == "bass") return PartRole::Bass;
    if (role == "arpeggio") return PartRole::Arpeggio;
    if (role == "melody") return PartRole::Melody;
    // Reached only for "double", because the caller's Choice has already refused other names.
    return PartRole::Double;
}

}  // namespace

// Gives the MIDI number: A4 is 12 * 5 + 9 = 69, which MidiToFrequency maps to 440 Hz. Unlike a
// pitch class the result is not wrapped, so Cb4 is 59, the same key as B3.
int ParseNoteName(const std::string& text, const std::string& path) {
    static const int LETTERS[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const std::string bad = path + ": \"" + text + "\" is not a note name like A4, Bb3 or C#5";
    if (text.empty() || text[0] < 'A' || text[0] > 'G') throw RecipeError(bad);
    int semitone = LETTERS[text[0] - 'A'];
    std::size_t at = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitone += text[1] == '#' ? 1 : -1;
        at = 2;
    }
    // Exactly one octave digit may follow the name, so "C10" and "C-1" are refused. The cast is
    // needed because isdigit is undefined for negative char values.
    if (text.size() != at + 1 || !std::isdigit(static_cast<unsigned char>(text[at]))) throw RecipeError(bad);
    int octave = text[at] - '0';
    return 12 * (octave + 1) + semitone;
}

MusicRecipe ParseMusicRecipe(const nlohmann::json& json, const std::string& path) {
    JsonReader r(json, path);
    MusicRecipe m;
    m.bpm = r.RequiredNumber("bpm", 30, 240);
    m.beatsPerBar = r.Integer("beatsPerBar", 4, 2, 12);
    m.peakDb = r.Number("peakDb", -3, -30, -0.5);
    m.lowpass = r.Number("lowpass", 7000, 500, 20000);
    if (r.Has("reverb")) {
        JsonReader v(r.Object("reverb"), path + ", reverb");
        // The fallbacks are the values the MusicRecipe starts with, so a partly filled or absent
        // "reverb" keeps those defaults. "delay" below works the same way.
        m.reverbSize = v.Number("size", m.reverbSize, 0, 0.98);
        m.reverbDamp = v.Number("damp", m.reverbDamp, 0, 1);
        m.reverbMix = v.Number("mix", m.reverbMix, 0, 2);
        // Each nested reader tracks its own keys, so each needs its own Finish; the outer one only
        // sees that "reverb" was read.
        v.Finish();
    }
    if (r.Has("delay")) {
        JsonReader v(r.Object("delay"), path + ", delay");
        m.delayBeats = v.Number("beats", m.delayBeats, 0.125, 4);
        m.delayFeedback = v.Number("feedback", m.delayFeedback, 0, 0.9);
        v.Finish();
    }
    m.chords = r.Strings("chords");
    m.melody = r.Strings("melody");
    // Chords and melody are checked before the parts, because a part's "bars" string is measured
    // against the number of chords.
    if (m.chords.empty()) r.Fail("chords", "must give one chord symbol per bar");
    if (m.melody.size() != m.chords.size()) r.Fail("melody", "must have one entry per bar, like 'chords'");
    const auto& parts = r.RequiredArray("parts");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        JsonReader p(parts[i], path + ", parts[" + std::to_string(i) + "]");
        MusicPart part;
        // The empty fallback is not among the allowed names, so a part without a role is an error.
        // The same holds for the instrument.
        part.role = ParseRole(p.Choice("role", "", {"pad", "bass", "arpeggio", "melody", "double"}));
        part.instrument = p.Choice("instrument", "", {"pad", "bass", "flute", "bell", "celesta", "marimba", "pluck"});
        // The default depends on the role just parsed. An empty pattern is in the list, so the
        // other roles can leave the key out.
        part.pattern = p.Choice("pattern", part.role == PartRole::Bass ? "held" : part.role == PartRole::Arpeggio ? "updown8" : "",
                                {"", "held", "rootfifth", "walk", "updown8", "broken8", "rolling"});
        part.gain = p.Number("gain", 0.3, 0, 4);
        part.pan = p.Number("pan", 0, -1, 1);
        part.reverb = p.Number("reverb", 0.3, 0, 2);
        part.delay = p.Number("delay", 0, 0, 2);
        part.octave = p.Integer("octave", 0, -3, 3);
        part.bars = p.String("bars", "");
        // An absent or empty "bars" skips the length check. Otherwise a theme of 8 chords needs 8
        // digits.
        if (!part.bars.empty() && part.bars.size() != m.chords.size()) {
            p.Fail("bars", "must have one digit per bar (" + std::to_string(m.chords.size()) + ")");
        }
        for (char c : part.bars) {
            if (c < '0' || c > '9') p.Fail("bars", "must hold only digits 0-9");
        }
        p.Finish();
        m.parts.push_back(part);
    }
    r.Finish();
    BuildScore(m, path);  // reject bad chords and notes now, not halfway through rendering
    return m;
}

Score BuildScore(const MusicRecipe& recipe, const std::string& path) {
    Score score;
    const double bar = recipe.beatsPerBar;
    score.totalBeats = bar * recipe.bars();
    for (int b = 0; b < recipe.bars(); ++b) {
        const std::string where = path + ", bar " + std::to_string(b + 1);
        auto chordTokens = Tokens(recipe.chords[static_cast<std::size_t>(b)]);
        if (chordTokens.empty()) throw RecipeError(where + ": no chord");
        double at = 0;
        for (const auto& token : chordTokens) {
            std::string name;
            double beats = 0;
            SplitToken(token, name, beats, bar, chordTokens.size() == 1, where + " chords");
            ChordSpan chord = ParseChord(name, where);
            // Starts count from the beginning of the theme: in the second bar of 4 beats, "C:2
            // G:2" puts the chords at 4 and 6.
            chord.start = b * bar + at;
            chord.beats = beats;
            score.chords.push_back(chord);
            at += beats;
        }
        // The tolerance only absorbs floating-point rounding. Lengths typed to a few digits can
        // miss it: twelve notes of 0.333333 add up to 3.999996, not 4. The melody check below is
        // as strict.
        if (std::abs(at - bar) > 1e-9) throw RecipeError(where + ": the chords fill " + std::to_string(at) + " beats, not " + std::to_string(recipe.beatsPerBar));

        auto noteTokens = Tokens(recipe.melody[static_cast<std::size_t>(b)]);
        at = 0;
        for (const auto& token : noteTokens) {
            std::string name;
            double beats = 0;
            SplitToken(token, name, beats, bar, noteTokens.size() == 1, where + " melody");
            // "r" is a rest: it makes no event, but still moves the position on.
            if (name != "r") {
                NoteEvent note;
                note.start = b * bar + at;
                note.beats = beats;
                note.midi = ParseNoteName(name, where + " melody");
                score.melody.push_back(note);
            }
            at += beats;
        }
        // A melody bar without tokens is allowed and stays silent, whereas a bar without a chord
        // is refused above.
        if (!noteTokens.empty() && std::abs(at - bar) > 1e-9) {
            throw RecipeError(where + ": the melody fills " + std::to_string(at) + " beats, not " + std::to_string(recipe.beatsPerBar));
        }
    }
    return score;
}

}  // namespace sound_synth
