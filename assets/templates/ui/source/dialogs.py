# The sixteen dialogs. Each is a brass-framed teal panel with a burgundy title ribbon; the root holds
# UIDialog (its type), a canvas group for fading, and sits under the dialogs container, which the
# dialog animation moves between local y 1500 (parked above the screen) and 100 (shown).
from tpl import *

W = 940

def at(x, y, w, h):
    """A rectangle placed by its centre, y measured down from the top edge of the parent."""
    return rect((0.5, 1), (0.5, 0.5), (x, -y), (w, h))

def from_bottom(x, y, w, h):
    return rect((0.5, 0), (0.5, 0.5), (x, y), (w, h))

CLOSE = calls(("", "UIDialog", "Close"))

def dialog(name, dtype, h, title_key, content, w=W, close=True, anim="Move", component="UIDialog", fields=None, close_call=None):
    kids = [node("Panel", stretch(), [image("dialog_panel.svg", "Sliced")])]
    kids += content
    ribbon = node("Ribbon", rect((0.5, 1), (0.5, 0.5), (0, 4), (780, 170)), [image("title_ribbon.svg", "Sliced")],
                  [label("Title", rect((0.5, 0.5), (0.5, 0.5), (0, 8), (560, 100)), title_key, 54, TITLE, bold=True,
                         best=(30, 54), shadow=True)])
    kids.append(ribbon)
    if close:
        kids.append(icon_button("CloseButton", rect((1, 1), (0.5, 0.5), (-22, -22), (124, 124)), "icon_close.svg",
                                close_call or CLOSE))
    f = {"type": dtype, "animationType": anim}
    f.update(fields or {})
    return node(name, rect((0.5, 0.5), (0.5, 0.5), (0, 100), (w, h)),
                [{"type": component, "fields": f},
                 {"type": "CanvasGroup", "fields": {"alpha": 1}}], kids)

def emblem(sprite, y, size=240, name="Emblem", active=True):
    return node(name, at(0, y, size, size), [image(sprite, preserve=True)], active=active)

def body(k, y, h=180, size=42, w=800, name="Description", color=CREAM):
    return label(name, at(0, y, w, h), k, size, color, best=(26, size), spacing=1.1)

def primary(name, k, x, y, w=400, onclick=None, h=150, **kw):
    return button(name, at(x, y, w, h), "button_primary.svg", k, DARK, 48, onclick, **kw)

def secondary(name, k, x, y, w=400, onclick=None, h=150, **kw):
    return button(name, at(x, y, w, h), "button_secondary.svg", k, CREAM, 48, onclick, **kw)

def danger(name, k, x, y, w=400, onclick=None, h=150, **kw):
    return button(name, at(x, y, w, h), "button_danger.svg", k, CREAM, 48, onclick, **kw)

def divider(y, w=620):
    return node("Divider", at(0, y, w, 40), [image("divider.svg", preserve=True)])

# ---------------------------------------------------------------------------------------------

def quit_dialog():
    cont = calls(("", "UIQuitDialog", "Continue"))
    return dialog("QuitDialog", "Quit", 780, "DialogQuitTitle", [
        emblem("emblem_quit.svg", 250),
        body("DialogQuitDescription", 455, 130, 44),
        danger("YesButton", "DialogQuitYes", -200, 640, 360, calls(("", "UIQuitDialog", "Quit"))),
        primary("NoButton", "DialogQuitNo", 200, 640, 360, cont)], component="UIQuitDialog", close_call=cont)

def help_dialog():
    return dialog("HelpDialog", "Help", 1020, "DialogHelpTitle", [
        emblem("emblem_help.svg", 240, 220),
        body("DialogHelpDescription", 540, 330, 38),
        divider(730),
        icon_button("MailButton", at(-290, 870, 140, 140), "icon_mail.svg", calls(("", "UIHelpDialog", "OnRequestHelp"))),
        primary("ContinueButton", "DialogContinue", 80, 870, 480, calls(("", "UIHelpDialog", "Continue")))],
        component="UIHelpDialog", close_call=calls(("", "UIHelpDialog", "Continue")))

