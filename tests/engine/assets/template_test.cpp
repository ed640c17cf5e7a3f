// Templates: loading and checking every kind of field, the problems a bad template reports, and
// instantiation (copies, references into the copy, nested templates, hook order).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "test_blob.hpp"

using namespace engine;
using test_assets::Blob;

namespace {

// Registers small enum, record and component types, then loads JSON templates that fill them and
// checks the copies made in a World. Text goes through Template parsing, which collects problems
// as lines, and a template without problems goes to Instantiate, which creates the objects, sets
// the fields and then runs the hooks. The fixture gives each test a new World and uses that
// world's AssetManager, rooted at the test data. Types must be registered under the names the JSON
// uses, and the expected messages repeat those names, so renaming a type, field or method here
// also means changing the data and the expected lines.
enum class TplMode { Idle, Walk, Run };

struct TplStop {
    float angle = 0;
    bool locked = false;
};
// A record holding another record and a list, so one field covers two levels of nesting. TplMover
// holds it both alone and in a vector, and many.json misspells a key at the inner level to check
// the path hinge/stop/angel.
struct TplHinge {
    std::string name;
    TplStop stop;
    std::vector<int> marks;
};

// The target of most event bindings, with one method for each argument shape: none, int and
// string. Only opened is registered as a field, so lastBy and tag show what a call did, and the
// unknown-field message lists opened alone.
class TplDoor : public Component {
public:
    ROOMLOCK_COMPONENT_NAME()
    int opened = 0;
    int lastBy = 0;
    std::string tag;
    void Open() { ++opened; }
    void OpenBy(int n) { lastBy = n; }
    void SetTag(const std::string& t) { tag = t; }
};

// Holds a wide spread of field kinds, so one component can test most conversions from JSON. It
// registers no methods, and a many.json line depends on that: "TplMover has no method "Fly" (it
// registers none)".
class TplMover : public Component {
public:
    ROOMLOCK_COMPONENT_NAME()
    float speed = 1;
    int count = 0;
    bool loop = false;
    std::string label;
    TplMode mode = TplMode::Idle;
    Vec2 offset;
    Vec3 direction;
    Color tint;
    AssetRef<Blob> icon;
    AssetRef<Template> spawn;
    // In JSON these three references are object paths such as "Door/Left", with "." for the root.
    // A component reference takes that component from the object found, and it is a problem if the
    // object has none.
    Weak<GameObject> target;
    Weak<TplDoor> door;
    Weak<Transform> anchor;
    std::vector<Vec2> points;
    // std::vector<bool> packs its elements and hands out proxies instead of bool references, so it
    // needs its own check beside the other lists.
    std::vector<bool> flags;
    std::vector<std::string> names;
    TplHinge hinge;
    std::vector<TplHinge> hinges;
    EventBinding onArrive;
    float scaleFactor = 0;
    void SetScaleFactor(float f) { scaleFactor = f * 10; }  // a setter, so it shows it was used
};

// Abstract toolkit base with fields and methods; game types derive from it.
class TplOpenable : public Component {
public:
    float openSpeed = 0;
    // Not registered as a field, so a template cannot set it directly; a value here shows that
    // Open was called.
    int openedWith = 0;
    void Open(int how) { openedWith = how; }
    virtual bool Wide() const = 0;
};
class TplGate : public TplOpenable {
public:
    ROOMLOCK_COMPONENT_NAME()
    int width = 0;
    bool Wide() const override { return width > 2; }
};

// Where TplProbe writes its hook lines. While it is null the probes record nothing, so other tests
// may create them freely.
std::vector<std::string>* g_hooks = nullptr;

class TplProbe : public Component {
public:
    std::string tag;
    int value = 0;
    Weak<TplProbe> peer;
    void Awake() override {
        // Records the values as they are at this moment. A peer whose fields were not yet set
        // would show its default, 0, which is how the hook test tells the two orders apart.
        if (g_hooks)
            g_hooks->push_back(tag + ".Awake value=" + std::to_string(value) +
                               " peer=" + (peer ? std::to_string(peer->value) : std::string("none")));
    }
    void OnEnable() override {
        if (g_hooks) g_hooks->push_back(tag + ".OnEnable");
    }
};

}  // namespace

