// The asset checker over a small asset tree (tests/data/assets): one line per problem, naming the
// file and the JSON path; files without a loader are left alone.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/world.hpp"
#include "test_blob.hpp"

using namespace engine;
using test_assets::Blob;

namespace {

// Runs the asset checker over a small folder of test assets and compares its problem lines with a
// fixed list. The components declared first give the templates something to fail on: a field of
// the wrong type, references that lead nowhere, a setter that throws and a component that reports
// its own configuration. They are registered for the whole program, as is the extra check, so
// their effects reach beyond one test. Each test makes its own World, sets the root of its asset
// manager and then runs a checker on it.
class ChkLamp : public Component {
public:
    float brightness = 1;
    AssetRef<Blob> icon;
    Weak<GameObject> other;
};

class ChkFuse : public Component {
public:
    // Registered as a property, so setting "length" from JSON runs this code. A value above 10
    // throws during instantiation, and the checker turns the exception into the "cannot
    // instantiate" line for explodes.json.
    void SetLength(int n) {
        if (n > 10) throw std::length_error("fuse too long");
    }
};

// Reports its own configuration: it needs a lamp, and a length of at least 1.
class ChkWick : public Component {
public:
    ROOMLOCK_COMPONENT_NAME()
    Weak<GameObject> lamp;
    // The default passes the check below, so a template has to set a lower value to be reported;
    // wick.json ends up with 0.
    int length = 1;
    // The first argument of each call names the field in the report, as in "ChkWick.lamp: is
    // required". The two tests are independent, so one wick with no lamp and a length of 0 gives
    // two lines.
    void CheckConfiguration(ConfigurationCheck& check) const override {
        check.Require("lamp", lamp);
        if (length < 1) check.Problem("length", "must be at least 1, is " + std::to_string(length));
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
ROOMLOCK_REGISTER_COMPONENT(ChkWick, [](auto& t) {
    t.Field("lamp", &ChkWick::lamp);
    t.Field("length", &ChkWick::length);
});
ROOMLOCK_REGISTER_COMPONENT(ChkFuse, [](auto& t) { t.Property("length", &ChkFuse::SetLength); });
// The shared name stays in the registry for the whole program, so other checker runs can meet the
// duplicate too.
ROOMLOCK_REGISTER_COMPONENT_AS(ChkDupA, "ChkDup");
ROOMLOCK_REGISTER_COMPONENT_AS(ChkDupB, "ChkDup");

namespace {

// Checks the game adds run after the files (this one speaks up for this test's folder only).
const bool CHECK_ADDED = AssetChecker::AddCheck("test", [](AssetManager& assets, const AssetChecker::Reporter& report) {
    // The check is added for the whole program. Without this comparison, checker runs on other
    // roots would gain a line as well.
    if (assets.root().string() == std::string(ROOMLOCK_TEST_DATA) + "/assets")
        report("a check added by the game: " + assets.root().string());
});

TEST(AssetCheckerTest, ListsEveryProblemOneLineEach) {
    ASSERT_TRUE(CHECK_ADDED);
    World world;
    AssetManager& assets = world.GetSystem<AssetManager>();
    const std::string root = std::string(ROOMLOCK_TEST_DATA) + "/assets";
    assets.SetRoot(root);
    test_assets::RegisterBlobLoader(assets);

    AssetChecker checker(assets);
    std::ostringstream out;
    const int problems = checker.Run(&out);

    std::vector<std::string> registry, files;
    // Splits the problems by prefix, keeping their order, so the file list can be compared exactly
    // while registry problems are looked at apart.
    for (const auto& line : checker.problems()) (line.rfind("registry: ", 0) == 0 ? registry : files).push_back(line);
    EXPECT_EQ(files, (std::vector<std::string>{
                         "blobs/bad.blob: not a blob (it starts with \"bad\")",
                         "templates/broken.json: /components/0/fields/brightness: expected a number, got true",
                         "templates/broken.json: /components/0/fields/other: no object \"Ghost\" in this template "
                         "(nothing named \"Ghost\" under the root)",
                         "templates/explodes.json: cannot instantiate: fuse too long (while setting the fields of the root)",
                         "templates/sub/uses_missing.json: /components/0/fields/icon: cannot load blobs/missing.blob: "
                         "file not found (" + root + "/blobs/missing.blob)",
                         "templates/sub/wick.json: Flame: ChkWick.lamp: is required",
                         "templates/sub/wick.json: Flame: ChkWick.length: must be at least 1, is 0",
                         "a check added by the game: " + root,
                     }));
    ASSERT_EQ(registry.size(), 1u) << ::testing::PrintToString(registry);
    EXPECT_EQ(registry[0].rfind("registry: component type name \"ChkDup\" is registered twice", 0), 0u) << registry[0];

    EXPECT_EQ(problems, static_cast<int>(checker.problems().size()));
    // Adds up the length of each problem plus 1 for its newline. A heading, summary or skipped
    // line in the output would make the totals differ.
    EXPECT_EQ(out.str().size(), [&] {
        size_t n = 0;
        for (const auto& l : checker.problems()) n += l.size() + 1;
        return n;
    }()) << "every problem is written, one per line";
    // Two blobs and six templates; blobs/data.json (not under templates/) and notes.txt have no loader.
    EXPECT_EQ(checker.filesChecked(), 8u);
    EXPECT_EQ(assets.cachedCount(), 0u) << "the checker does not keep what it loaded";
    EXPECT_EQ(world.objectCount(), 0u) << "nor what it instantiated";
}

TEST(AssetCheckerTest, AMissingRootIsAProblem) {
    World world;
    AssetManager& assets = world.GetSystem<AssetManager>();
    assets.SetRoot(std::string(ROOMLOCK_TEST_DATA) + "/no_such_folder");
    AssetChecker checker(assets);
    // A lower bound, because problems that have nothing to do with the folder, such as the
    // duplicate name above, may be counted as well. The missing folder is expected last, hence
    // back() below.
    EXPECT_GE(checker.Run(), 1);
    EXPECT_EQ(checker.problems().back(), std::string(ROOMLOCK_TEST_DATA) + "/no_such_folder: the assets folder does not exist");
}

}  // namespace
