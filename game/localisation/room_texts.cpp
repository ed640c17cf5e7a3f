/*
 * Gathers the rooms' rows in one list and copies out one language's column on request.
 */
#include "game/localisation/room_texts.hpp"

namespace Game {

namespace {

std::vector<RoomText>& Registered() {
    // Created on first use, so static initialisers in other source files can add rows in whatever
    // order they run.
    static std::vector<RoomText> texts;
    return texts;
}

}  // namespace

bool AddRoomTexts(std::initializer_list<RoomText> texts) {
    Registered().insert(Registered().end(), texts.begin(), texts.end());
    return true;
}

std::vector<TranslationRow> RoomTextRows(const char* RoomText::*language) {
    std::vector<TranslationRow> rows;
    for (const RoomText& text : Registered()) rows.push_back({text.key, text.*language});
    return rows;
}

}  // namespace Game
