# The four screens, the gates, the dim overlay, the canvas that holds them, and the small prefabs
# (level button, location card, object-list slot).
from tpl import *
import dialogs as D

def top(x, y, w, h, ax=0.5):
    """Placed by its centre, y measured down from the parent's top edge, anchored at x fraction ax."""
    return rect((ax, 1), (0.5, 0.5), (x, -y), (w, h))

def bottom(x, y, w, h, ax=0.5):
    return rect((ax, 0), (0.5, 0.5), (x, y), (w, h))

def full_picture(name, sprite):
    # a square picture that covers the whole window (not only the stage its screen is kept to) at
    # every shape, without stretching
    return node(name, rect((0.5, 0.5), (0.5, 0.5), (0, 0), (1920, 1920)),
                [image(sprite), {"type": "AspectRatioFitter", "fields": {"aspectMode": "EnvelopeParent", "aspectRatio": 1,
                                                                        "envelopeCanvas": True}}])

# The portrait stage: screens, notifications and dialogs keep to a centred 1080 x 1920 rectangle on
# every window shape (the canvas expands so that it always fits); what lies beyond it is covered by
# the screens' backgrounds, the room's art, the overlay and the gates.
STAGE_ASPECT = 1080.0 / 1920.0

def stage_fit():
    return {"type": "AspectRatioFitter", "fields": {"aspectMode": "FitInParent", "aspectRatio": STAGE_ASPECT}}

def screen(name, stype, kids, comps=()):
    return node(name, stretch(), [{"type": "UIScreen", "fields": {"type": stype, "onShown": []}}] + list(comps), kids)

# ---- menu --------------------------------------------------------------------------------------

def menu_screen():
    play = button("ContinueButton", top(0, 1060, 640, 200), "button_primary.svg", "MenuContinue", DARK, 66,
                  onclick=calls(("", "UIMenuScreen", "Continue")),
                  sub=plain_label("ContinueHint", stretch(40, 30, 40, 118), "Level 001", 36, "#5a3a14", best=(22, 36)),
                  caption_rt=stretch(40, 64, 40, 16))
    levels = button("LevelsButton", top(0, 1290, 580, 170), "button_secondary.svg", "MenuLevels", CREAM, 52,
                    handler=show_dialog("Levels"),
                    sub=plain_label("LevelsProgress", stretch(40, 24, 40, 100), "0/110", 32, GOLD, best=(20, 32)),
                    caption_rt=stretch(40, 54, 40, 14))
    hog = button("HiddenObjectsButton", top(0, 1490, 580, 170), "button_secondary.svg", "MenuHiddenObjects", CREAM, 52,
                 handler=show_dialog("HogLocations"),
                 sub=plain_label("HiddenObjectsProgress", stretch(40, 24, 40, 100), "0/20", 32, GOLD, best=(20, 32)),
                 caption_rt=stretch(40, 54, 40, 14))
    row = []
    items = [("LanguageButton", "icon_language.svg", "MenuLanguage", show_dialog("Language")),
             ("PrivacyButton", "icon_privacy.svg", "MenuPrivacy", {"type": "UIExternalLink", "fields": {"urlAndroid": PRIVACY_URL}}),
             ("RateButton", "icon_rate.svg", "MenuRate", {"type": "UIMarketLink", "fields": {"bundleId": STORE_ID, "utmSource": "menu_rate"}}),
             ("MoreGamesButton", "icon_more_games.svg", "MenuMoreGames", {"type": "Button", "fields": {"onClick": calls(("", "UIMenuScreen", "More"))}}),
             ("QuitButton", "icon_quit.svg", "MenuQuit", show_dialog("Quit"))]
    for i, (n, spr, k, handler) in enumerate(items):
        x = (i - 2) * 196
        row.append(node(n, bottom(x, 150, 190, 210), [], [
            icon_button("Button", rect((0.5, 1), (0.5, 1), (0, 0), (130, 130)), spr, handler=handler),
            label("Caption", rect((0.5, 0), (0.5, 0), (0, -14), (200, 84)), k, 32, CREAM, bold=True, best=(32, 32), shadow=True)]))
    menu = {"type": "UIMenuScreen", "fields": {"type": "Menu", "onShown": [],
             "continueHintLabel": "ContinueButton/ContinueHint", "levelsProgressLabel": "LevelsButton/LevelsProgress",
             "hogProgressLabel": "HiddenObjectsButton/HiddenObjectsProgress",
             "_adsButtonTransform": "Links/MoreGamesButton/Button"}}
    return node("MenuScreen", stretch(), [menu], [
        full_picture("Background", "menu_background.svg"),
        node("Logo", top(0, 300, 1000, 380), [image("logo.svg", preserve=True)]),
        # Help: how to play and a mail to us, in the corner where the game screen keeps its hint.
        icon_button("HelpButton", rect((1, 1), (0.5, 0.5), (-84, -84), (130, 130)), "icon_help.svg", handler=show_dialog("Help")),
        play, levels, hog,
        node("Links", stretch(), [], row),
        node("Version", rect((1, 0), (1, 0), (-28, 8), (600, 40)), [text_comp(32, MUTED, align="LowerRight", text=""), {"type": "UIVersionLabel"}]),
    ])

