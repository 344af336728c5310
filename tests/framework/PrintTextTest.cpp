/*
 * Checks how mixed values become text: joined with one blank between neighbours, and numbers
 * written in their short form.
 */
#include "framework/utils/PrintText.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using kavelin::PrintText;

TEST(PrintText, ValuesAreJoinedBySingleBlanks) {
    EXPECT_EQ(PrintText::join(1, "a", true), "1 a true");
    EXPECT_EQ(PrintText::join(), "");
    EXPECT_EQ(PrintText::join("only"), "only");
    // Two separators stand between three values, so two blanks come before the x.
    EXPECT_EQ(PrintText::join("", "", 'x'), "  x") << "empty texts keep their blanks";
    EXPECT_EQ(PrintText::join(std::string("Exit")), "Exit");
}

TEST(PrintText, NumbersReadAsBrieflyAsTheyReadBack) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1, "1"},
        {-0.5, "-0.5"},
        {0.1, "0.1"},
        {1e21, "1e+21"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintText::text(c.value), c.text) << c.text;
    // 4000000000 is above the signed 32-bit maximum of 2147483647, so a detour through int would
    // show.
    EXPECT_EQ(PrintText::join(std::uint32_t{4000000000u}, std::int64_t{-7}, false), "4000000000 -7 false");
}

} // namespace
