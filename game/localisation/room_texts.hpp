// A room's own texts, kept in the room's folder and added to the four language tables, so adding a
// room's texts touches only that room's files. One row carries all four languages, so none can be
// forgotten:
//
//   // game/levels/level006/level006_texts.cpp
//   #include "game/localisation/room_texts.hpp"
//   namespace Game::Levels::Level006 {   // the room's namespace: files compile in batches
//   namespace {
//   const bool TEXTS = AddRoomTexts({
//       {"TutorialLevel006Message01", "Turn the wheel to roll the ball.", "Вращайте колесо...",
//        "Dreh das Rad...", "Tourne la roue..."},
//   });
//   }  // namespace
//   }  // namespace Game::Levels::Level006
//
// The rows are added when the program starts (before any table is first used); a key already in a
// table (the game's own, or another room's) keeps its first text, and the table logs the clash.
#pragma once

#include <initializer_list>
#include <vector>

#include "game/localisation/translation_table.hpp"

namespace Game {

struct RoomText {
    const char* key;
    const char* en;
    const char* ru;
    const char* de;
    const char* fr;
};

// Adds the rows; returns true (for a static initialiser).
bool AddRoomTexts(std::initializer_list<RoomText> texts);

// Every room's rows in one language, in the order they were added: a member pointer such as &RoomText::de.
std::vector<TranslationRow> RoomTextRows(const char* RoomText::*language);

}  // namespace Game
