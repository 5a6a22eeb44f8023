/*
 * Loads short Lua scenes and checks what arrives in C++: field values, references, operations,
 * assets, templates and fault messages. The component types below list their Lua fields in a
 * static Describe, and the fixture registers them so that scripts can name them. A typical test
 * loads a scene, fetches objects with Get, changes or copies them and looks at the result.
 * Destruction is finished by Step, so the tests that look for released objects call Destroy first,
 * then Step, then check.
 */
#include "engine/scene/Assets.h"
#include "engine/scene/BindableEvent.h"
#include "engine/scene/Scenes.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// The gap before 5 tells a name from its position: "Right" must read as 5, not 1, and 3 is a value
// without a name.
enum class Side { None = -1, Left, Right = 5 };

struct Livery : Asset {
    static void Describe(Fields<Livery>& fields)
    {
        fields.Required("color", &Livery::color);
        fields.Optional("badge", &Livery::badge);
    }

    Color color;
    Ref<Object> badge;
};

struct Coupling {
    // Coupling is neither a component nor registered with the fixture; it is read as an element of
    // Wagon's couplings, and its faults are reported by index.
    static void Describe(Fields<Coupling>& fields) { fields.Required("to", &Coupling::to); }

    Ref<Transform> to;
};

struct Vehicle : Component {
    static void Describe(Fields<Vehicle>& fields)
    {
        fields.Optional("speed", &Vehicle::speed);
        fields.Operation("SetSpeed", &Vehicle::SetSpeed);
    }

    // Runs on what was loaded and turns a bad combination into a load fault. Zero passes, and so
    // does the default of 1; Wagon inherits the check.
    Status Validate() const override { return speed < 0 ? Fail("the speed is negative") : Status(); }
    void SetSpeed(float value) { speed = value; }

    float speed = 1;
};

struct Wagon : Vehicle {
    static void Describe(Fields<Wagon>& fields)
    {
        // Brings in speed and SetSpeed, so that Lua may write speed = 4 on a Wagon though the
        // lines below do not list it.
        fields.Inherit<Vehicle>();
        fields.Optional("side", &Wagon::side);
        fields.Optional("seats", &Wagon::seats);
        fields.Optional("couplings", &Wagon::couplings);
        fields.Optional("leader", &Wagon::leader);
        fields.Optional("livery", &Wagon::livery);
        fields.Optional("spare", &Wagon::spare);
        fields.Optional("pushed", &Wagon::Pushed);
    }

    Side side = Side::None;
    int seats = 0;
    std::vector<Coupling> couplings;
    Ref<Vehicle> leader;
    std::shared_ptr<Livery> livery;
    Ref<Object> spare;
    BindableEvent<float> Pushed;
    // Left out of Describe on purpose of the copy test: a value that is not a field stays at 0 in
    // a copy.
    int laps = 0;
};

// Has no Describe of its own and so uses the one for Wagon, which shows that a class without new
// fields can still be registered and loaded.
struct Caboose : Wagon {};

struct Content : SceneTest {
    Content() { Register<Vehicle, Wagon, Caboose, Livery>(); }
};

} // namespace

TEST_F(Content, FieldsOfAClassAndItsBasesAreRead)
{
    // The false among the children is skipped and the extra braces round Hook are flattened, so
    // scripts can build child lists with conditions and nested tables.
    Load(R"(return Object "Train" { position = {1, 2, 3}, layer = "Interface", false, { { Object "Hook" {} } },
                Caboose { speed = 4, side = "Right", seats = 6, couplings = { { to = "Hook" } }, enabled = false } })");
    const Wagon& wagon = Get<Wagon>();
    EXPECT_EQ(wagon.speed, 4);
    EXPECT_EQ(wagon.side, Side::Right);
    EXPECT_EQ(wagon.seats, 6);
    EXPECT_FALSE(wagon.IsEnabled());
    // Hook sets no position or layer; it stands where Train stands, at {1, 2, 3}, and takes over
    // Train's layer.
    EXPECT_TRUE(Near(wagon.couplings.at(0).to->Position(), {1, 2, 3}));
    EXPECT_EQ(Get("Hook").GetLayer(), Layer::Named("Interface"));
    EXPECT_EQ(EnumName(Side::None), "None");
    EXPECT_EQ(EnumName(Side{3}), "");
}

