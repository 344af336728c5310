/*
 * Checks the connection answer against injected network interfaces and a system tag. The tag is
 * static state in GeneralSetup that outlives a test, so the tests set it first and clear it at the
 * end. With an Android or BlackBerry tag, one active interface is enough for a yes; the other tags
 * tried answer no whatever the interfaces say.
 */
#include "framework/net/NetworkConnectivity.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "runtime/Runtime.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kavelin::GeneralSetup;
using kavelin::NetworkConnectivity;
using kavelin::OS;
using Interfaces = std::vector<rt::NetworkInterface>;

// The name becomes part of the test's name, where googletest accepts letters, digits and
// underscores but no spaces.
struct Case {
    const char* name;
    std::string_view os;
    Interfaces interfaces;
    bool connected;
};

class NetworkConnectivityTest : public ::testing::TestWithParam<Case> {
protected:
    ~NetworkConnectivityTest() override { GeneralSetup::os.clear(); }
    testsupport::Headless app;
};

TEST_P(NetworkConnectivityTest, AnswersFromTheInterfacesOnAndroidOnly) {
    const Case& c = GetParam();
    GeneralSetup::os = std::string(c.os);
    app.runtime().networkInfo().inject(c.interfaces);
    EXPECT_EQ(NetworkConnectivity::hasConnection(), c.connected);
    EXPECT_EQ(GeneralSetup::hasNetworkConnection(), c.connected);
    // The list is refreshed even where the answer does not depend on it: the iOS rows expect their
    // interfaces here beside a false result.
    EXPECT_EQ(NetworkConnectivity::interfaces, c.interfaces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkConnectivityTest,
    ::testing::Values(
        Case{"OnlyMobileDataActive", OS::ANDROID, {{"wlan0", false}, {"rmnet_data0", true}}, true},
        Case{"EveryInterfaceInactive", OS::ANDROID, {{"wlan0", false}, {"rmnet_data0", false}}, false},
        Case{"NoInterfaceAtAll", OS::ANDROID, {}, false},
        Case{"BlackBerryIsAndroid", OS::BLACK_BERRY, {{"eth0", true}}, true},
        Case{"IOSConnected", OS::IOS, {{"en0", true}}, false},
        Case{"IOSUnconnected", OS::IOS, {{"en0", false}}, false},
        Case{"NoTagYet", "", {{"eth0", true}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NetworkConnectivity, EveryReadAsksTheRuntimeAnew) {
    testsupport::Headless app;
    GeneralSetup::os = std::string(OS::ANDROID);
    app.runtime().networkInfo().inject(Interfaces{{"wlan0", true}});
    EXPECT_TRUE(NetworkConnectivity::hasConnection());
    // The second injection changes nothing but the active flag. An answer or a list remembered
    // from the first read would fail below.
    app.runtime().networkInfo().inject(Interfaces{{"wlan0", false}});
    EXPECT_FALSE(NetworkConnectivity::hasConnection());
    EXPECT_EQ(NetworkConnectivity::interfaces, (Interfaces{{"wlan0", false}}));
    GeneralSetup::os.clear();
}

} // namespace
