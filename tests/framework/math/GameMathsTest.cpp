/*
 * Feeds fixed inputs to the maths functions, the number reader and the shuffle, and compares the
 * results with exact values or a narrow tolerance. The tests share no data of their own, so their
 * order does not matter. They concentrate on edges: empty or reversed ranges, ties, odd number
 * styles and wrapping angles.
 */
#include "framework/math/GameMaths.h"
#include "framework/math/NumberText.h"
#include "framework/math/RandomExtensions.h"

#include "support/FrameworkTest.h"

#include <map>

namespace GameAssets::Scripts {
namespace {

using namespace GameMaths;
using GameMathsTest = FrameworkTest;

TEST_F(GameMathsTest, RemapStaysInItsRange) {
    // An empty source range, 0 to 0, gives the start of the target range, even for a value of 100.
    EXPECT_EQ(Remap(0, 0, 5, 9, 100), 5);
    EXPECT_EQ(Remap(0, 10, 0, 1, -3), 0);
    EXPECT_EQ(Remap(0, 10, 0, 1, 30), 1);
    // The source range may run downwards: 2.5 lies 7.5 of the 10 units from 10 to 0, hence 0.75.
    EXPECT_EQ(Remap(10, 0, 0, 1, 2.5f), 0.75f);
}

TEST_F(GameMathsTest, QuartersRoundTiesToEven) {
    // In quarters, 0.375 is 1.5 and goes up to 2, while 0.625 is 2.5 and goes down to 2, so both
    // become 0.5.
    const std::pair<float, float> cases[] = {{0.125f, 0},      {0.375f, 0.5f}, {0.625f, 0.5f},
                                             {11.25f, 11.25f}, {1.0625f, 1},   {1.2f, 1.25f},
                                             {-0.375f, -0.5f}, {-0.125f, 0},   {-1.2f, -1.25f}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(QuarterValue(value), rounded) << value;
}

TEST_F(GameMathsTest, FloatsAreReadInEveryStyle) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Commas before the point are dropped, so "1,5" is 15. A number too large for a float but not
    // for a double, such as 1e39, becomes infinity.
    const std::pair<const char*, float> numbers[] = {
        {"1.5", 1.5f}, {" 2 ", 2},      {"1,5", 15},   {"1,234.5", 1234.5f}, {".5", 0.5f},        {"5.", 5},
        {"+3", 3},     {"3-", -3},      {"(3)", -3},   {"¤-3", -3},          {"-¤3", -3},         {"3 ¤", 3},
        {"1E+2", 100}, {"25e-1", 2.5f}, {"1e-999", 0}, {"1e39", Infinity},   {"-1e39", -Infinity}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(GetFloat(text), number) << text;
    EXPECT_EQ(GetFloat(std::nullopt), 0);

    // 1e999 is too large even for a double, so it throws where 1e39 did not.
    for (const char* text : {"", " ", ".", "abc", "1x", "1e", ",5", "1.2,3", "--1", "-1-", "(1", "(-1)",
                             "¤¤1", "1 2", "0x10", "inf", "1e999"})
        EXPECT_THROW(GetFloat(text), FormatError) << text;
    EXPECT_THROW(GetDouble("(3)"), FormatError);
    EXPECT_FALSE(NumberText::ParseFloat("1e39"));
}

TEST_F(GameMathsTest, AnglesWrapAsTheyAreLimited) {
    EXPECT_EQ(ClampAngle(200, -40, 40), 320);
    EXPECT_EQ(ClampAngle(10, -40, 40), 10);
    // When the limits are crossed, the lower limit wins.
    EXPECT_EQ(ClampAngle(10, 30, 20), 30);
    EXPECT_NEAR(Calc0360(Vec3::Forward, 0), 90, 1e-3);
    EXPECT_NEAR(Calc0360(Vec3::Up, 30), 330, 1e-3);
    EXPECT_EQ(AngleDir(Vec3::Forward, Vec3::Right, Vec3::Up), 1);
    EXPECT_EQ(AngleDir(Vec3::Forward, -Vec3::Right, Vec3::Up), -1);
    EXPECT_EQ(AngleDir(Vec3::Forward, Vec3::Forward, Vec3::Up), 0);
}

TEST_F(GameMathsTest, SearchesAndRangesIncludeTheirEnds) {
    EXPECT_EQ(FindIndex(std::vector{4, 7, 7}, 7), 1);
    EXPECT_EQ(FindIndex(std::vector{4, 7, 7}, 5), -1);
    // The value comes first, and its limits may be given high to low.
    EXPECT_TRUE(IsBetweenRange(5, 10, 5));
    EXPECT_FALSE(IsBetweenRange(4, 10, 5));
}

TEST_F(GameMathsTest, AShuffleMakesEveryOrderAsLikely) {
    std::map<std::string, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::string letters = "abc";
        RandomExtensions::Shuffle(letters);
        ++orders[letters];
    }
    EXPECT_EQ(orders.size(), 6u);
    // Six orders share 6000 shuffles, about 1000 each. Swapping each letter with any of the three
    // would favour some orders, giving about 889 or 1111, outside the margin of 90.
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 90) << order;
}

}  // namespace
}  // namespace GameAssets::Scripts
