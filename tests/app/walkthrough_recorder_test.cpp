// Recording a play: room 3 played by injected input (its own walkthrough, through the input path
// the mouse uses) is recorded; the recording replays from the menu to the same saved state, and
// still does after the room's props have been moved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "app/level_start.hpp"
#include "app/walkthrough_player.hpp"
#include "app/walkthrough_progress.hpp"
#include "app/walkthrough_recorder.hpp"
#include "app/walkthrough_script.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/asset_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "game/core/scene_boot.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* ROOM = "templates/levels/level003.json";

// The game's own files, with one of them replaced.
class ReplacedFileSource : public engine::AssetSource {
public:
    ReplacedFileSource(std::shared_ptr<const engine::AssetSource> base, std::string key, std::string bytes)
        : _base(std::move(base)), _key(std::move(key)), _bytes(std::move(bytes)) {}
    ReadResult Read(const std::string& key, std::string& bytes, std::string& error) const override {
        if (key != _key) return _base->Read(key, bytes, error);
        bytes = _bytes;
        return ReadResult::Ok;
    }
    bool Exists(const std::string& key) const override { return key == _key || _base->Exists(key); }
    std::vector<std::string> List() const override { return _base->List(); }
    fs::path Locate(const std::string& key) const override { return _base->Locate(key); }
    std::string Describe() const override { return "the game's assets with " + _key + " replaced"; }

private:
    std::shared_ptr<const engine::AssetSource> _base;
    std::string _key, _bytes;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct Played {
    app::WalkResult result;
    engine::PreferenceMap prefs;
    std::string recording;  // when recorded
};

class WalkRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioSettings settings;
        settings.backend = engine::AudioBackend::Null;
        engine::AudioSystem::SetDefaultSettings(settings);
        base = fs::temp_directory_path() / ("roomlock-recorder-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override { fs::remove_all(base); }

    // Plays `script` headless on a fresh data folder, as roomlock --walkthrough does (with
    // `startLevel`, as --level does), recording it when asked.
    Played Play(const std::string& name, const std::string& script, int startLevel, bool record,
                std::string replacedRoom = {}) {
        Played played;
        app::ParsedWalkScript parsed = app::ParseWalkScript(script, name);
        EXPECT_EQ(parsed.error, "");
        const fs::path data = base / name;
        fs::create_directories(data);
        engine::World world;
        world.random().Seed(1);
        auto& screen = world.GetSystem<engine::Screen>();
        screen.SetSize(540, 960);
        screen.dpi = 300;
        auto& assets = world.GetSystem<engine::AssetManager>();
        if (!replacedRoom.empty())
            assets.SetSource(std::make_shared<ReplacedFileSource>(assets.sharedSource(), ROOM, replacedRoom));
        auto& preferences = world.GetSystem<engine::Preferences>();
        preferences.Open(data);
        std::string error;
        if (parsed.script.progressCompleted) {
            EXPECT_TRUE(app::WriteWalkProgress(preferences.store(), *parsed.script.progressCompleted, error)) << error;
        }
        std::unique_ptr<app::WalkthroughRecorder> recorder;
        if (record) recorder = std::make_unique<app::WalkthroughRecorder>(world, startLevel);
        app::WalkthroughPlayer player(world, parsed.script, data,
                                      {{}, [&world](const std::string&, std::string&) {
                                           world.Step(app::WalkthroughPlayer::FRAME);
                                           return true;
                                       }});
        Game::BootSettings boot;
        boot.systemLanguage = engine::SystemLanguage::English;
        Game::BootScene(world, boot);
        if (startLevel) {
            EXPECT_TRUE(app::StartLevel(startLevel));
            player.SetStartLevel(startLevel);
        }
        played.result = player.Run();
        preferences.Flush();
        played.prefs = preferences.store().values();
        if (recorder) played.recording = recorder->Text();
        return played;
    }

    fs::path base;
};

TEST_F(WalkRecorderTest, ARecordedRoomReplaysToTheSameSavedStateAlsoWithItsPropsMoved) {
    const fs::path roomScript = fs::path(ROOMLOCK_TEST_DATA).parent_path() / "walkthroughs" / "level003.walk";
    // The person: room 3's own walkthrough, started straight in the room (--level 3 --record).
    Played original = Play("original", ReadText(roomScript), 3, true);
    ASSERT_TRUE(original.result.passed) << original.result.failure;
    ASSERT_EQ(original.prefs.count("Level003.State"), 1u);
    const std::string& recording = original.recording;
    SCOPED_TRACE(recording);
    // Objects by path, the lever turned about its holder, the corridor left as the room form says.
    EXPECT_NE(recording.find("progress completed 2\nopen level 3\n"), std::string::npos);
    EXPECT_NE(recording.find("tap Level003(Clone)/LeverItem\n"), std::string::npos);
    EXPECT_NE(recording.find("turn Level003(Clone)/LeverPlaced about Level003(Clone)/Holder "), std::string::npos);
    EXPECT_NE(recording.find("leave level 3\n"), std::string::npos);

    // Replayed from the menu (its `open level` taps through the level list) on a fresh folder.
    Played replay = Play("replay", recording, 0, false);
    ASSERT_TRUE(replay.result.passed) << replay.result.failure;
    EXPECT_EQ(replay.prefs, original.prefs);

    // The same room with its lever, holder and lock moved to the other side of the door: the script
    // names objects, so it finds them there.
    std::string room = ReadText(fs::path(engine::AssetManager::DefaultRoot()) / ROOM);
    room = Replace(room, R"("name": "Holder", "transform": {"position": [2.2, 0.4, 0]})",
                   R"("name": "Holder", "transform": {"position": [-2.6, 1.2, 0]})");
    room = Replace(room, R"("name": "LeverPlaced", "active": false, "transform": {"position": [2.2, 0.4, 0]})",
                   R"("name": "LeverPlaced", "active": false, "transform": {"position": [-2.6, 1.2, 0]})");
    room = Replace(room, R"("name": "LeverItem", "transform": {"position": [2.3, -7.1, 0])",
                   R"("name": "LeverItem", "transform": {"position": [-1.5, -6.2, 0])");
    // Proof that the props did move: the replay first checks where the holder now stands.
    const std::string moved = Replace(recording, "open level 3\n", "open level 3\nexpect position Level003(Clone)/Holder -2.6 2.6\n");
    Played elsewhere = Play("moved", moved, 0, false, room);
    ASSERT_TRUE(elsewhere.result.passed) << elsewhere.result.failure;
    EXPECT_EQ(elsewhere.prefs, original.prefs);
}

}  // namespace
