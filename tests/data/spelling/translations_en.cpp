// A table with one misspelt word per language, for the spelling check's own test.
    {"DialogQuitDescription", "Do you realy want to quit the game?"},
    {"Version", "Version: {0}"},
