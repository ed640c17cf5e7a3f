/*
 * Turns the text of a walkthrough into a list of checked steps, or into one error message naming
 * the file and line. Loading tests what kind of file the path is, then hands its bytes to the
 * parser, which cuts each line into words, handles the progress header itself and passes other
 * lines to the step parser. `wait until` and `expect` share one condition parser. Helpers report a
 * bad word by throwing, and the first throw ends the parse with no steps kept. Words remember
 * their offset in the line, so free text can be copied with its spacing intact.
 */
#include "app/walkthrough_script.hpp"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <fstream>
#include <sstream>

#include "engine/reflect/value_traits.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"
#include "game/ui/screens/ui_screen.hpp"

namespace app {

namespace {

struct WalkToken {
    std::string text;  // unquoted
    // For a quoted word this is the opening quote, so text copied from here still includes the
    // quotes.
    size_t offset;     // where it starts in the line
};

// Every token offset indexes `text`, so `text` may only be cut at its end once the tokens exist.
struct WalkLine {
    std::string text;  // without the comment, trimmed at the end
    std::vector<WalkToken> tokens;
};

// Parse problems travel as exceptions inside this file only; ParseWalkScript turns them into text.
struct WalkParseError {
    // Holds the problem alone; ParseWalkScript puts the file and line number in front.
    std::string message;
};

// [[noreturn]] lets callers go on after a failed check without an else or a dummy return.
[[noreturn]] void Reject(std::string message) { throw WalkParseError{std::move(message)}; }

// '\r' counts as blank because LoadWalkScript reads in binary mode, so lines ending in CRLF keep
// it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

WalkLine SplitWalkLine(const std::string& raw) {
    WalkLine line;
    bool quoted = false;
    size_t end = raw.size();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '"') quoted = !quoted;
        // A '#' inside a word or inside quotes is kept: `tap Door#2 # exit` becomes `tap Door#2`.
        if (!quoted && raw[i] == '#' && (i == 0 || IsBlank(raw[i - 1]))) {
            end = i;
            break;
        }
    }
    while (end > 0 && IsBlank(raw[end - 1])) --end;
    line.text = raw.substr(0, end);
    const std::string& s = line.text;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        if (i >= s.size()) break;
        // The offset is taken before the quote is skipped; RestOf relies on that.
        WalkToken token{{}, i};
        if (s[i] == '"') {
            // There is no escape character: the next double quote closes the word, and `""` gives
            // an empty word that still counts as one.
            size_t close = s.find('"', i + 1);
            if (close == std::string::npos) Reject("a double quote is not closed");
            token.text = s.substr(i + 1, close - i - 1);
            i = close + 1;
            // Otherwise `"a"b` would silently become two words.
            if (i < s.size() && !IsBlank(s[i])) Reject("a closing double quote must end the word");
        } else {
            size_t stop = i;
            while (stop < s.size() && !IsBlank(s[stop])) ++stop;
            token.text = s.substr(i, stop - i);
            i = stop;
        }
        line.tokens.push_back(std::move(token));
    }
    return line;
}

// The line from token `first` up to `end`, as written; one pair of surrounding quotes is dropped.
std::string RestOf(const WalkLine& line, size_t first, size_t end) {
    // The text has no word at `first`, so there is nothing to copy; this also guards the index
    // below.
    if (first >= line.tokens.size()) return {};
    size_t from = line.tokens[first].offset;
    // The sizes are unsigned, so end - from would wrap to a huge count if end came first.
    std::string rest = line.text.substr(from, end > from ? end - from : 0);
    while (!rest.empty() && IsBlank(rest.back())) rest.pop_back();
    // The size test keeps a lone quote from being taken as both the opening and the closing one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return rest;
}

// A number too large for a float ("1e39"), as opposed to one that is not a number at all.
bool OutOfRange(const std::string& text) {
    // Parsing again as a double tells the cases apart: 1e39 fits a double but exceeds the float
    // limit, while 1e999 overflows even the double and comes back as result_out_of_range.
    double wide = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), wide);
    return ptr == text.data() + text.size() && !text.empty() &&
           (ec == std::errc::result_out_of_range || (ec == std::errc() && std::isinf(wide)) ||
            std::fabs(wide) > std::numeric_limits<float>::max());
}

// Accepts a word only if from_chars consumes all of it, so `5s` fails, and so does `+5`, since
// from_chars takes no leading plus. `what` names the value in the message.
float Number(const std::string& text, const char* what) {
    float value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads `inf` and `nan`, hence the isfinite test.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) {
        if (OutOfRange(text)) Reject(std::string(what) + " is out of range, got '" + text + "'");
        Reject(std::string(what) + " must be a number, got '" + text + "'");
    }
    return value;
}