def rate_dialog():
    return dialog("RateDialog", "Rate", 900, "MenuRate", [
        node("Stars", at(0, 260, 600, 220), [image("rate_stars.svg", preserve=True)]),
        body("DialogRateDescription", 490, 180, 42),
        secondary("LaterButton", "DialogRateLater", -200, 760, 360, calls(("", "UIRateDialog", "Later"))),
        primary("RateButton", "DialogRateRate", 200, 760, 360, calls(("", "UIRateDialog", "Rate")))],
        component="UIRateDialog")

def last_level_dialog():
    return dialog("LastLevelDialog", "LastLevel", 860, "DialogLastLevelTitle", [
        emblem("emblem_trophy.svg", 270, 290),
        body("DialogLastLevelDescription", 510, 170, 42),
        primary("ContinueButton", "DialogContinue", 0, 720, 480, CLOSE)])

def levels_dialog():
    content = node("Content", rect((0, 1), (0.5, 1), (0, 0), (0, 0), anchor_max=(1, 1)),
                   [{"type": "GridLayoutGroup", "fields": {"cellSize": [160, 180], "spacing": [12, 22],
                                                           "padding": {"left": 18, "right": 18, "top": 20, "bottom": 24},
                                                           "childAlignment": "UpperCenter", "constraint": "FixedColumnCount",
                                                           "constraintCount": 5}},
                    {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}])
    viewport = node("Viewport", stretch(8, 8, 8, 8), [image(None, color="#ffffff00", raycast=True), {"type": "RectMask"}], [content])
    scroll = node("List", stretch(46, 196, 46, 128),
                  [image("dialog_inset.svg", "Sliced", raycast=True),
                   {"type": "ScrollRect", "fields": {"content": "List/Viewport/Content", "viewport": "List/Viewport",
                                                     "horizontal": False, "vertical": True, "movementType": "Elastic"}}],
                   [viewport])
    cont = calls(("", "UILevelsDialog", "Continue"))
    return dialog("LevelsDialog", "Levels", 1100, "DialogLevelsTitle", [
        scroll,
        button("ContinueButton", from_bottom(0, 104, 480, 140), "button_primary.svg", "DialogContinue", DARK, 48, cont)], w=980,
        component="UILevelsDialog", close_call=cont,
        fields={"scrollRectComponent": "List", "levelButtonsContainer": "List/Viewport/Content",
                "levelButtonPrefab": "templates/ui/level_button.json"})

LANGS = [("ru", "Русский", "Russian"), ("en", "English", "English"), ("de", "Deutsch", "German"), ("fr", "Français", "French")]

def language_button(code, name, language, x, y):
    mark = node("Mark", rect((1, 1), (0.5, 0.5), (-8, -8), (84, 84)), [image("checkmark.svg", preserve=True)], active=False)
    caption = plain_label("Name", rect((0.5, 0), (0.5, 1), (0, -6), (300, 70)), name, 40, GOLD, bold=True)
    return node("Language_" + code, at(x, y, 232, 152),
                [image("flag_%s.svg" % code, raycast=True, preserve=True),
                 {"type": "UILanguageButton", "fields": {"mark": "Language_%s/Mark" % code, "language": language}},
                 {"type": "UIButton"}], [mark, caption])

def language_dialog():
    kids = [emblem("emblem_globe.svg", 180, 150)]
    pos = [(-210, 370), (210, 370), (-210, 630), (210, 630)]
    for (code, name, language), (x, y) in zip(LANGS, pos):
        kids.append(language_button(code, name, language, x, y))
    kids.append(primary("ContinueButton", "DialogContinue", 0, 870, 480, CLOSE))
    return dialog("LanguageDialog", "Language", 1000, "DialogLanguageTitle", kids)