# ---- loading -----------------------------------------------------------------------------------

def loading_screen():
    return screen("LoadingScreen", "Loading", [
        full_picture("Background", "loading_background.svg"),
        node("Logo", top(0, 300, 1000, 380), [image("logo.svg", preserve=True)]),
        node("Spinner", bottom(0, 420, 150, 150), [image("loading_ring.svg", preserve=True)]),
        label("Label", bottom(0, 300, 700, 80), "Loading", 50, GOLD, bold=True, shadow=True),
    ])

# ---- game --------------------------------------------------------------------------------------

def top_bar(center):
    kids = [node("Bar", rect((0, 1), (0.5, 1), (0, 0), (0, 150), anchor_max=(1, 1)), [image("top_bar.svg", "Sliced")])]
    kids += center
    return node("TopBar", rect((0, 1), (0.5, 1), (0, 0), (0, 150), anchor_max=(1, 1)), [], kids)

def pause_button(onclick=None):
    return icon_button("PauseButton", rect((0, 1), (0.5, 0.5), (84, -66), (118, 118)), "icon_pause.svg", onclick,
                       handler=None if onclick else show_dialog("Pause"))

def hint_button(name="HintButton", with_timer=False, handler=None, onclick=None):
    kids = [node("Glow", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (230, 230)), [image("hint_glow.svg")])]
    kids.append(icon_button("Button", stretch(), "icon_hint.svg", onclick, handler=handler))
    if with_timer:
        kids.append(node("TimerGroup", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (96, 96)),
                         [{"type": "CanvasGroup", "fields": {"alpha": 0}}, image("timer_badge.svg", preserve=True)],
                         [plain_label("Seconds", stretch(), "15", 44, TITLE, bold=True)], active=False))
    return node(name, rect((1, 1), (0.5, 0.5), (-84, -66), (118, 118)), [], kids)

def level_plate(name="LevelPlate", text_name="LevelLabel", text="", extra=()):
    return node(name, rect((0.5, 1), (0.5, 0.5), (0, -62), (420, 112)), [image("label_plate.svg", "Sliced")],
                [node(text_name, stretch(40, 8, 40, 8), [text_comp(44, TITLE, True, text=text, best=(24, 44), wrap=False)] + list(extra))])

def inventory_cells(n=6, size=150, gap=8):
    # Each cell's frame stays put; its Slot (the UICell) holds the item's picture and the selection
    # frame, and is what a drag moves.
    cells = []
    total = n * size + (n - 1) * gap
    for i in range(n):
        x = -total / 2 + size / 2 + i * (size + gap)
        path = "InventoryBar/Cells/Cell%d/Slot/" % (i + 1)
        icon = image(None, preserve=True); icon["enabled"] = False
        slot = node("Slot", stretch(), [{"type": "UICell", "fields": {
            "raycastTarget": True, "cellSize": 130,
            "entityIconComponent": path + "Icon", "selectionView": path + "Selection"}}], [
            node("Selection", stretch(-4, -4, -4, -4), [image("inventory_cell_selected.svg")], active=False),
            node("Icon", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (130, 130)), [icon])])
        cells.append(node("Cell%d" % (i + 1), rect((0.5, 0.5), (0.5, 0.5), (x, -6), (size, size)),
                          [image("inventory_cell.svg")], [slot]))
    return cells

