// `--contact-sheet DIR`: every playable room of the level list pictured as it opens and, played by
// its own walkthrough (tests/walkthroughs/levelNNN.walk), solved, at 540x960, headless. Writes
//   DIR/contact_sheet.png              every room, two cells each (half size), in level order
//   DIR/contact_sheet_<theme>.png      the rooms of one LevelController theme, full size
//   DIR/rooms/levelNNN_open.png, levelNNN_solved.png
// Rooms and scripts are found at run time: the level list names the rooms, the walkthrough folder
// beside the assets holds their scripts; nothing here lists them.
#pragma once

#include <filesystem>

namespace app {

struct ContactSheetSettings {
    std::filesystem::path output;        // the folder the sheets go to (made when missing)
    std::filesystem::path walkthroughs;  // empty: tests/walkthroughs/ beside the assets folder
    bool quiet = false;                  // no line per room on stdout (problems still go to stderr)
    int firstRooms = 0;                  // only the first N rooms of the level list; 0: every room
};

// What a run found, besides its exit status.
struct ContactSheetReport {
    int rooms = 0;
    int solved = 0;
    double seconds = 0;
};

// Returns the exit status: 0 when every room opened and its walkthrough solved it, 1 when a room
// had no script or its script failed (the sheets are written all the same, the cell saying why),
// 2 when the output cannot be written or the level list does not load.
int MakeContactSheet(const ContactSheetSettings& settings, ContactSheetReport* report = nullptr);

}  // namespace app