def pause_dialog():
    def round_action(name, sprite, k, x, method, extra=()):
        return node(name, at(x, 255, 220, 230), [], [
            icon_button("Button", rect((0.5, 1), (0.5, 1), (0, 0), (150, 150)), sprite, calls(("", "UIPauseDialog", method)),
                        children=extra),
            label("Caption", rect((0.5, 0), (0.5, 0), (0, 0), (240, 70)), k, 36, CREAM, bold=True, best=(22, 36))])
    video = node("VideoBadge", rect((1, 1), (0.5, 0.5), (-10, -10), (72, 72)), [image("badge_video.svg", preserve=True)])
    # The switches: the object with the switch component takes the taps over its rectangle; its
    # pictures are children (the icon, and the check mark that shows the "on" state).
    def switch(name, row, off_sprite, on_sprite, size, mark_inset, component=None):
        comps = [{"type": component, "fields": {"raycastTarget": True, "checkMarkView": "%s/%s/CheckMark" % (row, name)}}] \
            if component else [{"type": "Button", "fields": {"onClick": []}}]
        return node(name, rect((0, 0.5), (0.5, 0.5), (65, 0), (size, size)),
                    comps + [{"type": "UIButton"}], [
            node("Icon", stretch(), [image(off_sprite, preserve=True)]),
            node("CheckMark", stretch(mark_inset, mark_inset, mark_inset, mark_inset), [image(on_sprite, preserve=True)])])
    sound_toggle = node("SoundsRow", at(0, 520, 700, 130), [], [
        switch("SoundsSwitch", "SoundsRow", "icon_sound_off.svg", "icon_sound_on.svg", 120, 0, "UISoundsSwitcher"),
        label("Caption", rect((0, 0.5), (0, 0.5), (150, 0), (540, 100)), "DialogSounds", 42, CREAM, align="MiddleLeft", best=(24, 42))])
    tutorial_toggle = node("TutorialRow", at(0, 660, 700, 130), [], [
        switch("TutorialSwitch", "TutorialRow", "checkbox.svg", "check_glyph.svg", 104, 6, "UITutorialSwitcher"),
        label("Caption", rect((0, 0.5), (0, 0.5), (150, 0), (540, 100)), "TutorialShowSwitcher", 42, CREAM, align="MiddleLeft", best=(24, 42))])
    cont = calls(("", "UIPauseDialog", "Continue"))
    return dialog("PauseDialog", "Pause", 1080, "DialogPauseTitle", [
        round_action("MenuButton", "icon_home.svg", "DialogMenu", -280, "Menu"),
        round_action("RestartButton", "icon_restart.svg", "DialogRestart", 0, "Restart"),
        round_action("SkipButton", "icon_skip.svg", "DialogSkip", 280, "Skip", [video]),
        divider(430),
        sound_toggle, tutorial_toggle,
        primary("ContinueButton", "DialogContinue", 0, 900, 520, cont, h=160)],
        component="UIPauseDialog", close_call=cont,
        fields={"videoAdsIcon": "SkipButton/Button/VideoBadge", "restartButton": "RestartButton", "skipButton": "SkipButton"})

def hog_locations_dialog():
    group = node("Buttons", at(0, 530, 880, 680),
                 [{"type": "GridLayoutGroup", "fields": {"cellSize": [420, 320], "spacing": [36, 36], "childAlignment": "MiddleCenter",
                                                         "constraint": "FixedColumnCount", "constraintCount": 2}}])
    # The order of the cards; each location needs stars on the one before it.
    order = [("Maya", "maya"), ("England", "england"), ("DaVinci", "davinci"), ("Steampunk", "steampunk")]
    cards = []
    for i, (t, f) in enumerate(order):
        cards.append({"locationType": t, "hasRequirement": i > 0, "requiredLocationType": order[i - 1][0] if i else t,
                      "background": S + "hog_location_%s.svg" % f})
    cont = calls(("", "UIHogLocationsDialog", "Continue"))
    return dialog("HogLocationsDialog", "HogLocations", 960, "DialogHogLocations", [
        node("Inset", stretch(36, 50, 36, 124), [image("dialog_inset.svg", "Sliced")]), group], w=980,
        component="UIHogLocationsDialog", close_call=cont,
        fields={"buttons": cards, "buttonPrefab": "templates/ui/location_button.json", "buttonsGroup": "Buttons"})

