// Live reloading (--watch) of room 3 from an assets folder whose room template the test edits: a
// change is picked up within a second where the room stands; a broken file keeps the last good room
// and says which file and field, on screen and in the log.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/level_start.hpp"
#include "app/room_watcher.hpp"
#include "app/walkthrough_player.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/input/object_screen_point.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "game/core/scene_boot.hpp"
#include "game/managers/game_manager.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* ROOM = "templates/levels/level003.json";
constexpr const char* HOLDER = "Level003(Clone)/Holder";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game's assets with one file of its own: every other entry is a link to the real one.
void LinkAssets(const fs::path& from, const fs::path& to, const fs::path& own) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        const fs::path relative = fs::relative(entry.path(), fs::path(engine::AssetManager::DefaultRoot()));
        if (relative == own) fs::copy_file(entry.path(), target);
        else if (own.string().rfind(relative.string() + "/", 0) == 0) LinkAssets(entry.path(), target, own);
        else fs::create_symlink(entry.path(), target);
    }
}

class RoomWatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioSettings settings;
        settings.backend = engine::AudioBackend::Null;
        engine::AudioSystem::SetDefaultSettings(settings);
        base = fs::temp_directory_path() / ("roomlock-watch-" + std::to_string(std::random_device{}()));
        LinkAssets(engine::AssetManager::DefaultRoot(), base / "assets", ROOM);
        fs::create_directories(base / "data");
    }
    void TearDown() override { fs::remove_all(base); }

    // Writes the room's template with a time stamp of its own, as an editor saving it would.
    void Edit(const std::string& text) {
        const fs::path file = base / "assets" / ROOM;
        const auto before = fs::last_write_time(file);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        fs::last_write_time(file, before + std::chrono::seconds(1));
    }

    fs::path base;
};

TEST_F(RoomWatcherTest, AChangedRoomReloadsInPlaceAndABrokenOneKeepsTheLastGoodRoom) {
    engine::World world;
    world.random().Seed(1);
    world.GetSystem<engine::Screen>().SetSize(540, 960);
    world.GetSystem<engine::AssetManager>().SetRoot(base / "assets");
    world.GetSystem<engine::Preferences>().Open(base / "data");
    engine::LogCapture log(engine::LogLevel::Info);
    app::RoomWatcher watcher(world);
    Game::BootSettings boot;
    boot.systemLanguage = engine::SystemLanguage::English;
    Game::BootScene(world, boot);
    ASSERT_TRUE(app::StartLevel(3));
    auto frames = [&world](int n) {
        for (int i = 0; i < n; ++i) world.Step(app::WalkthroughPlayer::FRAME);
    };
    for (int i = 0; i < 600 && !app::WalkthroughPlayer::RoomPlayable(world, 3); ++i) frames(1);
    ASSERT_TRUE(app::WalkthroughPlayer::RoomPlayable(world, 3));
    frames(app::RoomWatcher::CHECK_FRAMES);
    const std::vector<std::string> watched = watcher.files();
    for (const char* file : {ROOM, "sprites/levels/level003/holder.svg", "templates/rooms/frames/england.json"})
        EXPECT_NE(std::find(watched.begin(), watched.end(), file), watched.end()) << file << " is not watched";

    auto holderX = [&world] {
        engine::GameObject* holder = engine::FindObjectByPath(world, HOLDER);
        return holder ? holder->transform().position().x : -99.0f;
    };
    auto* game = Game::Managers::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    engine::Weak<Game::LevelController> first(game->GetCurrentLevelController());
    EXPECT_FLOAT_EQ(holderX(), 2.2f);

    // The holder moved in the editor: the room is rebuilt within a second, still room 3, still playable.
    const std::string good = ReadText(base / "assets" / ROOM);
    const std::string from = R"("name": "Holder", "transform": {"position": [2.2, 0.4, 0]})";
    ASSERT_NE(good.find(from), std::string::npos);
    std::string moved = good;
    moved.replace(moved.find(from), from.size(), R"("name": "Holder", "transform": {"position": [-2.6, 0.4, 0]})");
    Edit(moved);
    frames(60);
    EXPECT_FLOAT_EQ(holderX(), -2.6f);
    EXPECT_EQ(first.Get(), nullptr) << "the old room is still there";
    ASSERT_NE(game->GetCurrentLevelController(), nullptr);
    EXPECT_EQ(game->GetCurrentLevelController()->GetLevelData().id, 3);
    EXPECT_TRUE(app::WalkthroughPlayer::RoomPlayable(world, 3));
    EXPECT_EQ(watcher.problem(), "");

    // A field that is not a number: the last good room stays, the file and field are named on the
    // panel and in the log.
    std::string broken = moved;
    const std::string order = R"("sortingOrder": 4)";
    ASSERT_NE(broken.find(order), std::string::npos);
    broken.replace(broken.find(order), order.size(), R"("sortingOrder": "four")");
    engine::Weak<Game::LevelController> good_room(game->GetCurrentLevelController());
    Edit(broken);
    frames(60);
    EXPECT_EQ(good_room.Get(), game->GetCurrentLevelController()) << "the last good room was replaced";
    EXPECT_FLOAT_EQ(holderX(), -2.6f);
    const std::string& problem = watcher.problem();
    EXPECT_NE(problem.find("level003.json"), std::string::npos) << problem;
    EXPECT_NE(problem.find("sortingOrder"), std::string::npos) << problem;
    EXPECT_TRUE(log.Contains("Live reload: the room stays as it was"));
    EXPECT_TRUE(log.Contains("sortingOrder"));
    engine::GameObject* message = engine::FindObjectByPath(world, "WatchError(Clone)/Panel/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->activeInHierarchy());
    EXPECT_EQ(message->GetComponent<engine::Text>()->text(), problem);

    // Mended: it loads again and the panel goes.
    Edit(good);
    frames(60);
    EXPECT_FLOAT_EQ(holderX(), 2.2f);
    EXPECT_EQ(watcher.problem(), "");
    EXPECT_FALSE(message->activeInHierarchy());
}

}  // namespace
