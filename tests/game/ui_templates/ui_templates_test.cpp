// The interface templates as data: every caption key they name has a text in the English table
// (a missing one shows "-" to the player); the interface composed from templates/ui/gui.json
// holds each of the sixteen dialog types and each of the four screen types exactly once (a
// missing one makes ShowDialog or SwitchScreen show nothing, silently); and the gate halves, moved
// by UIGates' fixed steps, rest just off the screen when open and meet without a gap when closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_manager.hpp"
#include "engine/reflect/type_registry.hpp"
#include "game/localisation/translations.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"
#include "game/ui/screens/ui_screen.hpp"
#include "game/ui/ui_gates.hpp"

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

// The first component of the node whose registered type is `Base` or derives from it.
template <class Base>
const json* FindComponentOfKind(const json& node) {
    const engine::ComponentType* base = engine::TypeRegistry::Instance().Find<Base>();
    if (!base || !node.contains("components")) return nullptr;
    for (const json& c : node["components"]) {
        const engine::ComponentType* type = engine::TypeRegistry::Instance().Find(c.value("type", ""));
        if (type && type->IsA(*base)) return &c;
    }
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
        if (const json* d = FindComponentOfKind<Game::UI::Dialogs::UIDialog>(node)) ++dialogs[d->at("fields").value("type", "Pause")];
        if (const json* s = FindComponentOfKind<Game::UI::Screens::UIScreen>(node)) ++screens[s->at("fields").value("type", "Menu")];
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

const json& Child(const json& node, const std::string& name) {
    for (const json& c : node.at("children"))
        if (c.value("name", "") == name) return c;
    ADD_FAILURE() << "no child " << name;
    static const json none = json::object();
    return none;
}

TEST(UiTemplatesTest, GateHalvesRestOffScreenAndMeetAcrossTheCanvas) {
    const json gates = ReadJson(AssetsRoot() / "templates/ui/gates.json");
    const json gui = ReadJson(AssetsRoot() / "templates/ui/gui.json");
    const json* scaler = FindComponent(gui, "CanvasScaler");
    ASSERT_NE(scaler, nullptr);
    // The canvas is always 1920 units tall: it matches the screen's height.
    EXPECT_EQ(scaler->at("fields").at("matchWidthOrHeight").get<float>(), 1.0f);
    const float canvasHeight = scaler->at("fields").at("referenceResolution")[1].get<float>();

    const float scale = gates.at("transform").at("scale")[1].get<float>();
    auto fields = [](const json& node) { return FindComponent(node, "RectTransform")->at("fields"); };
    const json top = fields(Child(gates, "GateTop"));
    const json bottom = fields(Child(gates, "GateBottom"));
    using Game::UI::UIGates;
    // Open (anchored at 0, 0) each half lies just beyond its edge of the screen...
    EXPECT_EQ(top.at("anchorMin")[1].get<float>(), 1.0f);
    EXPECT_EQ(top.at("pivot")[1].get<float>(), 0.0f);
    EXPECT_EQ(bottom.at("anchorMin")[1].get<float>(), 0.0f);
    EXPECT_EQ(bottom.at("pivot")[1].get<float>(), 1.0f);
    // ...is exactly as tall as its closing step, so it ends flush with the seam when closed...
    EXPECT_FLOAT_EQ(top.at("sizeDelta")[1].get<float>(), -UIGates::TOP_CLOSED_POSITION.y);
    EXPECT_FLOAT_EQ(bottom.at("sizeDelta")[1].get<float>(), UIGates::BOTTOM_CLOSED_POSITION.y);
    // ...and the two steps, scaled, cover the canvas from top to bottom.
    const float covered = scale * (UIGates::BOTTOM_CLOSED_POSITION.y - UIGates::TOP_CLOSED_POSITION.y);
    EXPECT_NEAR(covered, canvasHeight, 0.5f);
    // The gates object itself spans the canvas, so its rectangle catches every tap while closed.
    const json root = fields(gates);
    EXPECT_GE(scale * root.at("sizeDelta")[1].get<float>(), canvasHeight - 0.5f);
}

}  // namespace