def hog_completed_dialog():
    stars = node("Stars", at(0, 260, 560, 120), [image("stars_bar_empty.svg", preserve=True)], [
        node("Filled", stretch(), [image("stars_bar_filled.svg", "Filled", preserve=True, fillMethod="Horizontal", fillOrigin=0, fillAmount=0.6)])])
    score_plate = node("ScorePlate", at(0, 510, 520, 170), [image("message_plate.svg", "Sliced")], [
        plain_label("Score", stretch(20, 10, 20, 10), "0", 96, GOLD, bold=True)])
    cont = button("ContinueButton", at(0, 820, 480, 150), "button_primary.svg", "DialogContinue", DARK, 48,
                  calls(("", "UIHogCompletedDialog", "Continue")))
    return dialog("HogCompletedDialog", "HogCompleted", 960, "DialogHogCompleted", [
        stars,
        label("ScoreCaption", at(0, 380, 760, 70), "DialogHogCompletedScore", 40, MUTED, best=(24, 40)),
        score_plate,
        plain_label("NextStar", at(0, 660, 800, 80), "", 38, CREAM, best=(22, 38)),
        cont], close=False, component="UIHogCompletedDialog",
        fields={"scoreLabel": "ScorePlate/Score", "nextStarScoreLabel": "NextStar", "buttonBackgroundImage": "ContinueButton",
                "starsImage": "Stars/Filled", "buttonBackgroundEnabledSprite": S + "button_primary.svg",
                "buttonBackgroundDisabledSprite": S + "button_disabled.svg"})

def hog_message_dialog():
    return node("HogMessageDialog", rect((0.5, 0.5), (0.5, 0.5), (0, 100), (W, 760)),
                [{"type": "UIHogMessageDialog", "fields": {"type": "HogMessage", "animationType": "Fade",
                                                            "foregroundMessageLabel": "Message/Label",
                                                            "foregroundTimerLabel": "Timer/Value"}},
                 {"type": "CanvasGroup", "fields": {"alpha": 1}}], [
        node("Message", at(0, 150, 800, 180), [image("title_ribbon.svg", "Sliced")], [
            node("Label", rect((0.5, 0.5), (0.5, 0.5), (0, 8), (560, 110)),
                 [text_comp(62, TITLE, True, best=(30, 62), wrap=False), key("HOGMessageGetReady")])]),
        node("Timer", at(0, 470, 420, 420), [image("emblem_timer.svg", preserve=True)], [
            node("Value", rect((0.5, 0.5), (0.5, 0.5), (0, 6), (240, 200)), [text_comp(150, TITLE, True, text="3")])])])

def hog_failed_dialog():
    return dialog("HogFailedDialog", "HogFailed", 800, "DialogFailedTitle", [
        emblem("emblem_hourglass.svg", 250),
        body("DialogFailedMessage", 455, 130, 44),
        secondary("MenuButton", "DialogMenu", -200, 650, 360, calls(("", "UIHogFailed", "Continue"))),
        primary("ReplayButton", "DialogRestart", 200, 650, 360, calls(("", "UIHogFailed", "Replay")))], close=False,
        component="UIHogFailed")