// Game time for a step: at most WALK_MAX_SECONDS, so that its frame count always fits.
float Seconds(const std::string& text, const char* what) {
    // Built up front because both the overflow check and the limit check use it.
    const std::string tooLong = std::string(what) + " must be at most " + std::to_string(static_cast<int>(WALK_MAX_SECONDS)) +
                                " (a day of game time), got " + text;
    // front() is safe here because OutOfRange is false for empty text. A huge negative value skips
    // this message and is rejected by Number instead.
    if (OutOfRange(text) && text.front() != '-') Reject(tooLong);
    float value = Number(text, what);
    if (value < 0) Reject(std::string(what) + " must not be negative, got " + text);
    if (value > WALK_MAX_SECONDS) Reject(tooLong);
    return value;
}

// A level number: a whole number from `least` to WALK_MAX_LEVEL.
int LevelNumber(const std::string& text, int least) {
    // from_chars leaves `value` unchanged on failure, so it must not be used before the check
    // below.
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        Reject("a level number must be a whole number, got '" + text + "'");
    // `least` is 1 for room steps and 0 for the progress header, where 0 means that no level is
    // completed.
    if (value < least || value > WALK_MAX_LEVEL)
        Reject("a level number must be from " + std::to_string(least) + " to " + std::to_string(WALK_MAX_LEVEL) +
               ", got " + text);
    return value;
}

// Reads the names from the reflected enum, so error messages follow the enum when a type is added
// or renamed.
template <class E>
std::string TypeNameList() {
    std::string names;
    for (const auto& v : engine::ValueTypeOf<E>().enumValues) names += (names.empty() ? "" : ", ") + v.name;
    return names;
}

// The comparison is exact, including upper and lower case.
template <class E>
bool IsTypeName(const std::string& name) {
    for (const auto& v : engine::ValueTypeOf<E>().enumValues)
        if (v.name == name) return true;
    return false;
}

// The counts include the verb itself: `tap PATH` is 2 words.
void Arity(const WalkLine& line, size_t least, size_t most, const char* usage) {
    size_t n = line.tokens.size();
    if (n < least || n > most) Reject(std::string("expected '") + usage + "'");
}

// The condition in tokens [first, line end) where the line's text stops at `end`.
WalkCondition ParseCondition(const WalkLine& line, size_t first, size_t end) {
    using Kind = WalkCondition::Kind;
    std::vector<std::string> words;
    // `words` starts at the condition's own name, so words[1] is token first + 1 of the line.
    for (size_t i = first; i < line.tokens.size(); ++i) words.push_back(line.tokens[i].text);
    if (words.empty())
        Reject("a condition is missing (pref, screen, dialog, active, inactive, position or log)");
    WalkCondition c;
    const std::string& head = words[0];
    // Counts from the condition's name, unlike Arity, which counts from the start of the line.
    auto need = [&](size_t least, size_t most, const char* usage) {
        if (words.size() < least || words.size() > most) Reject(std::string("expected '") + usage + "'");
    };
    if (head == "pref") {
        c.kind = Kind::Pref;
        // The equals sign must stand as its own word, so `pref k=v` is rejected. There is no upper
        // limit because VALUE may hold several words.
        if (words.size() < 4 || words[2] != "=") Reject("expected 'pref KEY = VALUE'");
        c.path = words[1];
        // The value starts at the fourth word, and RestOf copies it from the line so that runs of
        // spaces survive.
        c.text = RestOf(line, first + 3, end);
    } else if (head == "screen") {
        need(2, 2, "screen NAME");
        c.kind = Kind::Screen;
        c.text = words[1];
        using Type = Game::UI::Screens::UIScreen::Type;
        if (!IsTypeName<Type>(c.text)) Reject("no screen is called '" + c.text + "' (" + TypeNameList<Type>() + ")");
    } else if (head == "dialog") {
        need(2, 2, "dialog NAME");
        c.kind = Kind::Dialog;
        c.text = words[1];
        using Type = Game::UI::Dialogs::UIDialog::Type;
        // `none` is let through before the type lookup, as a script may state that no dialog is
        // expected.
        if (c.text != "none" && !IsTypeName<Type>(c.text))
            Reject("no dialog is called '" + c.text + "' (none, " + TypeNameList<Type>() + ")");
    } else if (head == "active" || head == "inactive") {
        need(2, 2, head == "active" ? "active PATH" : "inactive PATH");
        c.kind = head == "active" ? Kind::Active : Kind::Inactive;
        c.path = words[1];
    } else if (head == "position") {
        need(4, 5, "position PATH X Y [TOLERANCE]");
        c.kind = Kind::Position;
        c.path = words[1];
        c.x = Number(words[2], "X");
        c.y = Number(words[3], "Y");
        // Without a fifth word the default tolerance from WalkCondition stays.
        if (words.size() == 5) {
            c.tolerance = Number(words[4], "the tolerance");
            if (c.tolerance < 0) Reject("the tolerance must not be negative, got " + words[4]);
        }
    } else if (head == "log") {
        c.kind = Kind::Log;
        c.text = RestOf(line, first + 1, end);
        if (c.text.empty()) Reject("expected 'log TEXT'");
    } else {
        Reject("unknown condition '" + head + "' (pref, screen, dialog, active, inactive, position or log)");
    }
    return c;
}