// The strings are the spellings a template may use, and the unknown-value message lists them in
// this order: "expected one of Idle, Walk, Run". The record and component field lists in messages
// follow registration order in the same way.
ROOMLOCK_REGISTER_ENUM(TplMode, [](auto& e) {
    e.Value("Idle", TplMode::Idle);
    e.Value("Walk", TplMode::Walk);
    e.Value("Run", TplMode::Run);
});
ROOMLOCK_REGISTER_RECORD(TplStop, [](auto& r) {
    r.Field("angle", &TplStop::angle);
    r.Field("locked", &TplStop::locked);
});
ROOMLOCK_REGISTER_RECORD(TplHinge, [](auto& r) {
    r.Field("name", &TplHinge::name);
    r.Field("stop", &TplHinge::stop);
    r.Field("marks", &TplHinge::marks);
});
ROOMLOCK_REGISTER_COMPONENT(TplDoor, [](auto& t) {
    t.Field("opened", &TplDoor::opened);
    t.Method("Open", &TplDoor::Open);
    t.Method("OpenBy", &TplDoor::OpenBy);
    t.Method("SetTag", &TplDoor::SetTag);
});
ROOMLOCK_REGISTER_COMPONENT(TplMover, [](auto& t) {
    t.Field("speed", &TplMover::speed);
    t.Field("count", &TplMover::count);
    t.Field("loop", &TplMover::loop);
    t.Field("label", &TplMover::label);
    t.Field("mode", &TplMover::mode);
    t.Field("offset", &TplMover::offset);
    t.Field("direction", &TplMover::direction);
    t.Field("tint", &TplMover::tint);
    t.Field("icon", &TplMover::icon);
    t.Field("spawn", &TplMover::spawn);
    t.Field("target", &TplMover::target);
    t.Field("door", &TplMover::door);
    t.Field("anchor", &TplMover::anchor);
    t.Field("points", &TplMover::points);
    t.Field("flags", &TplMover::flags);
    t.Field("names", &TplMover::names);
    t.Field("hinge", &TplMover::hinge);
    t.Field("hinges", &TplMover::hinges);
    t.Field("onArrive", &TplMover::onArrive);
    // Registered through its setter, not as a member pointer, so the template's value passes
    // through SetScaleFactor before it is stored.
    t.Property("scaleFactor", &TplMover::SetScaleFactor);
});
// An abstract type can be registered so that derived types share its members, but a template that
// names it as a component type is refused, as many.json checks.
ROOMLOCK_REGISTER_COMPONENT(TplOpenable, [](auto& t) {
    t.Field("openSpeed", &TplOpenable::openSpeed);
    t.Method("Open", &TplOpenable::Open);
});
ROOMLOCK_REGISTER_COMPONENT(TplGate, [](auto& t) {
    // Links the gate to its base's registration. Through it a template can set openSpeed on a
    // TplGate, and an event can call Open under the name TplOpenable.
    t.Base(TypeTag<TplOpenable>{});
    t.Field("width", &TplGate::width);
});
ROOMLOCK_REGISTER_COMPONENT(TplProbe, [](auto& t) {
    t.Field("tag", &TplProbe::tag);
    t.Field("value", &TplProbe::value);
    t.Field("peer", &TplProbe::peer);
});

namespace {

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() : assets(world.GetSystem<AssetManager>()) {
        // Paths in the tests, such as "templates/room.json", are relative to this root. The blob
        // loader must be registered before a template with an icon is loaded, since such a
        // template loads its assets along with itself.
        assets.SetRoot(ROOMLOCK_TEST_DATA);
        test_assets::RegisterBlobLoader(assets);
    }
    // Records a failed load but still returns the null pointer, because gtest's ASSERT macros
    // cannot be used in a function that returns a value. The caller has to stop the test itself.
    std::shared_ptr<const Template> Load(const std::string& path) {
        auto t = assets.Load<Template>(path);
        EXPECT_TRUE(t) << path << " did not load";
        return t;
    }
    // Must stay above assets: members are initialised in declaration order, and that reference is
    // bound to a system owned by this world.
    World world;
    AssetManager& assets;
};

