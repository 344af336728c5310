/*
 * Checks the form of the identifiers built into the game, without asking any real service. The
 * leaderboard and banner identifiers are taken from the calls the game makes after signing in, the
 * achievements from their constants. The form and uniqueness checks catch a mistyped, cut or
 * twice-pasted value.
 */
#include "ServicesSteps.hpp"
#include "services/AchievementGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using game::AchievementGame;

// True for empty text as well, so callers check the length first. The character is taken as
// unsigned because isdigit is undefined for negative values.
bool digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The game services console's identifiers: 18 characters of the URL-safe Base64 alphabet.
bool isGameServicesId(std::string_view id) {
    return id.size() == 18 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
               return std::isalnum(c) != 0 || c == '-' || c == '_';
           });
}

// An advertising unit: the publisher's 16 digits and the unit's 10.
bool isAdUnitId(std::string_view id) {
    constexpr std::string_view PREFIX = "ca-app-pub-";
    // The prefix has 11 characters, so the whole must have 11 + 16 + 1 + 10 = 38. With the length
    // settled here, the fixed positions read below all exist.
    if (!id.starts_with(PREFIX) || id.size() != PREFIX.size() + 16 + 1 + 10) return false;
    const std::string_view units = id.substr(PREFIX.size());
    return digits(units.substr(0, 16)) && units[16] == '/' && digits(units.substr(17));
}

TEST(Identifiers, HaveTheFormsTheServicesIssue) {
    testsupport::GameFixture fixture;
    servicestest::answerSignIn(fixture);
    const std::string board = servicestest::leaderboardId(fixture.services());
    const std::vector<std::string> banner = servicestest::callsStartingWith(fixture.services(), "initBanner ");
    // Must stop the test when there is no call, since the next line reads the first one.
    ASSERT_EQ(banner.size(), 1u);
    // Skips the 11 characters of the call's name and its space, then takes the text up to the next
    // space, or to the end if there is none.
    const std::string adUnit = banner[0].substr(11, banner[0].find(' ', 11) - 11);
    EXPECT_TRUE(isAdUnitId(adUnit)) << adUnit;

    const std::vector<std::string> issued = {
        board,
        AchievementGame::QUILLMARSH_BEGINNER_ID,
        AchievementGame::QUILLMARSH_RUNNING_ID,
        AchievementGame::QUILLMARSH_PROFESSIONAL_ID,
        AchievementGame::QUILLMARSH_LEGENDARY_ID,
        AchievementGame::QUILLMARSH_IN_THE_SKIES_ID,
        AchievementGame::QUILLMARSH_WITHOUT_GRAVITY_ID,
    };
    for (const std::string& id : issued) EXPECT_TRUE(isGameServicesId(id)) << id;
    // A set keeps one of each value, so it is smaller than the list as soon as two are equal.
    EXPECT_EQ(std::set<std::string>(issued.begin(), issued.end()).size(), issued.size()) << "an identifier repeats";
    EXPECT_STREQ(AchievementGame::QUILLMARSH_FAST_ID, "");
    EXPECT_STREQ(AchievementGame::QUILLMARSH_ON_MOON_ID, "");
}

} // namespace