TEST_F(Content, AReferenceFindsTheNearestOfSeveralPlacements)
{
    // The same pair is placed under A and under B, so head stands in two places and a reference to
    // it has to choose one.
    Load(R"(local head = Vehicle {}
            local pair = { Object "Head" { head }, Object "Tail" { Wagon { leader = head, couplings = {
                { to = "@Head" }, { to = "../Head" }, { to = "/A/Head" } } } } }
            return { Object "A" { pair }, Object "B" { pair } })");
    // Seen from B/Tail, the direct reference, the search by name and the relative path each lead
    // to the Head under B. The path that starts with a slash counts from the root and so still
    // reaches A.
    const Wagon& tail = Get<Wagon>("B/Tail");
    EXPECT_EQ(tail.leader->Path(), "B/Head");
    EXPECT_EQ(tail.couplings[0].to->Path(), "B/Head");
    EXPECT_EQ(tail.couplings[1].to->Path(), "B/Head");
    EXPECT_EQ(tail.couplings[2].to->Path(), "A/Head");
}

TEST_F(Content, AFaultNamesItsPlaceAndLoadsNothing)
{
    // Each item becomes the content of Car inside Train, and the second text must occur in the
    // message. List places count from 1 as in Lua: '.' is Car itself and is accepted, so the empty
    // second coupling is the one at fault. For '..' the Wagon on the child Car does not count as a
    // Vehicle of Train.
    const std::pair<const char*, const char*> cases[] = {
        {"Wagon { sped = 2 }", "Train/Car: Wagon: sped: unknown field"},
        {"Wagon { seats = 1.5 }", "Wagon: seats: expected a whole number, found the number 1.5"},
        {"Wagon { side = 'Up' }", "side: expected one of None, Left, Right"},
        {"Wagon { couplings = { { to = '.' }, {} } }", "couplings[2].to: this field is required"},
        {"Wagon { leader = 'Nowhere' }", "leader: no object at \"Nowhere\""},
        {"Wagon { leader = Vehicle {} }", "leader: the Vehicle that it refers to stands nowhere"},
        {"Wagon { leader = '..' }", "leader: Train is not, and has no, Vehicle"},
        {"Wagon { livery = 'paint/none' }", "livery: paint/none.lua"},
        {"Wagon { livery = { color = 'red' } }", "livery.color: expected a colour"},
        {"Wagon { speed = -1 }", "Train/Car: Wagon: the speed is negative"},
        {"Wagon { pushed = Call('.', 'Fly') }", "pushed: Train/Car has no operation Fly"},
        {"Waggon {}", "Train/Car: unknown class Waggon"},
        {"Livery { color = '#ffffff' }", "Livery is not a component"},
        {"positon = {1, 2, 3}", "Train/Car: positon: unknown field"},
        {"Wagon { speed = fast }", ".lua:1: unknown name 'fast'"},
        {"io.open('x')", "unknown name 'io'"},
        {"require '..secret'", "is not a name inside the content"},
    };
    for (const auto& [item, message] : cases) {
        // The doubled braces are fmt's escapes for single ones; the innermost pair takes the item.
        const Status status = TryLoad(fmt::format("return Object 'Train' {{ Object 'Car' {{ {} }} }}", item));
        EXPECT_THAT(status.Message(), testing::AllOf(testing::StartsWith("scenes/Test"), testing::HasSubstr(message)));
        // Searching with templates included casts the widest net, so a half-built Train left
        // behind by the failed load would be found.
        EXPECT_EQ(FindObject("Train", Include::Templates), nullptr);
    }
    // An object that is its own child would be walked without end, so the loader has to notice the
    // cycle.
    EXPECT_THAT(TryLoad("local o = Object {} o:add(o) return o").Message(), testing::HasSubstr("contains itself"));
}

// Each file is compiled once and kept compiled for the next script that runs it.
TEST_F(Content, AKeptFileIsCompiledAnewWhenItChangesAndStillNamesItsLinesInFaults)
{
    DefineFile("kit/seats.lua", "return 2");
    Load("return Object 'First' { Wagon { seats = require 'kit.seats' } }");
    // The same name now holds other text. The second load must see 3, while the wagon that was
    // already loaded keeps its 2.
    DefineFile("kit/seats.lua", "return 3");
    Load("return Object 'Second' { Wagon { seats = require 'kit.seats' } }");
    EXPECT_EQ(Get<Wagon>("First").seats, 2);
    EXPECT_EQ(Get<Wagon>("Second").seats, 3);

    DefineFile("kit/broken.lua", "local seats = 2\nreturn seats .. {}");
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(TryLoad("return Object 'Third' { require 'kit.broken' }").Message(),
                    testing::HasSubstr("kit/broken.lua:2:"));
}

