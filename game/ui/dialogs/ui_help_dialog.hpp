// The help dialog: Continue closes it; OnRequestHelp closes it and opens a mail to support.
//
// The mail: mailto:{supportAddress}?subject={subject}&body={body}, subject and body percent-encoded
// (the link may hold no blanks). The subject names the level the player needs help with: the level
// of the room now loaded, else the level Continue would play ("Need help with level 7"); with
// neither (every level played through) it reads "Need help". The body starts with the facts
// support asks for first: the game's version, that level and the interface language.
//
// The mail leaves the game only through the world's MarketLinkService (its checked link opener).
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/system_language.hpp"
#include "engine/reflect/component_name.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"

namespace Game::UI::Dialogs {

class UIHelpDialog : public UIDialog {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* DEFAULT_SUPPORT_ADDRESS = "support@roomlock.example";
    static constexpr const char* MAIL_FORMAT = "mailto:{0}?subject={1}&body={2}";
    static constexpr const char* SUBJECT_FORMAT = "Need help with level {0}";
    static constexpr const char* SUBJECT_WITHOUT_LEVEL = "Need help";

    // Set in the template (a setting of the release).
    std::string supportAddress = DEFAULT_SUPPORT_ADDRESS;

    void Continue();
    void OnRequestHelp();

    // The level the mail names now; 0 for none.
    static int LevelToAskAbout();
    // The whole link for a level (0: none), a version and a language.
    static std::string MailLink(std::string_view address, int levelId, std::string_view version,
                                engine::SystemLanguage language);
    // Every byte but letters, digits and - . _ ~ as %XX (UTF-8 bytes one by one).
    static std::string PercentEncode(std::string_view text);
};

}  // namespace Game::UI::Dialogs
