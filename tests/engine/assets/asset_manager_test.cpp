// The asset manager: loading and caching, clear problems, loads that finish on a later frame,
// and dropping what nothing uses.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "test_blob.hpp"

using namespace engine;
using test_assets::Blob;

namespace {

// Exercises the asset manager through a world that owns it. Synchronous loads return at once and
// log their problems, while LoadUntyped hands the problems back in a list. Asynchronous requests
// finish only while the world is stepped, so those tests step frames before looking at the result.
// The release tests count live blobs through a counter shared by the whole program, which has to
// start at zero.
constexpr const char* ICON = "templates/blobs/icon.blob";

class AssetManagerTest : public ::testing::Test {
protected:
    // The reference is taken from world, so world has to stay declared before assets: members are
    // initialised in declaration order.
    AssetManagerTest() : assets(world.GetSystem<AssetManager>()) {
        assets.SetRoot(ROOMLOCK_TEST_DATA);
        test_assets::RegisterBlobLoader(assets);
    }
    // Runs frames until the request is done (the worker thread may need a moment).
    void StepUntilDone(const AsyncOperation& op) {
        // Bounded so that a stuck request fails the test and does not hang it. With a 1 ms sleep
        // after each unfinished frame, the worker gets at least about two seconds.
        for (int i = 0; i < 2000 && !op.IsDone(); ++i) {
            world.Step(1.0f / 60.0f);
            if (!op.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Being in a helper, this ASSERT ends only the helper; callers that use the result check
        // it themselves.
        ASSERT_TRUE(op.IsDone());
    }
    World world;
    AssetManager& assets;
};

TEST_F(AssetManagerTest, LoadsOnceAndShares) {
    auto a = assets.Load<Blob>(ICON);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text, "icon");
    // The path is normalised before the cache lookup, so the detour through ".." reaches the same
    // entry and the same pointer.
    EXPECT_EQ(assets.Load<Blob>("templates/blobs/../blobs/icon.blob"), a);
    EXPECT_EQ(assets.Find<Blob>(ICON), a);
    // Find looks only at what is cached. The file exists but was not loaded, so the answer is null
    // and the count below stays at 1.
    EXPECT_EQ(assets.Find<Blob>("templates/blobs/bad.blob"), nullptr);
    EXPECT_EQ(assets.cachedCount(), 1u);
    AssetRef<Blob> ref = assets.LoadRef<Blob>(ICON);
    EXPECT_EQ(ref.get(), a.get());
    EXPECT_EQ(ref.path(), ICON);
}

TEST_F(AssetManagerTest, ProblemsAreOneClearLineEach) {
    struct Case {
        const char* path;
        std::string line;
    };
    const std::string data = ROOMLOCK_TEST_DATA;
    // The cases stop at different stages. The folder "templates/blobs" is refused for its lack of
    // an extension, before anything is read, and "../secrets.blob" is refused for its path
    // although .blob has a loader.
    const Case cases[] = {
        {"templates/blobs/none.blob", "templates/blobs/none.blob: file not found (" + data + "/templates/blobs/none.blob)"},
        {"templates/blobs/bad.blob", "templates/blobs/bad.blob: not a blob (it starts with \"bad\")"},
        {"templates/order.json", "templates/order.json: no Blob loader for \".json\" files"},
        {"templates/blobs", "templates/blobs: no Blob loader for files without an extension"},
        {"../secrets.blob", "../secrets.blob: leaves the assets folder"},
        {"templates/blobs/", "templates/blobs/: not the path of a file"},
        {"", "(no path): an asset path is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<std::string> errors;
        EXPECT_FALSE(assets.LoadUntyped(typeid(Blob), c.path, errors));
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_EQ(errors[0], c.line);
    }
    LogCapture log(LogLevel::Error);
    EXPECT_EQ(assets.Load<Blob>("templates/blobs/bad.blob"), nullptr);
    EXPECT_TRUE(log.Contains("templates/blobs/bad.blob: not a blob")) << "Load logs its problems";
}

TEST_F(AssetManagerTest, AThrowingLoaderIsAProblemOfItsFile) {
    // Loaders are chosen by asset type and extension together, so a Blob loader for .json can
    // stand beside the Template loader for .json.
    assets.RegisterLoader<Blob>({".json"}, [](AssetLoadContext&) -> std::shared_ptr<Blob> {
        throw std::runtime_error("decoder exploded");
    });
    std::vector<std::string> errors;
    EXPECT_FALSE(assets.LoadUntyped(typeid(Blob), "templates/order.json", errors));
    // The text of the exception becomes the problem, with the asset's path put in front.
    EXPECT_EQ(errors, (std::vector<std::string>{"templates/order.json: decoder exploded"}));
    EXPECT_TRUE(assets.Load<Template>("templates/order.json")) << "the Template loader of .json files is untouched";
}

TEST_F(AssetManagerTest, AsyncLoadFinishesOnTheMainThreadOnALaterFrame) {
    auto request = assets.LoadAsync<Blob>(ICON);
    EXPECT_FALSE(request->IsDone());
    std::thread::id finishedOn;
    // Records the thread that runs the callback. It has to be the one calling Step, so that
    // callbacks may touch the world without locking.
    request->OnCompleted([&] { finishedOn = std::this_thread::get_id(); });
    StepUntilDone(*request);
    EXPECT_EQ(finishedOn, std::this_thread::get_id());
    EXPECT_FALSE(request->Failed());
    ASSERT_TRUE(request->asset());
    EXPECT_EQ(request->asset()->text, "icon");
    EXPECT_EQ(assets.Find<Blob>(ICON), request->asset()) << "cached like a synchronous load";

    // Already cached: still not done before the next frame, and done on it.
    auto again = assets.LoadAsync<Blob>(ICON);
    EXPECT_FALSE(again->IsDone());
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(again->IsDone());
    EXPECT_EQ(again->asset(), request->asset());
}

TEST_F(AssetManagerTest, AsyncLoadAskedDuringAFrameFinishesOnALaterOne) {
    assets.Load<Blob>(ICON);  // cached, so the only wait is for the frame
    struct Asker : Component {
        AssetManager* assets = nullptr;
        std::shared_ptr<AssetRequest<Blob>> request;
        std::uint64_t askedOn = 0, doneOn = 0;
        void Update() override {
            // One request is enough: a second would replace the first and blur the frame numbers
            // being compared.
            if (request) return;
            request = assets->LoadAsync<Blob>(ICON);
            askedOn = world().time().frameCount;
            request->OnCompleted([this] { doneOn = world().time().frameCount; });
        }
    };
    Asker& asker = world.CreateObject("asker").AddComponent<Asker>();
    // Has to be set before the first Step, because Update dereferences it.
    asker.assets = &assets;
    world.Step(1.0f / 60.0f);
    ASSERT_TRUE(asker.request);
    EXPECT_FALSE(asker.request->IsDone());
    world.Step(1.0f / 60.0f);
    ASSERT_TRUE(asker.request->IsDone());
    // The asset was cached beforehand, so a request served at once would give equal frame numbers
    // here.
    EXPECT_GT(asker.doneOn, asker.askedOn);
}

TEST_F(AssetManagerTest, AsyncFailuresFinishWithTheError) {
    LogCapture log(LogLevel::Error);
    auto missing = assets.LoadAsync<Blob>("templates/blobs/none.blob");
    auto bad = assets.LoadAsync<Blob>("templates/blobs/bad.blob");
    auto noLoader = assets.LoadAsync<Blob>("templates/order.json");
    EXPECT_FALSE(noLoader->IsDone()) << "even a problem known at once is reported on a later frame";
    StepUntilDone(*missing);
    StepUntilDone(*bad);
    StepUntilDone(*noLoader);
    EXPECT_TRUE(missing->Failed());
    // Only the start is compared, since the rest of the line holds the full path on this machine.
    EXPECT_EQ(missing->Error().rfind("templates/blobs/none.blob: file not found", 0), 0u) << missing->Error();
    EXPECT_EQ(bad->Error(), "templates/blobs/bad.blob: not a blob (it starts with \"bad\")");
    EXPECT_EQ(noLoader->Error(), "templates/order.json: no Blob loader for \".json\" files");
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_TRUE(log.Contains("templates/blobs/none.blob: file not found"));
}

TEST_F(AssetManagerTest, AsyncTemplateLoad) {
    auto request = assets.LoadAsync<Template>("templates/room.json");
    StepUntilDone(*request);
    ASSERT_TRUE(request->asset()) << request->Error();
    GameObject* room = Instantiate(world, std::shared_ptr<const Template>(request->asset()));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->name(), "Room(Clone)");
}

TEST_F(AssetManagerTest, ReleaseUnusedDropsWhatNothingHolds) {
    // The later checks compare absolute counts, so a blob left alive by another test would spoil
    // them.
    ASSERT_EQ(Blob::alive, 0);
    auto held = assets.Load<Blob>(ICON);
    ASSERT_TRUE(assets.Load<Template>("templates/all_fields.json"));  // its icon field holds the blob too
    EXPECT_EQ(assets.cachedCount(), 2u);
    EXPECT_EQ(assets.ReleaseUnused(), 1u) << "the template; the blob is still held";
    EXPECT_EQ(assets.Find<Template>("templates/all_fields.json"), nullptr);
    EXPECT_EQ(assets.Find<Blob>(ICON), held);
    // From here the cache is the only holder, which makes the blob releasable.
    held.reset();
    EXPECT_EQ(assets.ReleaseUnused(), 1u);
    EXPECT_EQ(Blob::alive, 0);

    // A template held by nothing goes with the assets only it held, in one call.
    ASSERT_TRUE(assets.Load<Template>("templates/all_fields.json"));
    // Dropping the template frees its icon reference, and only then is the blob unused. One pass
    // over the cache could miss it, so the count of 2 requires that release continues after the
    // first drop.
    EXPECT_EQ(assets.ReleaseUnused(), 2u);
    EXPECT_EQ(Blob::alive, 0);

    // A live copy keeps its assets even when the template goes.
    GameObject* copy = Instantiate(world, "templates/all_fields.json");
    ASSERT_NE(copy, nullptr);
    // Only the template goes; the icon field of the copied component still holds the blob.
    EXPECT_EQ(assets.ReleaseUnused(), 1u);
    EXPECT_EQ(Blob::alive, 1);
    // Destroyed at once, so the copy's reference to the blob is gone before the next release.
    world.DestroyImmediate(copy);
    EXPECT_EQ(assets.ReleaseUnused(), 1u);
    EXPECT_EQ(Blob::alive, 0);
    EXPECT_EQ(assets.cachedCount(), 0u);
}

}  // namespace