// Needs at least one token; ParseWalkScript skips lines without any. The step's line number is
// left at 0 for the caller to fill in.
WalkStep ParseStep(const WalkLine& line) {
    using Kind = WalkStep::Kind;
    const auto& t = line.tokens;
    const std::string& verb = t[0].text;
    WalkStep s;
    s.source = line.text;
    if (verb == "tap" || verb == "press") {
        Arity(line, 2, 2, verb == "tap" ? "tap PATH" : "press PATH");
        s.kind = verb == "tap" ? Kind::Tap : Kind::Press;
        s.path = t[1].text;
    } else if (verb == "release") {
        Arity(line, 1, 1, "release");
        s.kind = Kind::Release;
    } else if (verb == "drag") {
        // The third word picks the form before the words are counted, so a wrong count is reported
        // with the usage of the form the script chose.
        if (t.size() >= 3 && t[2].text == "by") {
            Arity(line, 5, 6, "drag PATH by DX DY [SECONDS]");
            s.kind = Kind::DragBy;
            s.dx = Number(t[3].text, "DX");
            s.dy = Number(t[4].text, "DY");
            s.seconds = t.size() == 6 ? Seconds(t[5].text, "SECONDS") : WALK_DEFAULT_MOVE_SECONDS;
        } else if (t.size() >= 3 && t[2].text == "to") {
            Arity(line, 4, 5, "drag PATH to TARGET [SECONDS]");
            s.kind = Kind::DragTo;
            s.target = t[3].text;
            s.seconds = t.size() == 5 ? Seconds(t[4].text, "SECONDS") : WALK_DEFAULT_MOVE_SECONDS;
        } else {
            Reject("expected 'drag PATH by DX DY [SECONDS]' or 'drag PATH to TARGET [SECONDS]'");
        }
        s.path = t[1].text;
    } else if (verb == "turn") {
        if (t.size() < 3 || t[2].text != "about") Reject("expected 'turn PATH about CENTER DEGREES [SECONDS]'");
        Arity(line, 5, 6, "turn PATH about CENTER DEGREES [SECONDS]");
        s.kind = Kind::Turn;
        s.path = t[1].text;
        s.target = t[3].text;
        s.degrees = Number(t[4].text, "DEGREES");
        s.seconds = t.size() == 6 ? Seconds(t[5].text, "SECONDS") : WALK_DEFAULT_MOVE_SECONDS;
    } else if (verb == "key") {
        Arity(line, 2, 2, "key NAME");
        s.kind = Kind::Key;
        std::optional<engine::Key> key = engine::KeyFromName(t[1].text);
        if (!key) Reject("no key is called '" + t[1].text + "' (back, escape, enter, space, a..z, 0..9, ...)");
        s.key = *key;
    } else if (verb == "wait") {
        if (t.size() >= 2 && t[1].text == "until") {
            s.kind = Kind::WaitUntil;
            s.seconds = WALK_DEFAULT_WAIT_LIMIT;
            // `last` is the number of tokens that belong to `wait until` and its condition, and
            // `end` is where their text stops. `wait until log door open within 5` has 7 tokens,
            // so `last` becomes 5, `end` is the offset of `within`, and the log text is `door
            // open`.
            size_t last = t.size();
            size_t end = line.text.size();
            // With exactly four words, as in `wait until within 5`, no condition words remain and
            // ParseCondition reports the missing condition.
            if (t.size() >= 4 && t[t.size() - 2].text == "within") {
                s.seconds = Seconds(t.back().text, "the time limit");
                last = t.size() - 2;
                end = t[last].offset;
            }
            // The line is const, so a copy is shortened. Its text stays whole, which is why `end`
            // is passed separately.
            WalkLine head = line;
            head.tokens.resize(last);
            s.condition = ParseCondition(head, 2, end);
        } else {
            Arity(line, 2, 2, "wait SECONDS");
            s.kind = Kind::Wait;
            s.seconds = Seconds(t[1].text, "SECONDS");
        }
    } else if (verb == "expect") {
        s.kind = Kind::Expect;
        s.condition = ParseCondition(line, 1, line.text.size());
    } else if (verb == "seed") {
        Arity(line, 2, 2, "seed N");
        s.kind = Kind::Seed;
        const std::string& text = t[1].text;
        // The target is unsigned, so from_chars refuses a minus sign; a value beyond 64 bits fails
        // through `ec`.
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), s.seed);
        if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
            Reject("a seed must be a whole number from 0, got '" + text + "'");
    } else if (verb == "screenshot") {
        Arity(line, 2, 2, "screenshot FILE");
        s.kind = Kind::Screenshot;
        s.path = t[1].text;
    } else if (verb == "open" || verb == "leave" || verb == "play") {
        // Tested first, because this form also has three words and would fail the `level` check
        // below.
        if (verb == "play" && t.size() == 3 && t[1].text == "every" && t[2].text == "level") {
            s.kind = Kind::PlayEveryLevel;
            return s;
        }
        const std::string usage = verb == "play" ? "expected 'play level N' or 'play every level'"
                                                 : "expected '" + verb + " level N'";
        if (t.size() != 3 || t[1].text != "level") Reject(usage);
        s.kind = verb == "open" ? Kind::OpenLevel : verb == "leave" ? Kind::LeaveLevel : Kind::PlayLevel;
        // WALK_LAST_LEVEL is -1 and LevelNumber returns nothing below 1 here, so the marker cannot
        // clash with a typed number.
        s.level = t[2].text == "last" ? WALK_LAST_LEVEL : LevelNumber(t[2].text, 1);
    } else {
        Reject("unknown step '" + verb +
               "' (tap, press, release, drag, turn, key, wait, expect, screenshot, open, leave or play)");
    }
    return s;
}

}  // namespace