TEST_F(Content, ACopyPointsIntoItselfSharesAssetsAndLeavesStateBehind)
{
    Load(R"(return { Object "Engine" { Vehicle {} },
        Object "Car" { Object "Hook" { Vehicle {} }, Object "Scrap" {}, Wagon {
            leader = "/Engine", couplings = { { to = "Hook" } }, livery = { color = "#ff0000" },
            pushed = { Call("Hook", "SetSpeed"), Call("/Engine", "SetSpeed", 9) } } } })");
    Wagon& original = Get<Wagon>();
    original.laps = 3;
    original.Pushed.Subscribe(nullptr, [] { ADD_FAILURE() << "a listener was copied"; });
    // There is no Step before the copy, so Scrap is marked for destruction but may still hang
    // under Car; the copy has to leave it out.
    Destroy(Get("Scrap"));

    Wagon& copy = *Instantiate(original, &original.GetTransform()).FindComponent<Wagon>();
    // A reference to something inside the copied tree moves to its counterpart in the copy, while
    // the one to Engine, outside the tree, stays as it was.
    EXPECT_EQ(copy.couplings[0].to->Path(), "Car/Car/Hook");
    EXPECT_EQ(copy.leader, original.leader);
    EXPECT_EQ(copy.livery, original.livery);
    EXPECT_EQ(copy.laps, 0);
    // Hook alone: Scrap is left out, and the copy does not contain itself although it is placed
    // under the original.
    EXPECT_EQ(copy.GetTransform().ChildCount(), 1);

    // Removes what code subscribed but not the calls written in the scene, so the Raise below
    // still works. The call without an argument passes on the raised 7, the other keeps its own 9,
    // and the original's Hook stays at 1.
    copy.Pushed.RemoveAllListeners();
    copy.Pushed.Raise(7);
    EXPECT_EQ(Get<Vehicle>("Car/Car/Hook").speed, 7);
    EXPECT_EQ(Get<Vehicle>("Car/Hook").speed, 1);
    EXPECT_EQ(Get<Vehicle>("Engine").speed, 9);
}

TEST_F(Content, ATemplateSleepsAndLastsAsLongAsWhatCouldCopyIt)
{
    Load(R"(return Object "Depot" { Wagon { spare = Template(Object "Spare" { Wagon {
                spare = Template(Object "Wheel" {}) } }) } })");
    const Ref<Object> spare = Get<Wagon>().spare;
    EXPECT_FALSE(spare->IsActive());
    // Asking for inactive objects does not bring in templates: this finds the Wagon on Depot, and
    // the one inside Spare appears only when templates are asked for.
    EXPECT_EQ(FindAllLoaded<Wagon>(Include::Inactive).size(), 1u);
    EXPECT_EQ(FindAllLoaded<Wagon>(Include::Templates).size(), 2u);
    EXPECT_EQ(FindObject("Spare", Include::Templates), spare);

    Object& copy = Instantiate(*spare);
    EXPECT_TRUE(copy.IsActive());
    KeepAcrossScenes(copy);
    // Takes Depot and its Wagon away. The copy was moved out of the scene before this, and its own
    // spare field must keep the Wheel template usable.
    Use<Scenes>().UnloadNow("Test1");
    Step();
    EXPECT_EQ(Instantiate(*copy.FindComponent<Wagon>()->spare).Name(), "Wheel");

    Destroy(copy);
    // This is the Wheel placed two lines up, not the template. Once it and the copy are gone,
    // nothing is left that could copy Spare, and the reference turns null.
    Destroy(Get("Wheel"));
    Step();
    EXPECT_FALSE(spare);
}

TEST_F(Content, AnAssetIsSharedByNameAndReleasedWhenUnused)
{
    DefineFile("resources/Red.lua", R"(return Livery { color = {1, 0, 0}, badge = Template(Object "Star" {}) })");
    Load(R"(return Object "Car" { Wagon { livery = "Red" } })");
    // The returned shared pointer is dropped at once, so the weak one observes the asset without
    // keeping it alive; the Wagon is then its holder outside the cache.
    const std::weak_ptr<Livery> red = LoadAsset<Livery>("Red");
    const Ref<Object> badge = red.lock()->badge;
    EXPECT_EQ(red.lock(), Get<Wagon>().livery);
    EXPECT_TRUE(badge->IsTemplate());

    Use<Assets>().ReleaseUnused();
    EXPECT_FALSE(red.expired());
    Destroy(Get("Car"));
    // Without this the Wagon could still hold the livery when the next release runs. The badge
    // template goes together with the asset that owns it.
    Step();
    Use<Assets>().ReleaseUnused();
    EXPECT_TRUE(red.expired());
    EXPECT_FALSE(badge);
}
