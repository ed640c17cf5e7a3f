/*
 * Turns the argument list into an Options value or a single error text. ParseOptions reads the
 * arguments from left to right, checking each value as it is taken, and tests combinations only
 * after the loop, so the order of options does not matter for those rules. The first problem ends
 * the parsing. Some checks look at the disk, such as whether a target folder exists or a script
 * can be used, so that a long run does not fail late over a mistyped name.
 */
#include "app/options.hpp"

#include "app/walkthrough_script.hpp"

#include <charconv>
#include <cstdint>
#include <string>
#include <filesystem>

namespace app {

namespace {

// Both limits are allowed values and apply to width and height separately.
constexpr int MIN_SIZE = 64;
constexpr int MAX_SIZE = 8192;

// Accepts the text only when the number uses all of it: "12" passes, while "12x", " 12", "+12" and
// an empty text fail. A number too large for T fails as well, and so does a minus sign when T is
// unsigned. On overflow the output keeps its earlier value.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// The sizes, defaults and exit codes quoted here are plain text and do not follow the code, so a
// changed option has to be changed here too.
const char* UsageText() {
    return "Usage: roomlock [options]\n"
           "  --help               show this text\n"
           "  --version            print the version and quit\n"
           "  --headless           no window and no audio device; fixed 1/60 s steps\n"
           "  --frames N           run N frames, then quit (headless default: 60)\n"
           "  --seed N             seed of the random generator (runs repeat exactly)\n"
           "  --screenshot FILE    save what a player sees to a PNG (after --frames N, or after\n"
           "                       a walkthrough's last step)\n"
           "  --walkthrough FILE   play a script of player input; headless unless --windowed or\n"
           "                       --fullscreen is given (then shown at its real pace); exit 0\n"
           "                       when every step passed, 1 at the first failed step, 2 when\n"
           "                       the script cannot be read or parsed\n"
           "  --monkey N           play N random (seeded) taps, drags, turns and keys over every\n"
           "                       screen, dialog and room; headless unless --windowed or\n"
           "                       --fullscreen; exit 1 if the game dies or progress goes back\n"
           "  --data-dir DIR       folder for saved progress, the log and analytics\n"
           "  --dump-prefs         print every saved key as key=value, sorted, and quit\n"
           "  --check-assets       check every template, sprite and clip; exit 1 on problems\n"
           "  --lang en|ru|de|fr   language for this run only (not saved)\n"
           "  --fps                show the frame-rate label\n"
           "  --windowed           start in a window\n"
           "  --fullscreen         start full screen\n"
           "  --level N            start straight in room N of the level list, on a scratch copy\n"
           "                       of the saved progress (DATA/level-scratch/); the real progress\n"
           "                       is never changed; with --windowed, --headless, --screenshot\n"
           "                       and --walkthrough\n"
           "  --record FILE        write what the player does in the window as a walkthrough\n"
           "                       (objects by path, with the waits); replay it with\n"
           "                       --walkthrough FILE; an existing FILE is never overwritten\n"
           "  --watch              reload the current room in place when its template or one of\n"
           "                       its sprites changes on disk; a broken file is shown on screen\n"
           "                       and logged, and the last good room stays\n"
           "  --contact-sheet DIR  open every room of the level list and play its walkthrough\n"
           "                       (tests/walkthroughs/levelNNN.walk); write each room opened and\n"
           "                       solved at 540x960 into DIR/contact_sheet.png and one sheet per\n"
           "                       theme (contact_sheet_<theme>.png); exit 1 when a room fails\n"
           "  --size WxH           window (or headless screen) size in pixels, e.g. 1200x700\n"
           "\n"
           "Walkthrough steps, one a line ('#' comments; quote names with spaces):\n"
           "  tap PATH | press PATH | release\n"
           "  drag PATH by DX DY [SECONDS]        (world units; 0.5 s by default)\n"
           "  drag PATH to TARGET [SECONDS]\n"
           "  turn PATH about CENTER DEGREES [SECONDS]   (positive = counter-clockwise)\n"
           "  key NAME                            (back, escape, enter, space, a..z, 0..9, ...)\n"
           "  wait SECONDS | wait until CONDITION [within SECONDS]   (10 s by default)\n"
           "  expect CONDITION | screenshot FILE  (relative to the script's folder)\n"
           "  progress completed N (header) | open level N | leave level N\n"
           "  play level N | play every level     (N may be 'last')\n"
           "CONDITION: pref KEY = VALUE | screen NAME | dialog NAME | dialog none |\n"
           "  active PATH | inactive PATH | position PATH X Y [TOLERANCE] | log TEXT\n"
           "PATH: object names from a scene root, '/'-separated (\"GUI/Dialogs/Pause/Continue\").\n";
}

// Ends with its own line break, because the caller prints it with fputs, which adds none.
std::string VersionText() { return std::string("roomlock ") + ROOMLOCK_VERSION + "\n"; }

// Callers must look at the error before using the options, because on failure the options hold
// whatever was read up to that point. When a valued option is given twice the later one wins, so
// "--frames 5 --frames 9" runs 9 frames.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options& o = result.options;
    // Gives back a copy of the result with the message set, so each check can stop the parsing
    // with a single return.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. It refuses an argument that starts with two dashes: in "--frames --fps"
        // the frame count is missing. A single dash or an empty text gets through, so options that
        // cannot use those must reject them themselves.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--windowed") o.windowed = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--dump-prefs") o.dumpPrefs = true;
        else if (a == "--check-assets") o.checkAssets = true;
        else if (a == "--fps") o.fps = true;
        else if (a == "--frames") {
            int n = 0;
            // Zero is refused because a frame count of 0 stands for "not given" in the checks
            // after the loop.
            if (!value(v) || !ParseNumber(v, n) || n <= 0) return fail("--frames needs a positive whole number");
            o.frames = n;
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (!value(v)) return fail("--seed needs a whole number of 0 or more");
            if (!ParseNumber(v, n)) {
                // Tells the two reasons for a failed parse apart. 18446744073709551616 is all
                // digits and yet fails, so it is too large; "-1" or "7x" gets the general message.
                // An empty text has to be excluded by itself, since it holds no character that is
                // not a digit.
                const bool digits = !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
                if (digits) return fail("--seed must be at most " + std::to_string(UINT64_MAX) + ", got " + v);
                return fail("--seed needs a whole number of 0 or more");
            }
            o.seed = n;
        } else if (a == "--monkey") {
            std::uint64_t n = 0;
            // The type is unsigned, so a negative count already fails in ParseNumber and only zero
            // needs its own test.
            if (!value(v) || !ParseNumber(v, n) || n == 0) return fail("--monkey needs a positive whole number of events");
            o.monkey = n;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return fail("--screenshot needs a file name");
            // "shots/a.png" needs the folder shots to exist. A bare "a.png" has an empty parent
            // and goes to the current folder, so there is nothing to check.
            std::filesystem::path parent = std::filesystem::path(o.screenshot).parent_path();
            if (!parent.empty() && !std::filesystem::is_directory(parent))
                return fail("--screenshot: folder " + parent.string() + " does not exist");
        } else if (a == "--walkthrough") {
            if (!value(o.walkthrough)) return fail("--walkthrough needs a file name");
            const std::string problem = WalkScriptFileProblem(o.walkthrough);
            // This problem is recognised by its exact text to give it a wording of its own. The
            // string must stay the same as the one WalkScriptFileProblem returns, or the message
            // falls through to the general form below.
            if (problem == "no such file") return fail("--walkthrough: no such file: " + o.walkthrough);
            if (!problem.empty()) return fail("--walkthrough: " + o.walkthrough + " " + problem);
        } else if (a == "--level") {
            int n = 0;
            // Only the lower bound is known here. Whether the room exists depends on the level
            // list, which CheckStartLevel reads.
            if (!value(v) || !ParseNumber(v, n) || n <= 0) return fail("--level needs a level number of 1 or more");
            o.level = n;
        } else if (a == "--watch") {
            o.watch = true;
        } else if (a == "--record") {
            if (!value(o.record)) return fail("--record needs a file name");
            std::filesystem::path parent = std::filesystem::path(o.record).parent_path();
            if (!parent.empty() && !std::filesystem::is_directory(parent))
                return fail("--record: folder " + parent.string() + " does not exist");
            // A recording never replaces a script someone wrote.
            if (std::filesystem::exists(o.record)) return fail("--record: " + o.record + " already exists");
        } else if (a == "--contact-sheet") {
            // Unlike the file options, this does not test whether the folder exists.
            if (!value(o.contactSheet)) return fail("--contact-sheet needs a folder");
        } else if (a == "--size") {
            // Splits at the first x: "1200x700" gives 1200 and 700. A missing value is treated
            // like a missing x. "x700" fails on its empty width and "1200x700x2" on the leftover
            // after 700. The range test comes last, when both numbers are known to have been
            // parsed.
            const size_t x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width < MIN_SIZE || o.height < MIN_SIZE ||
                o.width > MAX_SIZE || o.height > MAX_SIZE)
                return fail("--size takes WIDTHxHEIGHT, each " + std::to_string(MIN_SIZE) + " to " +
                            std::to_string(MAX_SIZE) + " pixels");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return fail("--data-dir needs a folder");
            // An empty name would quietly mean the player's real folder.
            if (o.dataDir.empty()) return fail("--data-dir needs a folder name, got an empty one");
        } else if (a == "--lang") {
            // The comparison is exact, so "EN" or "en-US" is refused.
            if (!value(o.lang) || (o.lang != "en" && o.lang != "ru" && o.lang != "de" && o.lang != "fr"))
                return fail("--lang takes one of en, ru, de, fr");
        } else {
            return fail("unknown option " + a + " (try --help)");
        }
    }
    // From here on the rules concern several options at once and need the whole command line to
    // have been read.
    if (o.windowed && o.fullscreen) return fail("--windowed and --fullscreen exclude each other");
    // A walkthrough runs as long as its steps take.
    if (o.frames && !o.walkthrough.empty()) return fail("--frames and --walkthrough exclude each other");
    if (o.monkey && (o.frames || !o.walkthrough.empty())) return fail("--monkey excludes --frames and --walkthrough");
    // Headless alone leaves nobody to record, but with a walkthrough the script is the player, so
    // that pair is allowed.
    if (!o.record.empty() && o.headless && o.walkthrough.empty())
        return fail("--record needs a player: a window, or a --walkthrough to record");
    if (!o.contactSheet.empty() && (o.level || !o.walkthrough.empty() || !o.record.empty() || o.watch))
        return fail("--contact-sheet plays every room itself: it takes no --level, --walkthrough, --record or --watch");
    return result;
}

}  // namespace app