// Stops at the first bad line. On success `error` is empty; on failure `steps` and the header are
// empty, so a partly parsed script never reaches the caller.
ParsedWalkScript ParseWalkScript(const std::string& text, const std::string& file) {
    ParsedWalkScript result;
    result.script.file = file;
    // Editors that add a byte-order mark would otherwise glue it to the first step's name.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        result.error = file + ":1: the file starts with a byte-order mark; save it as UTF-8 without one";
        return result;
    }
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines are skipped, so reported numbers match what an editor shows.
        ++number;
        try {
            WalkLine line = SplitWalkLine(raw);
            if (line.tokens.empty()) continue;
            if (line.tokens[0].text == "progress") {
                // The header: the saved progress is written before the game boots, so it cannot
                // follow a step that would already have run.
                const auto& words = line.tokens;
                const bool beforeLast = words.size() == 4 && words[2].text == "before" && words[3].text == "last";
                // The size is tested first, so words[1] is not read when `progress` stands alone.
                if ((words.size() != 3 && !beforeLast) || words[1].text != "completed")
                    Reject("expected 'progress completed N' or 'progress completed before last'");
                // Presence is tested on the optional, not on its value, since `progress completed
                // 0` is a valid header.
                if (result.script.progressCompleted) Reject("'progress completed' is given twice");
                if (!result.script.steps.empty()) Reject("'progress completed' must come before every step");
                result.script.progressCompleted = beforeLast ? WALK_LAST_LEVEL : LevelNumber(words[2].text, 0);
                continue;
            }
            WalkStep step = ParseStep(line);
            step.line = number;
            result.script.steps.push_back(std::move(step));
        } catch (const WalkParseError& e) {
            result.error = file + ":" + std::to_string(number) + ": " + e.message;
            // Drops the good steps before the bad line; `file` stays set.
            result.script.steps.clear();
            result.script.progressCompleted.reset();
            return result;
        }
    }
    return result;
}

// stat follows symbolic links, so a link to a regular file is accepted.
std::string WalkScriptFileProblem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return "no such file";
    if (S_ISDIR(info.st_mode)) return "is a folder, not a walkthrough";
    if (!S_ISREG(info.st_mode)) return "is not a regular file (a pipe, socket or device)";
    return {};
}

ParsedWalkScript LoadWalkScript(const std::string& path) {
    ParsedWalkScript result;
    result.script.file = path;
    // A pipe would block the read for ever, and a folder reads as an empty script.
    const std::string problem = WalkScriptFileProblem(path);
    // Compares the exact text returned by WalkScriptFileProblem; changing the wording there means
    // changing it here too.
    if (problem == "no such file") {
        result.error = path + ": cannot read the walkthrough";
        return result;
    }
    if (!problem.empty()) {
        result.error = path + ": " + problem;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    // Reached when the path is a regular file that cannot be opened, for example for lack of read
    // permission.
    if (!in) {
        result.error = path + ": cannot read the walkthrough";
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseWalkScript(text.str(), path);
}

}  // namespace app
