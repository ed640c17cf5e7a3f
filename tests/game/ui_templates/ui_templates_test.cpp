// The interface templates as data: every caption key they name has a text in the English table
// (a missing one shows "-" to the player), and the interface composed from templates/ui/gui.json
// holds each of the sixteen dialog types and each of the four screen types exactly once (a
// missing one makes ShowDialog or SwitchScreen show nothing, silently).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_manager.hpp"
#include "game/localisation/translations.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path AssetsRoot() { return engine::AssetManager::DefaultRoot(); }

json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot open " << file;
    json j;
    if (in) in >> j;
    return j;
}

// Visits every node of a template tree; with `stack`, {"template": ...} children are followed into
// their files, without it they are skipped (their own file is visited on its own).
template <class F>
void VisitNodes(const json& node, const F& visit, std::set<std::string>* stack) {
    if (node.contains("template")) {
        if (!stack) return;
        std::string path = node["template"].get<std::string>();
        if (stack->count(path)) return;
        stack->insert(path);
        VisitNodes(ReadJson(AssetsRoot() / path), visit, stack);
        stack->erase(path);
        return;
    }
    visit(node);
    if (node.contains("children"))
        for (const json& child : node["children"]) VisitNodes(child, visit, stack);
}

const json* FindComponent(const json& node, const std::string& type) {
    if (!node.contains("components")) return nullptr;
    for (const json& c : node["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

std::vector<fs::path> InterfaceTemplates() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(AssetsRoot() / "templates" / "ui"))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    return files;
}

TEST(UiTemplatesTest, EveryCaptionKeyHasAnEnglishText) {
    const Game::TranslationTable& english = Game::Translations::translationsEN();
    std::vector<fs::path> files = InterfaceTemplates();
    ASSERT_FALSE(files.empty());
    int keys = 0;
    for (const fs::path& file : files) {
        VisitNodes(ReadJson(file), [&](const json& node) {
            std::vector<std::string> named;
            if (const json* label = FindComponent(node, "UILocalizedText")) named.push_back(label->at("fields").value("key", ""));
            if (const json* gates = FindComponent(node, "UIGates"))
                for (const json& tip : gates->at("fields").value("hints", json::array())) named.push_back(tip.get<std::string>());
            for (const std::string& key : named) {
                ++keys;
                EXPECT_TRUE(english.Contains(key)) << file.filename() << " node \"" << node.value("name", "") << "\": no text for key \"" << key << "\"";
            }
        }, nullptr);
    }
    EXPECT_GT(keys, 50);  // the dialogs, the menu and the gates carry captions
}

TEST(UiTemplatesTest, TheInterfaceHoldsEveryDialogAndScreenOnce) {
    std::map<std::string, int> dialogs, screens;
    int gates = 0, hovers = 0;
    std::set<std::string> stack;
    VisitNodes(ReadJson(AssetsRoot() / "templates/ui/gui.json"), [&](const json& node) {
        if (const json* d = FindComponent(node, "UIDialog")) ++dialogs[d->at("fields").value("type", "Pause")];
        if (const json* s = FindComponent(node, "UIScreen")) ++screens[s->at("fields").value("type", "Menu")];
        if (FindComponent(node, "UIGates")) ++gates;
        if (FindComponent(node, "UIHover")) ++hovers;
    }, &stack);

    const char* dialogTypes[] = {"Pause", "Help", "Rate", "LastLevel", "Levels", "Language", "Quit", "HogLocations",
                                 "HogCompleted", "HogMessage", "HogFailed", "Rewarded", "PrivacyPolicy", "Hint", "NoHints", "NoAds"};
    for (const char* type : dialogTypes) EXPECT_EQ(dialogs[type], 1) << "dialog " << type;
    EXPECT_EQ(dialogs.size(), 16u);
    for (const char* type : {"Menu", "Game", "Loading", "Hog"}) EXPECT_EQ(screens[type], 1) << "screen " << type;
    EXPECT_EQ(screens.size(), 4u);
    EXPECT_EQ(gates, 1);
    EXPECT_EQ(hovers, 1);
}

}  // namespace
