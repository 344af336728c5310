/*
 * Checks the list of network interfaces against the machine the test runs on, and that an injected
 * list replaces it until it is removed.
 */
#include "runtime/NetworkInfo.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <net/if.h>

#include <algorithm>
#include <set>

namespace {

TEST(NetworkInfo, ListsEachInterfaceOnceAndNeverTheLoopback) {
    testsupport::Headless app;
    const auto interfaces = app.runtime().networkInfo().findInterfaces();
    std::set<std::string> names;
    for (const auto& i : interfaces) {
        // The second member of insert's result is false when the name was already in the set.
        EXPECT_TRUE(names.insert(i.name).second) << i.name << " twice";
        const unsigned index = if_nametoindex(i.name.c_str());
        EXPECT_NE(index, 0u) << i.name << " is no interface of this machine";
    }
    EXPECT_EQ(names.count("lo"), 0u);
}

TEST(NetworkInfo, AnInjectedListStandsInForTheDevicesUntilRemoved) {
    testsupport::Headless app;
    rt::NetworkInfo& info = app.runtime().networkInfo();
    const auto device = info.findInterfaces();
    const std::vector<rt::NetworkInterface> injected = {{"rmnet0", true}, {"wlan0", false}};
    info.inject(injected);
    EXPECT_EQ(info.findInterfaces(), injected);
    // An empty optional ends the injection; after that the devices are asked again, so the count
    // must match the first list.
    info.inject(std::nullopt);
    EXPECT_EQ(info.findInterfaces().size(), device.size());
}

} // namespace