def rewarded(name, dtype, title, desc, em, watch_method):
    # The dialog writes the description itself (the offer, or the no-connection text while no video
    # is ready), so the label carries no translation key of its own.
    wifi = emblem("emblem_no_connection.svg", 250, name="WifiIcon", active=False)
    watch = primary("WatchButton", "DialogRewardedWatch", 200, 720, 380, calls(("", "UIRewardedDialog", watch_method)),
                    children=[node("VideoBadge", rect((1, 1), (0.5, 0.5), (-16, -14), (72, 72)), [image("badge_video.svg", preserve=True)])])
    cancel = calls(("", "UIRewardedDialog", "Cancel"))
    description = node("Description", at(0, 470, 800, 170), [text_comp(42, CREAM, text="", best=(26, 42), spacing=1.1)])
    # The two buttons share a centred row, so Cancel moves to the middle while Watch is hidden.
    buttons = node("Buttons", at(0, 720, 900, 150),
                   [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 40, "childAlignment": "MiddleCenter"}}],
                   [secondary("CancelButton", "DialogRewardedCancel", 0, 0, 360, cancel), watch])
    return dialog(name, dtype, 870, title, [
        emblem(em, 250), wifi,
        description,
        buttons], component="UIRewardedDialog", close_call=cancel,
        fields={"_watchButton": "Buttons/WatchButton", "_wifiIcon": "WifiIcon", "_descriptionLabel": "Description",
                "_normalTranslationKey": desc, "_noConnectionTranslationKey": "DialogNoInternetConnection",
                "_checkConnection": True})

def privacy_dialog():
    def page(k):
        return node("Description", at(0, 540, 800, 300), [text_comp(40, CREAM, text="", best=(32, 40), spacing=1.1), key(k)])
    local = node("TabLocalPolicy", stretch(), [], [page("DialogPrivacyLocal")])
    updated = node("TabUpdatedNotification", stretch(), [], [page("DialogPrivacyUpdated")], active=False)
    return dialog("PrivacyDialog", "PrivacyPolicy", 1020, "MenuPrivacy", [
        emblem("emblem_privacy.svg", 240, 220), local, updated,
        divider(730),
        secondary("PolicyButton", "MenuPrivacy", -210, 870, 380, calls(("", "UIPrivacyDialog", "OpenPolicy"))),
        primary("AgreeButton", "DialogContinue", 210, 870, 380, calls(("", "UIPrivacyDialog", "Agree")))],
        close=False, component="UIPrivacyDialog",
        fields={"_tabLocalPolicy": "TabLocalPolicy", "_tabUpdatedNotification": "TabUpdatedNotification"})

def notice(name, dtype, title, desc, em):
    return dialog(name, dtype, 780, title, [
        emblem(em, 250),
        body(desc, 455, 140, 44),
        primary("CloseButton2", "DialogNoAdsClose", 0, 640, 440, CLOSE)])

ALL = {
    "pause.json": pause_dialog, "help.json": help_dialog, "rate.json": rate_dialog, "last_level.json": last_level_dialog,
    "levels.json": levels_dialog, "language.json": language_dialog, "quit.json": quit_dialog,
    "hog_locations.json": hog_locations_dialog, "hog_completed.json": hog_completed_dialog,
    "hog_message.json": hog_message_dialog, "hog_failed.json": hog_failed_dialog,
    "rewarded.json": lambda: rewarded("RewardedDialog", "Rewarded", "DialogRewardedTitle", "DialogRewardedDescription", "emblem_video.svg", "Watch"),
    "privacy_policy.json": privacy_dialog,
    "hint.json": lambda: rewarded("HintDialog", "Hint", "DialogHintTitle", "DialogHintDescription", "emblem_hint.svg", "WatchForHint"),
    "no_hints.json": lambda: notice("NoHintsDialog", "NoHints", "DialogHintTitle", "DialogNoHintsDescription", "emblem_no_hints.svg"),
    "no_ads.json": lambda: notice("NoAdsDialog", "NoAds", "DialogNoAdsTitle", "DialogNoAdsMessage", "emblem_no_connection.svg"),
}

def write_all():
    for fname, fn in ALL.items():
        write("dialogs/" + fname, fn())

if __name__ == "__main__":
    write_all()