TEST_F(TemplateTest, EveryFieldTypeReachesTheCopy) {
    auto tpl = Load("templates/all_fields.json");
    ASSERT_TRUE(tpl);
    GameObject* root = Instantiate(world, tpl);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Panel(Clone)");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_NEAR(root->transform().localEulerAngles().z, 90.0f, 1e-4f);
    EXPECT_EQ(root->transform().localScale(), (Vec3{2, 2, 2}));

    auto* m = root->GetComponent<TplMover>();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->speed, 2.5f);
    EXPECT_EQ(m->count, 7);
    EXPECT_TRUE(m->loop);
    EXPECT_EQ(m->label, "hello");
    EXPECT_EQ(m->mode, TplMode::Run);
    EXPECT_EQ(m->offset, (Vec2{1, -1}));
    EXPECT_EQ(m->direction, (Vec3{0, 1, 2}));
    EXPECT_FLOAT_EQ(m->tint.r, 1.0f);
    EXPECT_FLOAT_EQ(m->tint.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(m->tint.b, 0.0f);
    EXPECT_FLOAT_EQ(m->tint.a, 128 / 255.0f);
    ASSERT_TRUE(m->icon);
    EXPECT_EQ(m->icon.path(), "templates/blobs/icon.blob");
    EXPECT_EQ(m->icon->text, "icon");
    EXPECT_EQ(m->points, (std::vector<Vec2>{{0, 0}, {1, 2}}));
    EXPECT_EQ(m->flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(m->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(m->hinge.name, "main");
    EXPECT_FLOAT_EQ(m->hinge.stop.angle, 45.0f);
    EXPECT_TRUE(m->hinge.stop.locked);
    EXPECT_EQ(m->hinge.marks, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(m->hinges.size(), 2u);
    EXPECT_EQ(m->hinges[0].name, "h1");
    EXPECT_FLOAT_EQ(m->hinges[0].stop.angle, 0.0f) << "fields left out keep their defaults";
    EXPECT_FLOAT_EQ(m->hinges[1].stop.angle, 10.0f);
    // The setter multiplies by ten, so 40 means that it was given 4. A value written straight into
    // the member would have stayed 4.
    EXPECT_FLOAT_EQ(m->scaleFactor, 40.0f) << "set through the registered setter";

    Transform* left = root->transform().Find("Door/Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->localPosition(), (Vec3{-1, 0, 0}));
    // The expected object is looked up in the new copy, so this also shows that the path was
    // resolved there and not in the template's own data.
    EXPECT_EQ(m->target.Get(), &left->gameObject());
    EXPECT_EQ(m->anchor.Get(), left);
    EXPECT_EQ(m->door.Get(), root->transform().Find("Door")->gameObject().GetComponent<TplDoor>());
    // Find also reaches inactive objects; if it skipped them, this would dereference null.
    EXPECT_FALSE(root->transform().Find("Door/Right")->gameObject().activeSelf());

    auto* tinted = root->transform().Find("Tinted")->gameObject().GetComponent<TplMover>();
    EXPECT_FALSE(tinted->enabled());
    EXPECT_EQ(tinted->tint, (Color{0.5f, 0.25f, 1.0f, 1.0f}));
}

TEST_F(TemplateTest, EventBindingCallsTheNamedMethodsOfTheNamedComponent) {
    GameObject* root = Instantiate(world, Load("templates/all_fields.json"));
    ASSERT_NE(root, nullptr);
    auto* door = root->transform().Find("Door")->gameObject().GetComponent<TplDoor>();
    auto* mover = root->GetComponent<TplMover>();
    mover->onArrive.Invoke();
    mover->onArrive.Invoke();
    // Open adds one per call, so two invokes give 2. OpenBy and SetTag overwrite their value, so
    // they show the argument stored with the binding in the template, 3 and "arrived".
    EXPECT_EQ(door->opened, 2);
    EXPECT_EQ(door->lastBy, 3);
    EXPECT_EQ(door->tag, "arrived");

    // Calls whose target is gone are skipped quietly; the rest still runs.
    int heard = 0;
    // A listener added in code sits in the same binding as the calls from the template. It stands
    // for "the rest" that must still run once the door has been destroyed.
    mover->onArrive.AddListener([&] { ++heard; });
    world.DestroyImmediate(door);
    LogCapture log(LogLevel::Warning);
    mover->onArrive.Invoke();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TemplateTest, InheritedFieldsAndMethodsOfAnAbstractBase) {
    GameObject* root = Instantiate(world, Load("templates/gate.json"));
    ASSERT_NE(root, nullptr);
    auto* gate = root->GetComponent<TplGate>();
    ASSERT_NE(gate, nullptr);
    EXPECT_FLOAT_EQ(gate->openSpeed, 1.5f);
    // Wide() needs a width above 2 and the default is 0, so this proves the gate's own field was
    // set beside the inherited openSpeed.
    EXPECT_TRUE(gate->Wide());
    root->GetComponent<TplMover>()->onArrive.Invoke();
    EXPECT_EQ(gate->openedWith, 2) << "bound through the base type's name";
}

// Both copies have the same names and layout, so names cannot tell them apart. The checks compare
// addresses: each reference must equal what Find gives inside its own copy.
TEST_F(TemplateTest, CopiesReferToThemselvesNotToEachOther) {
    auto tpl = Load("templates/all_fields.json");
    GameObject* a = Instantiate(world, tpl);
    GameObject* b = Instantiate(world, tpl);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Panel(Clone)");
    EXPECT_EQ(b->name(), "Panel(Clone)");
    auto* ma = a->GetComponent<TplMover>();
    auto* mb = b->GetComponent<TplMover>();
    EXPECT_EQ(ma->target.Get(), &a->transform().Find("Door/Left")->gameObject());
    EXPECT_EQ(mb->target.Get(), &b->transform().Find("Door/Left")->gameObject());
    EXPECT_NE(ma->door.Get(), mb->door.Get());

    mb->onArrive.Invoke();
    EXPECT_EQ(ma->door->opened, 0);
    EXPECT_EQ(mb->door->opened, 1);
    EXPECT_EQ(ma->icon.get(), mb->icon.get()) << "assets are shared, not copied";
}

TEST_F(TemplateTest, InstancedTemplatesWithOverrides) {
    GameObject* room = Instantiate(world, "templates/room.json");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->name(), "Room(Clone)");
    ASSERT_EQ(room->transform().childCount(), 2);
    GameObject& play = room->transform().GetChild(0)->gameObject();
    GameObject& second = room->transform().GetChild(1)->gameObject();
    EXPECT_EQ(play.name(), "Play");
    EXPECT_EQ(second.name(), "Button") << "an instance keeps its template's name unless renamed";
    EXPECT_FALSE(second.activeSelf());
    EXPECT_EQ(play.transform().localPosition(), (Vec3{0, -3, 0}));
    EXPECT_EQ(play.transform().localScale(), (Vec3{3, 3, 3})) << "only the keys given are overridden";
    EXPECT_EQ(second.transform().localPosition(), (Vec3{5, 5, 0}));

    // References inside each instance point into that instance.
    auto* playMover = play.GetComponent<TplMover>();
    auto* secondMover = second.GetComponent<TplMover>();
    EXPECT_EQ(playMover->target.Get(), &play.transform().Find("Label")->gameObject());
    EXPECT_EQ(secondMover->target.Get(), &second.transform().Find("Label")->gameObject());
    EXPECT_EQ(playMover->door.Get(), play.GetComponent<TplDoor>());
    EXPECT_EQ(secondMover->door.Get(), second.GetComponent<TplDoor>());
    // The outer template reaches into an instance by path.
    auto* roomMover = room->GetComponent<TplMover>();
    // Both references must be the very same object, the Label inside the first instance. The
    // second instance has a Label too, so a lookup by bare name would not be enough.
    EXPECT_EQ(roomMover->target.Get(), playMover->target.Get());
    roomMover->onArrive.Invoke();
    // Both instances carry a TplDoor, so the pair of counts, 1 and 0, shows that the outer binding
    // reached the intended one and no other.
    EXPECT_EQ(play.GetComponent<TplDoor>()->opened, 1);
    EXPECT_EQ(second.GetComponent<TplDoor>()->opened, 0);
}

TEST_F(TemplateTest, HooksRunTopDownAfterEveryFieldIsSet) {
    std::vector<std::string> hooks;
    // Set before Instantiate, because the hooks of active objects run inside that call.
    g_hooks = &hooks;
    GameObject* root = Instantiate(world, Load("templates/order.json"));
    ASSERT_NE(root, nullptr);
    // The root's Awake already sees the child's fields: every field is set before any hook.
    EXPECT_EQ(hooks, (std::vector<std::string>{"root.Awake value=1 peer=2", "root.OnEnable",
                                                "child.Awake value=2 peer=1", "child.OnEnable"}));
    hooks.clear();
    // Asleep is inactive in the template, so its hooks have not run yet. Its fields were set with
    // the others, and therefore its late Awake already reports value 3.
    root->transform().Find("Asleep")->gameObject().SetActive(true);
    EXPECT_EQ(hooks, (std::vector<std::string>{"asleep.Awake value=3 peer=none", "asleep.OnEnable"}));

    // Under an inactive parent nothing wakes until the parent is activated.
    hooks.clear();
    GameObject& holder = world.CreateObject("holder");
    holder.SetActive(false);
    GameObject* hidden = Instantiate(world, Load("templates/order.json"), &holder.transform());
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hooks.empty());
    holder.SetActive(true);
    // Four lines are Awake and OnEnable for root and child. Asleep adds none, because activating
    // the holder leaves its own inactive flag as it was.
    EXPECT_EQ(hooks.size(), 4u);
    // The vector is local to this test, so the pointer must not outlast it.
    g_hooks = nullptr;
}

TEST_F(TemplateTest, ParsedOnceAndCached) {
    auto a = Load("templates/all_fields.json");
    // The extra "./" checks that paths are brought to one form before the cache is searched;
    // otherwise the same file would be parsed twice under two keys.
    auto b = Load("templates/./all_fields.json");
    EXPECT_EQ(a.get(), b.get());
    // The five are the root, Door, Door/Left, Door/Right and Tinted.
    EXPECT_EQ(a->objectCount(), 5u);
}

// Every kind of problem, named by file and JSON path. A trailing '*' matches any rest of the line.
struct ProblemCase {
    const char* file;
    // Compared by position with what the loader reports, so both the order and the number of lines
    // are part of the expectation.
    std::vector<std::string> lines;
};

// Calling rfind with position 0 can match only at the start, so it works as a prefix test. "file
// not found*" accepts "file not found" followed by anything, while an expected line without the
// star must be equal in full.
bool LineMatches(const std::string& expected, const std::string& actual) {
    if (!expected.empty() && expected.back() == '*') return actual.rfind(expected.substr(0, expected.size() - 1), 0) == 0;
    return expected == actual;
}

TEST_F(TemplateTest, ProblemsNameTheFileAndTheJsonPath) {
    // Order counts here. In many.json the unknown key and the refused component types come first,
    // then the fields of component 0 in alphabetical order, from anchor to tint. A problem inside
    // a nested template is reported at the node that names it, with the inner file and path
    // following in the same line; a cycle also prints the whole chain.
    const std::vector<ProblemCase> cases = {
        {"templates/errors/unknown_type.json",
         {"templates/errors/unknown_type.json: /children/1/components/0/type: unknown component type \"TplNoSuch\""}},
        {"templates/errors/unknown_field.json",
         {"templates/errors/unknown_field.json: /components/0/fields/openned: unknown field \"openned\" in TplDoor (fields: opened)"}},
        {"templates/errors/unresolved_ref.json",
         {"templates/errors/unresolved_ref.json: /components/0/fields/target: no object \"Door/Nope\" in this template "
          "(nothing named \"Nope\" under \"Door\")"}},
        {"templates/errors/bad_value.json",
         {"templates/errors/bad_value.json: /children/2/components/0/fields/speed: expected a number, got \"fast\""}},
        {"templates/errors/bad_json.json", {"templates/errors/bad_json.json: invalid JSON: parse error at line 3, column 17*"}},
        {"templates/errors/duplicate_keys.json",
         {"templates/errors/duplicate_keys.json: /children/1/components/0/fields/opened: duplicate key \"opened\"",
          "templates/errors/duplicate_keys.json: /children/1/name: duplicate key \"name\""}},
        {"templates/errors/missing_asset.json",
         {"templates/errors/missing_asset.json: /components/0/fields/icon: cannot load templates/blobs/missing.blob: file not found*"}},
        {"templates/errors/bad_asset.json",
         {"templates/errors/bad_asset.json: /components/0/fields/icon: cannot load templates/blobs/bad.blob: not a blob (it starts with \"bad\")"}},
        {"templates/errors/uses_broken.json",
         {"templates/errors/uses_broken.json: /children/0/template: cannot load templates/errors/unknown_type.json: "
          "/children/1/components/0/type: unknown component type \"TplNoSuch\""}},
        {"templates/errors/cycle_a.json",
         {"templates/errors/cycle_a.json: /children/0/template: cannot load templates/errors/cycle_b.json: "
          "/children/0/template: cannot load templates/errors/cycle_a.json: refers to itself "
          "(templates/errors/cycle_a.json -> templates/errors/cycle_b.json -> templates/errors/cycle_a.json)"}},
        {"templates/errors/bad_events.json",
         {"templates/errors/bad_events.json: /components/1/fields/onArrive/0/argument: TplDoor.Open takes no argument",
          "templates/errors/bad_events.json: /components/1/fields/onArrive/1: missing \"argument\": TplDoor.OpenBy takes an int argument",
          "templates/errors/bad_events.json: /components/1/fields/onArrive/2/argument: TplDoor.OpenBy takes an int argument, got \"three\"",
          "templates/errors/bad_events.json: /components/1/fields/onArrive/3/target: no object \"Nobody\" in this template "
          "(nothing named \"Nobody\" under the root)",
          "templates/errors/bad_events.json: /components/1/fields/onArrive/4: missing \"method\""}},
        {"templates/errors/many.json",
         {"templates/errors/many.json: /colour: unknown key \"colour\" (expected name, active, layer, transform, components, children)",
          "templates/errors/many.json: /components/1/type: TplOpenable cannot be created from a template (it is abstract or has no default constructor)",
          "templates/errors/many.json: /components/2/type: every object has a Transform; place it with the node's \"transform\"",
          "templates/errors/many.json: /components/0/fields/anchor: \"Twins/X\" is ambiguous: 2 objects named \"Twins\" under the root",
          "templates/errors/many.json: /components/0/fields/count: expected an integer, got 1.5",
          "templates/errors/many.json: /components/0/fields/door: \".\" has no TplDoor component (it has Transform, TplMover)",
          "templates/errors/many.json: /components/0/fields/hinge/stop/angel: unknown field \"angel\" in TplStop (fields: angle, locked)",
          "templates/errors/many.json: /components/0/fields/mode: unknown TplMode value \"Sprint\" (expected one of Idle, Walk, Run)",
          "templates/errors/many.json: /components/0/fields/onArrive/0/target: \"Twins\" is ambiguous: 2 objects named \"Twins\" under the root",
          "templates/errors/many.json: /components/0/fields/onArrive/1/method: TplMover has no method \"Fly\" (it registers none)",
          "templates/errors/many.json: /components/0/fields/points/1: expected [x, y], got [1]",
          "templates/errors/many.json: /components/0/fields/tint: expected a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1), got \"#12345\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> errors;
        // This call takes a list to fill with problems, which the typed Load used by the fixture
        // does not, so the lines can be compared directly instead of through the log.
        auto loaded = assets.LoadUntyped(typeid(Template), c.file, errors);
        EXPECT_FALSE(loaded);
        // Has to be an ASSERT: the loop below uses the same index for both lists, and a longer
        // errors list would read past the end of the expected lines.
        ASSERT_EQ(errors.size(), c.lines.size()) << ::testing::PrintToString(errors);
        for (size_t i = 0; i < errors.size(); ++i)
            EXPECT_TRUE(LineMatches(c.lines[i], errors[i])) << "expected: " << c.lines[i] << "\n  actual: " << errors[i];
    }
}

// Nesting beyond any real template is refused with one line naming the file and the limit, before
// the parser recurses or copies a path per level (10,000 levels used to overflow the stack).
TEST_F(TemplateTest, NestingDeeperThanTheLimitIsOneClearProblem) {
    // Each step opens an object and an array, and the innermost {} adds one more level, so
    // nodes(d) is 2 * d + 1 levels deep and describes d + 1 nodes.
    auto nodes = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "{\"name\": \"N\", \"children\": [";
        text += "{}";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text;
    };
    // Here the depth lies inside a field's value and not in the node tree, so the limit has to
    // count plain arrays as well as children.
    const std::string arrays = "{\"components\": [{\"type\": \"TplDoor\", \"fields\": {\"opened\": " +
                               std::string(100000, '[') + std::string(100000, ']') + "}}]}";
    for (const std::string& text : {nodes(10000), nodes(100), arrays}) {
        std::vector<std::string> errors;
        // Parse works on the text it is given. The path serves as the name in problem lines, and
        // no file is read for it.
        EXPECT_FALSE(Template::Parse(assets, "templates/deep.json", text, errors));
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_EQ(errors[0], "templates/deep.json: nested more than 128 levels deep (objects and arrays); "
                             "a template may nest at most 128");
    }
    // Up to the limit it is an ordinary template.
    std::vector<std::string> errors;
    // 63 steps give 2 * 63 + 1 = 127 levels, just within 128; 64 steps would give 129. The tree
    // then holds 63 named nodes and the innermost one, 64 in all.
    auto deepest = Template::Parse(assets, "templates/deep.json", nodes(63), errors);
    ASSERT_TRUE(deepest) << ::testing::PrintToString(errors);
    EXPECT_EQ(deepest->nodes().size(), 64u);
}

TEST_F(TemplateTest, ATemplateWithProblemsIsLoggedAndNotInstantiated) {
    // Taken before both attempts, one with a bad value and one with no file, so that a single
    // comparison shows neither left an object in the world.
    const size_t before = world.objectCount();
    LogCapture log(LogLevel::Error);
    EXPECT_EQ(Instantiate(world, "templates/errors/bad_value.json"), nullptr);
    EXPECT_EQ(Instantiate(world, "templates/errors/no_such_file.json"), nullptr);
    EXPECT_EQ(world.objectCount(), before);
    EXPECT_TRUE(log.Contains("templates/errors/bad_value.json: /children/2/components/0/fields/speed: expected a number"));
    EXPECT_TRUE(log.Contains("templates/errors/no_such_file.json: file not found"));
}

// A kind of transform (interface rects will be one).
class TplPanelTransform : public Transform {
public:
    ROOMLOCK_COMPONENT_NAME()
    Vec2 pivot{0.5f, 0.5f};
};

}  // namespace

ROOMLOCK_REGISTER_COMPONENT(TplPanelTransform, [](auto& t) {
    // The base marks this type as a kind of Transform, so listing it chooses the node's transform
    // instead of adding a second one. Listing plain Transform is a problem, as many.json shows.
    t.Base(TypeTag<Transform>{});
    t.Field("pivot", &TplPanelTransform::pivot);
});

namespace {

TEST_F(TemplateTest, KindsOfTransformAndEngineComponents) {
    std::vector<std::string> errors;
    auto tpl = Template::Parse(assets, "inline.json", R"({
        "transform": {"position": [1, 1]},
        "components": [
            {"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": "#336699", "depth": -1,
                                          "cullingMask": 4294967295}},
            {"type": "TplPanelTransform", "fields": {"pivot": [0, 1]}},
            {"type": "TplMover", "fields": {"anchor": "."}}]})",
                               errors);
    ASSERT_TRUE(tpl) << ::testing::PrintToString(errors);
    GameObject* root = Instantiate(world, *tpl);
    ASSERT_NE(root, nullptr);
    auto* panel = dynamic_cast<TplPanelTransform*>(&root->transform());
    ASSERT_NE(panel, nullptr) << "the listed kind of transform replaces the plain one";
    EXPECT_EQ(panel->TypeName(), "TplPanelTransform");
    EXPECT_EQ(panel->pivot, (Vec2{0, 1}));
    // The position comes from the node's "transform" key, so placement must be applied to the
    // replacement. The two numbers given leave z at 0.
    EXPECT_EQ(panel->localPosition(), (Vec3{1, 1, 0}));
    // "." names the object itself, and the reference asks for a Transform, so it must find the
    // panel through its base type.
    EXPECT_EQ(root->GetComponent<TplMover>()->anchor.Get(), panel);
    auto* camera = root->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    // Each pair of hex digits is one channel divided by 255: 0x33 is 51, so red is 51 / 255 = 0.2.
    // With no fourth pair, alpha is 1.
    EXPECT_EQ(camera->backgroundColor, (Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}));
    EXPECT_EQ(camera->depth, -1);
    // 4294967295 has all 32 bits set and does not fit a signed int, so it must be read as
    // unsigned. The parse below checks the other side: -1 is refused, not wrapped round to this
    // same value.
    EXPECT_EQ(camera->cullingMask, ~0u);

    errors.clear();
    EXPECT_FALSE(Template::Parse(assets, "inline.json",
                                 R"({"components": [{"type": "TplPanelTransform"}, {"type": "TplPanelTransform"}],
                                     "children": [{"components": [{"type": "Camera", "fields": {"cullingMask": -1}}]}]})",
                                 errors));
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "inline.json: /components/1/type: a node takes one kind of transform; it already has TplPanelTransform",
                          "inline.json: /children/0/components/0/fields/cullingMask: -1 is out of range for unsigned int (0..4294967295)"}));
}

