/*
 * Builds a support mail from the game's state and hands it over as a link. OnRequestHelp picks a
 * level, then MailLink composes subject and body and encodes both before they enter the mail
 * format. The helpers are static and keep nothing between calls; MailLink and PercentEncode work
 * from their arguments alone, without an open dialog.
 */
#include "game/ui/dialogs/ui_help_dialog.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/string_format.hpp"
#include "game/services/market_link_service.hpp"
#include "game/ui/components/application.hpp"
#include "game/ui/screens/menu_level_flow.hpp"

namespace Game::UI::Dialogs {

void UIHelpDialog::Continue() { Close(); }

void UIHelpDialog::OnRequestHelp() {
    Close();
    if (supportAddress.empty()) {
        engine::Log::Error("UIHelpDialog: no support address is set, the help mail is not opened");
        return;
    }
    const std::string link = MailLink(supportAddress, LevelToAskAbout(), world().GetSystem<Application>().version,
                                      Managers::LanguageManager::CurrentLanguage());
    world().GetSystem<MarketLinkService>().Open(link);
}

int UIHelpDialog::LevelToAskAbout() {
    if (const Data::LevelData* current = MenuLevelFlow::GetCurrentLevel()) return current->id;
    if (const Data::LevelData* next = MenuLevelFlow::GetLevelToPlay()) return next->id;
    // 0 works as the mark for no level because MailLink names a level only for ids above 0.
    return 0;
}

std::string UIHelpDialog::MailLink(std::string_view address, int levelId, std::string_view version,
                                   engine::SystemLanguage language) {
    const std::string subject = levelId > 0 ? StringFormat::Format(SUBJECT_FORMAT, levelId) : SUBJECT_WITHOUT_LEVEL;
    std::string body = "Game version: " + std::string(version) + "\n";
    // D3 pads to three digits, so level 7 gives "Level: 007" here while the subject says "level
    // 7".
    if (levelId > 0) body += StringFormat::Format("Level: {0:D3}\n", levelId);
    body += std::string("Language: ") + engine::systemLanguageName(language) + "\n\n";
    // Encoding happens before the parts are joined: a raw & in the text would otherwise start a
    // new field of the link. A line break becomes %0A.
    return StringFormat::Format(MAIL_FORMAT, address, PercentEncode(subject), PercentEncode(body));
}

std::string UIHelpDialog::PercentEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The unsigned type matters: as a negative signed char, a byte above 0x7F would make c >> 4
    // index outside HEX.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then low: a blank is 0x20 and gives %20, while é is C3 A9 in UTF-8
            // and gives %C3%A9.
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        }
    }
    return out;
}

ROOMLOCK_REGISTER_COMPONENT(UIHelpDialog, [](auto& t) {
    t.Base(engine::TypeTag<UIDialog>{});
    t.Field("supportAddress", &UIHelpDialog::supportAddress);
    t.Method("Continue", &UIHelpDialog::Continue);
    t.Method("OnRequestHelp", &UIHelpDialog::OnRequestHelp);
});

}  // namespace Game::UI::Dialogs
