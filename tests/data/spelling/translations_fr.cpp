// A table with one misspelt word per language, for the spelling check's own test.
    {"MenuHiddenObjectsProgress", "Étoiles : {0} / {1}"},
    {"Hint", "Astuse"},