def object_slot(i, x):
    # The picture and the name start hidden: UIObjectsList shows them for the object it links here.
    picture = image(None, preserve=True)
    picture["enabled"] = False
    name = text_comp(32, INK, True, text="", best=(32, 32), spacing=0.95)
    name["enabled"] = False
    return node("Object%d" % i, rect((0.5, 0.5), (0.5, 0.5), (x, -6), (300, 200)), [image("hog_slot.svg", "Sliced")], [
        node("Image", rect((0.5, 1), (0.5, 0.5), (0, -62), (110, 110)), [picture]),
        node("Label", rect((0.5, 0), (0.5, 0.5), (0, 42), (290, 76)), [name])])

def object_list(name, active=True, parent="InventoryBar/"):
    # Reference paths start at the screen's root: the list sits in the inventory bar.
    slots = [parent + name + "/Object%d" % (i + 1) for i in range(3)]
    links = [{"label": "%s/Label" % s, "image": "%s/Image" % s} for s in slots]
    return node(name, stretch(), [{"type": "UIObjectsList", "fields": {"links": links}}],
                [object_slot(i + 1, (i - 1) * 320) for i in range(3)], active=active)

def inventory_bar(kids):
    return node("InventoryBar", rect((0, 0), (0.5, 0), (0, 0), (0, 260), anchor_max=(1, 0)),
                [image("inventory_bar.svg", "Sliced", raycast=True)], kids)

def game_screen():
    bar = inventory_bar([node("Cells", stretch(), [], inventory_cells()), object_list("ObjectsList", active=False)])
    bar["components"].append({"type": "UIInventory", "fields": {
        "cells": ["InventoryBar/Cells/Cell%d/Slot" % (i + 1) for i in range(6)],
        "levelName": "TopBar/LevelPlate/LevelLabel"}})
    # A room that is itself a hidden-object search shows the object list instead of the cells.
    cells = {"type": "GameScreenController", "fields": {"defaultCells": "InventoryBar/Cells", "hogCells": "InventoryBar/ObjectsList"}}
    root = screen("GameScreen", "Game", [
        top_bar([pause_button(), level_plate(text="Level 001", extra=[{"type": "UILevelIdLabel"}]),
                 hint_button(handler={"type": "UIShowHintButton"})]),
        bar,
    ], [cells])
    root["components"][1]["fields"]["onShown"] = calls(("", "GameScreenController", "OnShown"))
    return root

# ---- hidden objects ----------------------------------------------------------------------------

def hog_screen():
    multiplier = node("Multiplier", rect((1, 1), (0.5, 0.5), (-240, -66), (112, 112)), [image("multiplier_back.svg", preserve=True)], [
        node("Ring", stretch(), [image("multiplier_ring.svg", "Filled", preserve=True, fillMethod="Radial360", fillOrigin=2, fillAmount=0)]),
        plain_label("Value", stretch(8, 8, 8, 8), "", 40, TITLE, bold=True)])
    hint = "TopBar/HintButton/"
    hog = {"type": "UIHogScreen", "fields": {"type": "Hog", "onShown": [],
           "hintButtonTransform": "TopBar/HintButton", "levelTimerLabel": "TopBar/TimerPlate/TimerLabel",
           "multiplierIndicatorLabel": "TopBar/Multiplier/Value", "multiplierIndicatorView": "TopBar/Multiplier/Ring",
           "hintTimerLabel": hint + "TimerGroup/Seconds", "hintButtonView": hint + "Button",
           "hintTimerGroup": hint + "TimerGroup", "hintEffectView": hint + "Glow"}}
    bar = top_bar([pause_button(calls(("", "UIHogScreen", "OnPause"))), level_plate("TimerPlate", "TimerLabel", "00:00"), multiplier,
                   hint_button(with_timer=True, onclick=calls(("", "UIHogScreen", "OnHint")))])
    # The bar takes the taps that miss its buttons (the hint button cooling down among them), so
    # they never reach the picture below as misses.
    bar["children"][0]["components"][1]["fields"]["raycastTarget"] = True
    return node("HogScreen", stretch(), [hog], [bar, inventory_bar([object_list("ObjectsList")])])

# ---- overlay, gates ----------------------------------------------------------------------------

