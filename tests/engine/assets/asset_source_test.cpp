// Every asset read goes through the manager's source: a game packed into an archive (as on a
// phone, where files live inside the application package) loads templates, sprites, clips and
// videos, loads them in the background, and is checked, with no assets folder on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/asset_source.hpp"
#include "engine/assets/template.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_clip_loader.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/world.hpp"
#include "engine/video/video_clip.hpp"

namespace fs = std::filesystem;
using engine::AssetChecker;
using engine::AssetManager;
using engine::AssetSource;
using engine::AudioClip;
using engine::FolderAssetSource;
using engine::Log;
using engine::LogCapture;
using engine::LogLevel;
using engine::MemoryAssetSource;
using engine::Sprite;
using engine::Template;
using engine::VideoClip;
using engine::World;

namespace {

// Builds a small game in memory and loads it through the asset manager, directly, in the
// background and by way of the checker, then tries the folder source on its own. ReadBytes and
// WavBytes supply file contents, PackedGame puts them into an archive under paths relative to the
// assets root, and a test hands that archive to SetSource before loading. Tests that expect errors
// capture the log and silence stderr meanwhile. The last test needs real folders and makes them
// under the temporary directory.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Makes a mono clip of 4410 samples at 44100 Hz, which is 0.1 seconds, saves it to a temporary
// file and returns the bytes of that file. The trip over the disk is needed because SaveAudioClip
// is given a path.
std::string WavBytes() {
    std::string error;
    auto clip = AudioClip::FromSamples("Beep", std::vector<float>(4410, 0.25f), 1, 44100, error);
    // The process id keeps test programs running at the same time from overwriting each other's
    // file.
    const fs::path file = fs::temp_directory_path() / ("roomlock-archive-" + std::to_string(::getpid()) + ".wav");
    // The null test comes first, so a failed clip is not dereferenced. A fatal assertion cannot be
    // used here, as those return without a value and this function returns a string.
    EXPECT_TRUE(clip && engine::SaveAudioClip(*clip, file.string(), error)) << error;
    std::string bytes = ReadBytes(file);
    fs::remove(file);
    return bytes;
}

// Returns a shared pointer so that a test can still add files before passing the archive on, as
// the checker test does with its broken template.
std::shared_ptr<MemoryAssetSource> PackedGame() {
    const fs::path data = ROOMLOCK_TEST_DATA;
    const std::string svg = ReadBytes(data / "sprites" / "quadrants.svg");
    auto archive = std::make_shared<MemoryAssetSource>();
    archive->Add("templates/box.json", R"({"name": "Box", "children": [{"name": "Lid"}]})");
    archive->Add("sprites/quadrants.svg", svg);
    archive->Add("sprites/frame.png", ReadBytes(data / "sprites" / "frame_30.png"));
    archive->Add("sounds/Beep.wav", WavBytes());
    // The folder is relative to the JSON file's own place: from videos/, "../sprites/demo" leads
    // to sprites/demo, where the two frames below are stored.
    archive->Add("videos/demo.json", R"({"frameRate": 2, "folder": "../sprites/demo"})");
    archive->Add("sprites/demo/frame_1.svg", svg);
    archive->Add("sprites/demo/frame_2.svg", svg);
    return archive;
}

TEST(AssetSourceTest, AGamePackedInMemoryLoadsEveryKindOfAsset) {
    World world;
    auto& assets = world.GetSystem<AssetManager>();
    // Points at a folder that should not exist, so a loader that went to the disk instead of the
    // source would find nothing and fail.
    assets.SetRoot(fs::temp_directory_path() / "roomlock-no-such-assets-folder");
    assets.SetSource(PackedGame());

    auto box = assets.Load<Template>("templates/box.json");
    ASSERT_TRUE(box);
    auto vector = assets.Load<Sprite>("sprites/quadrants.svg");
    ASSERT_TRUE(vector);
    EXPECT_TRUE(vector->isVector());
    auto bitmap = assets.Load<Sprite>("sprites/frame.png");
    ASSERT_TRUE(bitmap);
    EXPECT_GT(bitmap->size().x, 0);
    auto clip = assets.Load<AudioClip>("sounds/Beep.wav");
    ASSERT_TRUE(clip);
    // 4410 samples divided by 44100 per second.
    EXPECT_NEAR(clip->length(), 0.1f, 1e-3);

    // A video lists its frames in the archive and reads them from it when they are shown.
    auto video = assets.Load<VideoClip>("videos/demo.json");
    ASSERT_TRUE(video);
    ASSERT_EQ(video->frameCount(), 2);
    std::string error;
    EXPECT_TRUE(video->Frame(1, error)) << error;
}

TEST(AssetSourceTest, BackgroundLoadsReadFromTheArchiveAndMissingFilesAreNamed) {
    World world;
    auto& assets = world.GetSystem<AssetManager>();
    assets.SetSource(PackedGame());

    auto request = assets.LoadAsync<Template>("templates/box.json");
    // Capturing starts before the failing request, so the error is caught whether it is logged at
    // once or during a later step. Stderr is off meanwhile to keep an expected error out of the
    // test output.
    LogCapture log(LogLevel::Error);
    Log::SetStderr(false);
    auto missing = assets.LoadAsync<Template>("templates/gone.json");
    // Steps the world until both requests are done, but for three frames at most, so a request
    // that never finishes fails the assertions below instead of looping forever.
    for (int i = 0; i < 3 && !(request->IsDone() && missing->IsDone()); ++i) world.Step(1.0f / 60);
    Log::SetStderr(true);
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->asset());
    // A failed load still counts as done; the empty asset is what tells it from a success.
    ASSERT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->asset());
    EXPECT_TRUE(log.Contains("templates/gone.json: file not found"));
}