class TplThrowingSetter : public Component {
public:
    // Throws instead of clamping, to give instantiation a failure that cannot be seen when the
    // template is parsed.
    void SetLimit(int v) {
        if (v < 0) throw std::invalid_argument("limit must not be negative");
    }
};

}  // namespace

ROOMLOCK_REGISTER_COMPONENT(TplThrowingSetter, [](auto& t) { t.Property("limit", &TplThrowingSetter::SetLimit); });

namespace {

TEST_F(TemplateTest, ASetterThatThrowsLeavesNothingBehind) {
    std::vector<std::string> errors;
    auto tpl = Template::Parse(assets, "inline.json",
                               R"({"children": [{"name": "A", "components": [{"type": "TplThrowingSetter", "fields": {"limit": -1}}]}]})",
                               errors);
    // Parsing succeeds because -1 is a valid int. The setter runs only during Instantiate, so the
    // limit is first enforced there.
    ASSERT_TRUE(tpl) << ::testing::PrintToString(errors);
    LogCapture log(LogLevel::Error);
    const size_t before = world.objectCount();
    EXPECT_EQ(Instantiate(world, *tpl), nullptr);
    // The failure comes while fields are being set, after objects have been created. An equal
    // count shows that the root and "A" were both removed again, and that the exception did not
    // escape to the caller.
    EXPECT_EQ(world.objectCount(), before);
    EXPECT_TRUE(log.Contains("inline.json: cannot instantiate: limit must not be negative (while setting the fields of \"A\")"))
        << ::testing::PrintToString(log.Lines());
}

TEST_F(TemplateTest, InlineValueForms) {
    // The shorter and longer spellings of the same values, and where each one lands.
    std::vector<std::string> errors;
    auto tpl = Template::Parse(assets, "inline.json", R"({
        "transform": {"position": [1, 2], "rotation": [0, 0, 45], "scale": [2, 3]},
        "components": [{"type": "TplMover", "fields": {
            "offset": {"x": 3, "y": 4}, "direction": [1, 2], "tint": [0, 1, 0, 0.5],
            "count": 3.0, "icon": null, "target": null, "door": null, "spawn": "templates/button.json"}}]})",
                               errors);
    ASSERT_TRUE(tpl) << ::testing::PrintToString(errors);
    GameObject* root = Instantiate(world, *tpl);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "inline(Clone)") << "a root without a name takes the file's";
    EXPECT_EQ(root->transform().localPosition(), (Vec3{1, 2, 0}));
    // A missing z takes the neutral value for its kind: 1 for a scale, so the object is not
    // flattened, and 0 for the position above.
    EXPECT_EQ(root->transform().localScale(), (Vec3{2, 3, 1}));
    EXPECT_NEAR(root->transform().localEulerAngles().z, 45.0f, 1e-4f);
    auto* m = root->GetComponent<TplMover>();
    EXPECT_EQ(m->offset, (Vec2{3, 4}));
    EXPECT_EQ(m->direction, (Vec3{1, 2, 0}));
    EXPECT_EQ(m->tint, (Color{0, 1, 0, 0.5f}));
    // 3.0 is accepted for an int field because it has no fractional part; 1.5 in many.json is
    // refused.
    EXPECT_EQ(m->count, 3);
    // null is a valid value for an asset or object reference and leaves it empty, without
    // reporting a problem.
    EXPECT_TRUE(m->icon.empty());
    EXPECT_FALSE(m->target);
    EXPECT_FALSE(m->door);
    // A template held by a field is loaded with the one that names it, ready to instantiate.
    ASSERT_TRUE(m->spawn);
    GameObject* spawned = Instantiate(world, m->spawn, &root->transform());
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->name(), "Button(Clone)");
    EXPECT_EQ(spawned->transform().parent(), &root->transform());

    // The position argument replaces the template's own [1, 2]. There is no parent here, so the
    // local position is the place that was asked for.
    GameObject* moved = Instantiate(world, *tpl, nullptr, Vec3{7, 8, 9});
    EXPECT_EQ(moved->transform().localPosition(), (Vec3{7, 8, 9}));
}

}  // namespace