def hover():
    return node("Hover", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (1920, 1920)),
                [image("overlay_dim.svg", color="#ffffff00", raycast=True),
                 {"type": "AspectRatioFitter", "fields": {"aspectMode": "EnvelopeParent", "aspectRatio": 1}},
                 {"type": "UIHover", "fields": {"data": [{"type": "Black", "sprite": S + "overlay_dim.svg"},
                                                          {"type": "Texture", "sprite": S + "overlay_texture.svg"}]}}])

# The gates move their halves by fixed steps: the upper one 590 units down, the lower one 825 up.
# Scaled by 1920 / 1415 those steps meet exactly across a 1920 unit tall canvas, so the whole gates
# object is scaled; its contents are scaled back to canvas units.
GATE_SCALE = 1920.0 / 1415.0
PRIVACY_URL = "https://roomlock.example/"   # the published policy page (the privacy check reads the same page)
STORE_ID = "com.quenlow.brimvault2"          # this game's own store page
UNSCALE = 1415.0 / 1920.0

# Beyond the square the halves are continued by plain lacquered wings (left, right and outward), so
# the closed gates cover windows from 0.45 to 2.4 wide; they move with their half.
GATE_WING = 1800

def gate_wings(top):
    W = GATE_WING
    up, down = (W, 0) if top else (0, W)   # how far the wings reach past the half's outer edge
    y = 1 if top else 0
    def wing(n, a_min, a_max, o_min, o_max):
        return {"name": n, "components": [
            {"type": "RectTransform", "fields": {"anchorMin": list(a_min), "anchorMax": list(a_max), "pivot": [0.5, 0.5],
                                                 "offsetMin": list(o_min), "offsetMax": list(o_max)}},
            image("gate_wing.svg")]}
    return [wing("WingLeft", (0, 0), (0, 1), (-W, -down), (0, up)),
            wing("WingRight", (1, 0), (1, 1), (0, -down), (W, up)),
            wing("WingOuter", (0, y), (1, y), (0, -down), (0, up))]

def gates():
    tips = ["Hint00", "Hint01", "Hint02", "Hint03", "Hint04", "Hint05"]
    upper = node("GateTop", rect((0.5, 1), (0.5, 0), (0, 0), (1415, 590)), [image("gate_top.svg")], gate_wings(True), active=False)
    plate = node("TipPlate", rect((0.5, 1), (0.5, 0.5), (0, -450), (780, 240)), [image("tip_plate.svg", "Sliced")], [
        node("TipLabel", stretch(70, 34, 70, 34), [text_comp(38, INK, False, "MiddleCenter", text="", best=(22, 38))])])
    prev_b = icon_button("PrevTip", rect((0.5, 1), (0.5, 0.5), (-470, -450), (110, 110)), "icon_arrow_left.svg",
                         calls(("", "UIGates", "PrevHint")))
    next_b = icon_button("NextTip", rect((0.5, 1), (0.5, 0.5), (470, -450), (110, 110)), "icon_arrow_right.svg",
                         calls(("", "UIGates", "NextHint")))
    cont = label("ContinueLabel", rect((0.5, 1), (0.5, 0.5), (0, -700), (900, 80)), "TapToContinue", 40, TITLE, bold=True,
                 best=(24, 40), shadow=True, active=False)
    pointer = node("ContinuePointer", rect((0.5, 1), (0.5, 0.5), (0, -820), (120, 124)), [image("tap_pointer.svg", preserve=True)], active=False)
    content = node("Content", rect((0.5, 1), (0.5, 1), (0, 0), (1920, 1120)), [], [plate, prev_b, next_b, cont, pointer], scale=[UNSCALE, UNSCALE, 1])
    lower = node("GateBottom", rect((0.5, 0), (0.5, 1), (0, 0), (1415, 825)), [image("gate_bottom.svg")], gate_wings(False) + [content], active=False)
    g = {"type": "UIGates", "enabled": False, "fields": {
        "continueLabel": "GateBottom/Content/ContinueLabel", "continuePointer": "GateBottom/Content/ContinuePointer",
        "gateTop": "GateTop", "gateBottom": "GateBottom", "hintLabel": "GateBottom/Content/TipPlate/TipLabel", "hints": tips}}
    root = node("Gates", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (1415, 1415)),
                [g, {"type": "Button", "fields": {"onClick": calls(("", "UIGates", "Continue"))}}], [upper, lower],
                scale=[GATE_SCALE, GATE_SCALE, 1])
    return root

