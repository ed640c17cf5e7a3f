// The rows of the built-in tables, one function per language file (translations_xx.cpp).
#pragma once

#include <span>

#include "game/localisation/translation_table.hpp"

namespace Game::TranslationRows {

std::span<const TranslationRow> English();
std::span<const TranslationRow> Russian();
std::span<const TranslationRow> German();
std::span<const TranslationRow> French();

}  // namespace Game::TranslationRows
