/*
 * Checks which of its two texts an identifier answers with, and that a copy shares nothing with
 * its source.
 */
#include "studio/saving/save_id.h"

#include <gtest/gtest.h>

#include <regex>

namespace Tarnwick::Saving::Runtime {
namespace {

// Accepts lower-case hexadecimal in groups of 8-4-4-4-12 only; upper case, braces or surrounding
// text fail the match.
bool IsGuidText(const std::string& s) {
    static const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    return std::regex_match(s, form);
}

TEST(SaveID, FreshIdAnswersItsEmptyCustomIdUntilSwitchedToGuid) {
    SaveID id;
    EXPECT_EQ(id.idType, SaveID::IDType::SaveID);
    EXPECT_TRUE(IsGuidText(id._GUID)) << id._GUID;
    EXPECT_EQ(id.ToString(), "");
    EXPECT_EQ(std::string(id), "");
    id.idType = SaveID::IDType::GUID;
    EXPECT_EQ(id.ToString(), id._GUID);
}

TEST(SaveID, TextCopyAndRegeneration) {
    SaveID custom("wallet");
    EXPECT_EQ(custom.ToString(), "wallet");
    // This constructor generates no GUID, so switching such an identifier to the GUID type would
    // make it answer with an empty text.
    EXPECT_EQ(custom._GUID, "");

    SaveID original;
    original._saveID = "x";
    original.idType = SaveID::IDType::GUID;
    SaveID copy(original);
    EXPECT_EQ(copy.idType, original.idType);
    EXPECT_EQ(copy._saveID, "x");
    EXPECT_EQ(copy._GUID, original._GUID);

    const std::string before = copy._GUID;
    copy.GenerateGUID();
    EXPECT_TRUE(IsGuidText(copy._GUID));
    EXPECT_NE(copy._GUID, before);
    // Regenerating replaced the copy's text alone.
    EXPECT_EQ(original._GUID, before);
}

}  // namespace
}  // namespace Tarnwick::Saving::Runtime