TEST(AssetSourceTest, TheCheckerWalksTheArchive) {
    World world;
    auto& assets = world.GetSystem<AssetManager>();
    auto archive = PackedGame();
    // No component is registered under this type, which makes this template the one faulty file in
    // the archive.
    archive->Add("templates/broken.json", R"({"name": "Broken", "components": [{"type": "NoSuchComponent"}]})");
    assets.SetSource(archive);

    AssetChecker checker(assets);
    std::ostringstream out;
    LogCapture log(LogLevel::Error);
    Log::SetStderr(false);
    checker.Run(&out);
    Log::SetStderr(true);
    // (Registry problems of other tests' components in this program are not the archive's.)
    std::vector<std::string> fileProblems;
    for (const std::string& p : checker.problems())
        if (p.rfind("registry: ", 0) != 0) fileProblems.push_back(p);
    ASSERT_EQ(fileProblems.size(), 1u) << out.str();
    EXPECT_NE(fileProblems[0].find("templates/broken.json"), std::string::npos) << out.str();
    // The archive holds eight files, the seven from PackedGame and the broken template.
    EXPECT_GE(checker.filesChecked(), 7u);
}

TEST(AssetSourceTest, AFolderFallsBackToGeneratedFilesAndTellsMissingFromUnreadable) {
    const fs::path base = fs::temp_directory_path() / ("roomlock-folder-source-" + std::to_string(::getpid()));
    // Puts a directory where a sound file would be, to get the Failed result below. The call also
    // creates root itself, which the file streams need, as they do not create folders.
    fs::create_directories(base / "root" / "sounds" / "folder.wav");
    fs::create_directories(base / "generated" / "sounds");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the source reads it.
    std::ofstream(base / "root" / "a.json") << "{}";
    std::ofstream(base / "generated" / "sounds" / "b.wav") << "RIFF";
    FolderAssetSource source(base / "root", {base / "generated"});

    std::string bytes, error;
    EXPECT_EQ(source.Read("a.json", bytes, error), AssetSource::ReadResult::Ok);
    EXPECT_EQ(bytes, "{}");
    // b.wav exists under generated alone, so this read succeeds through the fallback folder.
    EXPECT_EQ(source.Read("sounds/b.wav", bytes, error), AssetSource::ReadResult::Ok);
    EXPECT_EQ(bytes, "RIFF");
    // c.wav is in neither folder and counts as Missing. The next read finds something by that name
    // which cannot be read as a file, so it is Failed and comes with a reason.
    EXPECT_EQ(source.Read("sounds/c.wav", bytes, error), AssetSource::ReadResult::Missing);
    EXPECT_EQ(source.Read("sounds/folder.wav", bytes, error), AssetSource::ReadResult::Failed);
    EXPECT_NE(error.find("is a folder"), std::string::npos);
    // Generated files are checked where they are made, not listed with the folder's own.
    EXPECT_EQ(source.List(), std::vector<std::string>{"a.json"});
    fs::remove_all(base);
}

}  // namespace
