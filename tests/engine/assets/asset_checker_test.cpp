// The asset checker over a small asset tree (tests/data/assets): one line per problem, naming the
// file and the JSON path; files without a loader are left alone.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "test_blob.hpp"

using namespace engine;
using test_assets::Blob;

namespace {

// Runs the asset checker over a prepared asset tree and compares its report line by line. The
// component types here exist to be named by templates in that tree: one with a number, an asset
// and an object reference to get wrong, one whose setter throws, and two that share a registered
// name. Registration happens at program start, so the name clash is present in both tests,
// whatever root they set.
class ChkLamp : public Component {
public:
    float brightness = 1;
    AssetRef<Blob> icon;
    Weak<GameObject> other;
};

class ChkFuse : public Component {
public:
    void SetLength(int n) {
        // Thrown only when the value is applied, so the template parses and the failure shows up
        // at instantiation. The message text is part of the expected line for
        // templates/explodes.json.
        if (n > 10) throw std::length_error("fuse too long");
    }
};

// Two types registered under one name: a mistake the checker reports.
class ChkDupA : public Component {};
class ChkDupB : public Component {};

}  // namespace

ROOMLOCK_REGISTER_COMPONENT(ChkLamp, [](auto& t) {
    t.Field("brightness", &ChkLamp::brightness);
    t.Field("icon", &ChkLamp::icon);
    t.Field("other", &ChkLamp::other);
});
ROOMLOCK_REGISTER_COMPONENT(ChkFuse, [](auto& t) { t.Property("length", &ChkFuse::SetLength); });
ROOMLOCK_REGISTER_COMPONENT_AS(ChkDupA, "ChkDup");
// Reusing "ChkDup" is deliberate: it produces the single registry problem expected below.
ROOMLOCK_REGISTER_COMPONENT_AS(ChkDupB, "ChkDup");

namespace {

TEST(AssetCheckerTest, ListsEveryProblemOneLineEach) {
    World world;
    AssetManager& assets = world.GetSystem<AssetManager>();
    const std::string root = std::string(ROOMLOCK_TEST_DATA) + "/assets";
    assets.SetRoot(root);
    // Without this loader the .blob files would have none and would not be counted as checked.
    test_assets::RegisterBlobLoader(assets);

    AssetChecker checker(assets);
    std::ostringstream out;
    const int problems = checker.Run(&out);

    std::vector<std::string> registry, files;
    // rfind with position 0 is a "starts with" test. Registry lines are split off because they
    // come from the program's registered types, not from the files under the root.
    for (const auto& line : checker.problems()) (line.rfind("registry: ", 0) == 0 ? registry : files).push_back(line);
    EXPECT_EQ(files, (std::vector<std::string>{
                         "blobs/bad.blob: not a blob (it starts with \"bad\")",
                         "templates/broken.json: /components/0/fields/brightness: expected a number, got true",
                         "templates/broken.json: /components/0/fields/other: no object \"Ghost\" in this template "
                         "(nothing named \"Ghost\" under the root)",
                         "templates/explodes.json: cannot instantiate: fuse too long (while setting the fields of the root)",
                         "templates/sub/uses_missing.json: /components/0/fields/icon: cannot load blobs/missing.blob: "
                         "file not found (" + root + "/blobs/missing.blob)",
                     }));
    // Must be an ASSERT, since the next line reads element 0.
    ASSERT_EQ(registry.size(), 1u) << ::testing::PrintToString(registry);
    EXPECT_EQ(registry[0].rfind("registry: component type name \"ChkDup\" is registered twice", 0), 0u) << registry[0];

    EXPECT_EQ(problems, static_cast<int>(checker.problems().size()));
    // One newline is added per line: problems of 2 and 3 characters would need 3 + 4 = 7
    // characters of output.
    EXPECT_EQ(out.str().size(), [&] {
        size_t n = 0;
        for (const auto& l : checker.problems()) n += l.size() + 1;
        return n;
    }()) << "every problem is written, one per line";
    // Two blobs and five templates; blobs/data.json (not under templates/) and notes.txt have no loader.
    EXPECT_EQ(checker.filesChecked(), 7u);
    EXPECT_EQ(assets.cachedCount(), 0u) << "the checker does not keep what it loaded";
    EXPECT_EQ(world.objectCount(), 0u) << "nor what it instantiated";
}

TEST(AssetCheckerTest, AMissingRootIsAProblem) {
    World world;
    AssetManager& assets = world.GetSystem<AssetManager>();
    assets.SetRoot(std::string(ROOMLOCK_TEST_DATA) + "/no_such_folder");
    AssetChecker checker(assets);
    // At least one, not exactly one: the registry clash may be reported too. The missing folder is
    // therefore looked for in the last problem.
    EXPECT_GE(checker.Run(), 1);
    EXPECT_EQ(checker.problems().back(), std::string(ROOMLOCK_TEST_DATA) + "/no_such_folder: the assets folder does not exist");
}

}  // namespace
