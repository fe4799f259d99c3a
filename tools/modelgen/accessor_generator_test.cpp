/*
 * Checks the manifest parser and the two generators by searching the text they return for expected
 * fragments; the generated C++ itself is not compiled here. Inputs that must be refused go through
 * a helper that turns the thrown exception into its message, so they too become a search for a
 * fragment. The accessor tests add members to the fixture's model and pass it to GenerateAccessor,
 * while the registry test needs nothing but parsed manifest lines.
 */
#include "tools/modelgen/accessor_generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>

#include "studio/mvvm/data_model_tag.h"
#include "studio/mvvm/event_members.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"

namespace {

using namespace Tools::ModelGen;
using namespace Tarnwick::MVVM::Runtime;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Only std::runtime_error is turned into text; another exception type leaves the helper and fails
// the test by itself. A call that does not throw gives "no failure", which holds none of the
// expected reasons, so a missing refusal is noticed.
std::string FailureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no failure";
}

TEST(AccessorManifest, ReadsLinesOptionsAndRefusesBadOnes) {
    // The comment and the blank line give no entry, yet the parser counts them, so its line
    // numbers match the manifest text.
    auto entries = ParseManifest(
        "# comment\n\nA AInterface a_interface\n"
        "B BInterface b_interface fields=_camel private=X,Y extra=b.inc\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].model, "A");
    EXPECT_FALSE(entries[0].camelFields);
    EXPECT_TRUE(entries[1].camelFields);
    EXPECT_EQ(entries[1].privateMembers, (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(entries[1].extra, "b.inc");
    struct Case {
        const char* text;
        const char* reason;
    };
    // In the file name case the slashes and dots are what is refused, which keeps a manifest entry
    // from naming a path. In the last case class and file differ, so the repeated model alone must
    // be enough.
    for (const Case& c :
         {Case{"A AInterface\n", "line 1: expected <model> <class> <file>"},
          Case{"A A-Interface a\n", "is no C++ name"}, Case{"A AI a/../b\n", "is no file name"},
          Case{"A AI a colour=red\n", "unknown option colour=red"},
          Case{"A AI a\nA BI b\n", "line 2: A repeats"}})
        EXPECT_TRUE(Has(FailureOf([&] { ParseManifest(c.text); }), c.reason)) << c.text;
}

class AccessorGeneration : public MVVMTest::ModelTest {};

TEST_F(AccessorGeneration, OneFieldPerMemberInOrderWithItsIdAndTheModelFingerprint) {
    // Three kinds of member are mixed on purpose: of these only Vector3Property brings an include
    // of its own, and the order of the Add calls is the order expected in the class below.
    Add<Members::IntProperty>("Coins");
    Add<VoidEvent>("Opened");
    Add<Members::Vector3Property>("Spot");
    auto files = GenerateAccessor({"Shop", "ShopInterface", "shop_interface"}, *model);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "shop_interface.h");
    EXPECT_EQ(files[1].name, "shop_interface.gen.cpp");
    const std::string& h = files[0].text;
    EXPECT_TRUE(Has(h,
                    "static constexpr std::int32_t Coins = "
                    "::Tarnwick::Core::Runtime::GUIDField::StringToHash(u\"Coins\");"));
    EXPECT_TRUE(Has(h, "#include \"engine/core/math/vector3.h\""));
    EXPECT_TRUE(Has(
        h,
        "    Property<std::int32_t> Coins;\n    Event<> Opened;\n    Property<::Engine::Vector3> Spot;\n"));
    EXPECT_TRUE(Has(h, "CacheMember(Coins, Ids::Coins);\n        CacheMember(Opened, Ids::Opened);"));
    EXPECT_TRUE(Has(h, "SourceModel = \"models/Shop\""));
    // The fingerprint is computed from the same model rather than written down, so this checks
    // that both halves appear, first then second, each padded to 16 hex digits.
    const Hash128 hash = MVVMHashUtility::ScriptGenerationSensitiveHash(*model);
    char expected[80];
    std::snprintf(expected, sizeof expected, "GenerationHash{0x%016llxull, 0x%016llxull}",
                  static_cast<unsigned long long>(hash.first), static_cast<unsigned long long>(hash.second));
    EXPECT_TRUE(Has(h, expected)) << h;
    EXPECT_TRUE(Has(files[1].text, "t.Field(\"Spot\", &ShopInterface::Spot).Public();"));
}

TEST_F(AccessorGeneration, PrivateCamelFieldsAndTheClassesOwnDeclarations) {
    Add<VoidEvent>("Started");
    Add<VoidEvent>("SaveAll");
    // Private members are listed by their model name, "Started", since the generator matches them
    // before it lowers the first letter. The id then becomes started and the field _started.
    AccessorEntry entry{"Events", "EventsInterface", "events_interface", true, {"Started"}, "events.inc"};
    auto files = GenerateAccessor(entry, *model);
    const std::string& h = files[0].text;
    EXPECT_TRUE(Has(h, "CacheMember(_started, Ids::started);"));
    // Public fields are written before the private section, so _saveAll comes first although
    // Started was added first.
    EXPECT_TRUE(Has(h, "    Event<> _saveAll;\n\nprivate:\n    Event<> _started;\n"));
    EXPECT_TRUE(Has(h, "#include \"game/models/events.inc\"\n};"));
    EXPECT_TRUE(Has(files[1].text, "t.Field(\"_started\", &EventsInterface::_started).SerializeField();"));
    EXPECT_TRUE(Has(files[1].text, "t.Field(\"_saveAll\", &EventsInterface::_saveAll).Public();"));
}

// A GUID text is written as a literal that reads back the same.
TEST_F(AccessorGeneration, GuidTextsAreEscaped) {
    // The text set here is the five characters a"b\c; with the quote and the backslash escaped,
    // the generated literal takes seven.
    Add<Members::BoolProperty>("Flag")->GUIDFieldValue().SetUserDefinedID("a\"b\\c");
    auto h = GenerateAccessor({"M", "MInterface", "m_interface"}, *model)[0].text;
    EXPECT_TRUE(Has(h, "StringToHash(u\"a\\\"b\\\\c\")")) << h;
}

TEST_F(AccessorGeneration, ModelsTheGeneratorCannotWriteFailWithTheReason) {
    struct Case {
        std::function<void()> setUp;
        AccessorEntry entry;
        const char* reason;
    };
    // The set-up functions capture by reference, so they use the model that is current when they
    // run, not the one that existed when the table was built.
    const std::vector<Case> cases = {
        {[&] { Add<Members::IntProperty>("not a name"); }, {"M", "MI", "m"}, "\"not a name\" is no C++ name"},
        {[&] { Add<Members::IntProperty>("Twice"), Add<VoidEvent>("Twice"); },
         {"M", "MI", "m"},
         "Twice repeats"},
        {[&] { model->AddMember(nullptr); }, {"M", "MI", "m"}, "member 0: the member is missing"},
        {[&] { Add<IntTag>("Tag"); }, {"M", "MI", "m"}, "no accessor field for member type"},
        {[&] { Add<VoidEvent>("E"); },
         {"M", "MI", "m", false, {"Other"}},
         "private member Other is not in it"},
    };
    for (const Case& c : cases) {
        // The later cases need a model without the members of earlier ones: a leftover "not a
        // name" would be reported first and hide the reason being tested.
        SetUp();
        c.setUp();
        EXPECT_TRUE(Has(FailureOf([&] { GenerateAccessor(c.entry, *model); }), c.reason)) << c.reason;
    }
}

TEST(AccessorRegistry, RegistersAndListsEveryAccessor) {
    auto file = GenerateRegistry(ParseManifest("A AInterface a_interface\nB BInterface b_interface\n"));
    EXPECT_EQ(file.name, "model_accessors.gen.cpp");
    EXPECT_TRUE(Has(file.text, "#include \"game/models/b_interface.h\""));
    // Classes keep the manifest's order, with a comma only between two names.
    EXPECT_TRUE(Has(file.text, "::Engine::RegisterTypesOf<AInterface, BInterface>();"));
    EXPECT_TRUE(Has(file.text, "{\"BInterface\", BInterface::SourceModel, BInterface::GenerationHash},"));
}

}  // namespace
