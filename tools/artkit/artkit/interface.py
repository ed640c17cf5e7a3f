"""The colours of the game's interface (screens, dialogs, buttons, the keypad): deep teal lacquer,
polished brass, burgundy ribbons, ruby warnings, jade confirmations and parchment for reading."""

NIGHT = "#0b1a20"; TEAL_D = "#0f2a31"; TEAL = "#16404a"; TEAL_M = "#1f5660"; TEAL_L = "#2f7a80"; TEAL_HL = "#6cc0bb"
GOLD_HL = "#fbf0c8"; GOLD_L = "#f2d98c"; GOLD = "#d9b45a"; BRASS = "#b08a3e"; BRONZE = "#7a5a24"; BRONZE_D = "#4a3414"
UMBER = "#241808"; CREAM = "#f3e6c4"; PARCH = "#ead9b2"; PARCH_L = "#f6ecd2"; PARCH_D = "#c9b083"; INK = "#2e2216"
RUBY = "#a8322d"; RUBY_D = "#5a1316"; RUBY_L = "#d85a4c"; BURG = "#7b1e2b"; BURG_D = "#3e0d15"; BURG_L = "#a8384a"
JADE = "#3f9a6a"; JADE_D = "#1d5236"; JADE_L = "#8fdcab"
SHADOW = "#03090b"
