// A table with one misspelt word per language, for the spelling check's own test.
    {"DialogNoInternetConnection", "Проверьте соедиение с интернетом."},
