# Regenerates every SVG of the interface kit into the folder above this one:  python3 make_all.py
import gen_icons, gen_panels, gen_parts, gen_extras, gen_thumbs, gen_menu_bg, gen_logo, gen_gates, gen_screens

for n, gl, face in gen_icons.ICONS:
    gen_icons.round_button(n, gl, face)
gen_panels.dialog_panel(); gen_panels.title_ribbon(); gen_panels.buttons()
gen_parts.stars(); gen_parts.checkmark(); gen_parts.padlock(); gen_parts.level_tiles(); gen_parts.inventory()
gen_parts.top_bar(); gen_parts.tip_plate(); gen_parts.overlays()
gen_extras.emblems(); gen_extras.rate_stars(); gen_extras.flags(); gen_extras.pointer(); gen_extras.badges(); gen_extras.misc_plates()
gen_extras.location_stars_plate()
gen_thumbs.maya(); gen_thumbs.england(); gen_thumbs.davinci(); gen_thumbs.steampunk()
gen_menu_bg.menu_background(); gen_logo.logo()
gen_gates.gate("gate_top.svg", True); gen_gates.gate("gate_bottom.svg", False); gen_gates.wing("gate_wing.svg")
gen_screens.overlay_texture(); gen_screens.loading_background(); gen_screens.loading_ring(); gen_screens.stage_backdrop()