# ---- prefabs -----------------------------------------------------------------------------------

def level_button():
    lb = {"type": "UILevelButton", "fields": {"openedSprite": S + "level_tile_open.svg", "closedSprite": S + "level_tile_closed.svg",
                                              "openedColor": TITLE, "closedColor": "#9aa3a0", "completedCheckmark": "Checkmark", "label": "Label"}}
    return node("LevelButton", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (160, 180)),
                [image("level_tile_open.svg", raycast=True, preserve=True), lb, {"type": "UIButton"}],
                [plain_label("Label", rect((0.5, 0.5), (0.5, 0.5), (0, 4), (140, 80)), "001", 46, TITLE, bold=True),
                 node("Checkmark", rect((1, 1), (0.5, 0.5), (-14, -18), (66, 66)), [image("checkmark.svg", preserve=True)], active=False)])

def location_button():
    # The card's parts that the location button switches: the stars plate, the filled stars and the
    # points when the location is playable; the locked message (with its padlock) when it is not.
    stars_bg = node("StarsBackground", rect((0.5, 0), (0.5, 0.5), (0, 76), (340, 100)), [image("location_stars_plate.svg")])
    stars = node("StarsFill", rect((0.5, 0), (0, 1), (-112, 118), (224, 48)),
                 [image("stars_bar_filled.svg", "Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0)])
    points = node("Points", rect((0.5, 0), (0.5, 0.5), (0, 52), (330, 40)), [text_comp(32, GOLD, True, text="0/100", best=(32, 32), wrap=False)])
    message = node("Message", rect((0.5, 0.5), (0.5, 0.5), (0, -46), (380, 170)),
                   [text_comp(32, CREAM, True, best=(32, 32), spacing=1.0), key("DialogHogLocationsLocked")],
                   [node("Padlock", rect((0.5, 1), (0.5, 0), (0, 8), (64, 76)), [image("padlock.svg", preserve=True)])], active=False)
    card = {"type": "UILocationButton", "fields": {"backgroundImageView": "Picture", "starsView": "StarsFill",
                                                   "starsBackgroundView": "StarsBackground", "pointsLabel": "Points",
                                                   "messageLabel": "Message"}}
    return node("LocationButton", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (420, 320)), [card, {"type": "UIButton"}], [
        node("Picture", stretch(24, 24, 24, 24), [image("hog_location_maya.svg", raycast=True)]),
        node("Frame", stretch(), [image("location_frame.svg", "Sliced", fillCenter=False)]),
        stars_bg, stars, points, message])

# ---- the canvas --------------------------------------------------------------------------------

def gui():
    screens = [{"template": "templates/ui/screens/loading.json"}, {"template": "templates/ui/screens/menu.json"},
               {"template": "templates/ui/screens/game.json"}, {"template": "templates/ui/screens/hog.json"}]
    dialogs = [{"template": "templates/ui/dialogs/" + n} for n in D.ALL.keys()]
    return node("GUI", stretch(),
                [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 10}},
                 {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920], "screenMatchMode": "Expand",
                                                     "matchWidthOrHeight": 1}}], [
        node("Screens", stretch(), [stage_fit()], screens),
        {"template": "templates/ui/tutorial.json"},
        node("Notifications", stretch(), [stage_fit(), {"type": "UINotifications", "fields": {"notificationPrefab": "templates/ui/notification.json"}}]),
        {"template": "templates/ui/hover.json"},
        node("Dialogs", stretch(), [stage_fit()], dialogs),
        {"template": "templates/ui/gates.json"},
    ])

# ---- a floating notification label ------------------------------------------------------------

def notification():
    return node("Notification", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (700, 90)),
                [text_comp(46, GOLD, True, text="", best=(24, 46), wrap=False)])

def write_all():
    write("notification.json", notification())
    write("screens/menu.json", menu_screen())
    write("screens/loading.json", loading_screen())
    write("screens/game.json", game_screen())
    write("screens/hog.json", hog_screen())
    write("hover.json", hover())
    write("gates.json", gates())
    write("level_button.json", level_button())
    write("location_button.json", location_button())
    write("gui.json", gui())

if __name__ == "__main__":
    write_all()
