// A sound the game can do without never takes a whole template down with it: a missing or damaged
// clip plays silence and is logged, while the asset checker still lists the problem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "../animation/temp_assets.hpp"

namespace {

using engine::animation_testing::TempAssets;

// Builds two templates in a temporary folder, each with an AudioSource naming a clip that cannot
// load: one file holds plain text, the other does not exist. Both must still instantiate with a
// clip of at least one frame and log an error naming template and clip. The checker then runs on
// the same manager and must still list both as problems.
TEST(AssetStandInTest, AMissingOrDamagedClipPlaysSilenceAndTheCheckerStillSaysSo) {
    TempAssets assets;
    assets.Text("sounds/click.wav", "this is not a sound file at all");
    const char* cases[][2] = {
        {"templates/damaged.json", "sounds/click.wav"},
        {"templates/missing.json", "sounds/nowhere.wav"},
    };
    for (const auto& c : cases)
        assets.Text(c[0], std::string(R"({"name": "Button", "components": [{"type": "AudioSource", "fields": {"clip": ")") +
                              c[1] + R"("}}]})");

    engine::World world;
    engine::AssetManager& manager = world.GetSystem<engine::AssetManager>();
    manager.SetRoot(assets.root);
    manager.SetGeneratedRoots({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        // Opened afresh for each case, so lines logged for damaged.json cannot satisfy the checks
        // for missing.json.
        engine::LogCapture log(engine::LogLevel::Error);
        engine::GameObject* button = engine::Instantiate(world, c[0]);
        ASSERT_NE(button, nullptr) << ::testing::PrintToString(log.Lines());
        auto* source = button->GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->clip(), nullptr) << "a silent stand-in";
        EXPECT_GT(source->clip()->frameCount(), 0u);
        EXPECT_TRUE(log.Contains(c[0]) && log.Contains(c[1])) << ::testing::PrintToString(log.Lines());
        EXPECT_TRUE(log.Contains("plays silence")) << ::testing::PrintToString(log.Lines());
    }

    engine::AssetChecker checker(manager);
    checker.Run();
    std::vector<std::string> files;
    // Lines starting with "registry: " are left out, so the count covers files alone. Three
    // remain: click.wav itself and the clip field of each template. nowhere.wav has no line of its
    // own because there is no such file to visit.
    for (const std::string& line : checker.problems())
        if (line.rfind("registry: ", 0) != 0) files.push_back(line);
    ASSERT_EQ(files.size(), 3u) << ::testing::PrintToString(files);
    EXPECT_EQ(files[0].rfind("sounds/click.wav: ", 0), 0u) << files[0];
    EXPECT_EQ(files[1].rfind("templates/damaged.json: /components/0/fields/clip: cannot load sounds/click.wav", 0), 0u) << files[1];
    EXPECT_EQ(files[2].rfind("templates/missing.json: /components/0/fields/clip: cannot load sounds/nowhere.wav", 0), 0u) << files[2];
}

}  // namespace
