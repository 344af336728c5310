/*
 * Checks how the shared OutIDE holder is found: asking for it makes one when none is registered,
 * creating another replaces the registration, and the registration lapses once the last owner lets
 * go.
 */
#include "framework/ide/OutIDE.hpp"
#include "framework/system/GeneralSetup.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kavelin::GeneralSetup;
using kavelin::OutIDE;

TEST(OutIDE, AHolderIsRegisteredWhenMadeAndMadeWhenAServiceFindsNone) {
    std::shared_ptr<OutIDE> made = OutIDE::loaded();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(GeneralSetup::outIdeLoaded.lock(), made);
    EXPECT_EQ(OutIDE::loaded(), made) << "the registered one is used";

    std::shared_ptr<OutIDE> application = OutIDE::create();
    EXPECT_EQ(GeneralSetup::outIdeLoaded.lock(), application) << "the latest made";
    EXPECT_EQ(OutIDE::loaded(), application);

    made.reset();
    application.reset();
    EXPECT_TRUE(GeneralSetup::outIdeLoaded.expired()) << "the settings do not keep it";
}

} // namespace
