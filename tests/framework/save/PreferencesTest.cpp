/*
 * Writes colours, vectors and integer arrays through Preferences, then looks at the raw text in
 * Settings as well as the values read back. Three outcomes are kept apart: an absent key gives the
 * caller's fallback, a block of the wrong kind or size gives an empty value, and malformed base64
 * throws.
 */
#include "framework/save/Preferences.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

using namespace Preferences;
using PreferencesTest = FrameworkTest;

TEST_F(PreferencesTest, BlocksAreStoredByteForByte) {
    SetColor("color", {1, 0.5f, 0, 1});
    SetVector3("vector", {1, -2, 0.25f});
    SetIntArray("pair", std::vector{3, -1});
    SetIntArray("empty", {});
    // Exact text is compared because a round trip would still pass if writer and reader changed
    // their layout together.
    EXPECT_EQ(Settings().GetString("color"), "AAAAgD8AAAA/AAAAAAAAgD8=");
    EXPECT_EQ(Settings().GetString("vector"), "AAAAgD8AAADAAACAPg==");
    EXPECT_EQ(Settings().GetString("pair"), "AQMAAAD/////");
    EXPECT_EQ(Settings().GetString("empty"), "AQ==");

    EXPECT_EQ(GetColor("color"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(GetVector3("vector", Vec3::One), (Vec3{1, -2, 0.25f}));
    EXPECT_THAT(GetIntArray("pair", 9, 5), ElementsAre(3, -1));
    // A stored empty array comes back empty, not as the fallback of five nines.
    EXPECT_THAT(GetIntArray("empty", 9, 5), IsEmpty());
}

TEST_F(PreferencesTest, OnlyAnAbsentKeyGivesTheFallback) {
    EXPECT_EQ(GetVector3("key", Vec3::One), Vec3::One);
    EXPECT_EQ(GetColor("key", Color::White), Color::White);
    EXPECT_THAT(GetIntArray("key", 9, 2), ElementsAre(9, 9));
    EXPECT_TRUE(GetBool("key", true));

    Settings().SetInt("key", 2);
    // A stored 2 reads as false, so a bool is not simply a test for non-zero.
    EXPECT_FALSE(GetBool("key", true));
    SetVector3("key", Vec3::One);
    // The key exists but holds a vector, so the result is Clear rather than White, and nothing is
    // logged.
    EXPECT_EQ(GetColor("key", Color::White), Color::Clear);
    EXPECT_EQ(log.Count("key"), 0);
}

TEST_F(PreferencesTest, BadBlocksAreLoggedAndBadBase64Throws) {
    SetColor("key", Color::White);
    EXPECT_THAT(GetIntArray("key", 9, 2), IsEmpty());
    EXPECT_EQ(log.Count("key is not a Int32 array"), 1);

    for (const char* wrongLength : {"AAAA", ""}) {
        Settings().SetString("key", wrongLength);
        EXPECT_EQ(GetVector3("key", Vec3::One), Vec3::Zero);
    }
    EXPECT_EQ(log.Count("Corrupt preference file for key"), 2);

    // These fail as base64 itself: a length that is no multiple of four, a foreign character, and
    // misplaced padding.
    for (const char* text : {"AAA", "AA!A", "A===", "A=AA"}) {
        Settings().SetString("key", text);
        EXPECT_THROW(GetColor("key"), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace GameAssets::Scripts
