/*
 * Checks that an application descriptor is read from XML into its fields, and that a faulty one is
 * refused with an rt::Error saying what is wrong. The tests vary one valid set of elements, so
 * each refusal can be put down to a single change. parse takes the text plus a file name for its
 * messages, while load reads from a path.
 */
#include "runtime/ApplicationDescriptor.hpp"
#include "runtime/Error.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string descriptor(const std::string& body) { return "<application>" + body + "</application>"; }
// Every element here is needed by some test as the text to replace, so changing a value means
// changing the searches for it as well.
const std::string good = "<id>net.example.app</id><name>Example</name><versionNumber>1.2.3</versionNumber>"
                         "<frameRate>60</frameRate><designWidth>307</designWidth><designHeight>512</designHeight>";

TEST(ApplicationDescriptor, ReadsEveryField) {
    const auto d = rt::ApplicationDescriptor::parse(descriptor(good), "application.xml");
    EXPECT_EQ(d.id, "net.example.app");
    EXPECT_EQ(d.name, "Example");
    EXPECT_EQ(d.versionNumber, "1.2.3");
    EXPECT_EQ(d.frameRate, 60);
    EXPECT_EQ(d.designWidth, 307);
    EXPECT_EQ(d.designHeight, 512);
}

TEST(ApplicationDescriptor, TheGamesOwnDescriptorLoads) {
    const auto d = rt::ApplicationDescriptor::load(std::filesystem::path(QUILL_TEST_APP_DIR) / "application.xml");
    EXPECT_EQ(d.frameRate, 60);
    EXPECT_EQ(d.designWidth, 307);
    EXPECT_EQ(d.designHeight, 512);
}

TEST(ApplicationDescriptor, MalformedDescriptorsNameTheFileAndTheFault) {
    // Changes the first occurrence only, and needs `from` to occur in the valid text: otherwise
    // find gives npos and replace throws std::out_of_range.
    auto replaced = [](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return descriptor(s);
    };
    // The messages are matched as fragments. The very long id ends in one forbidden character, so
    // the whole id has to be checked. "1234" fails for having four digits, as "999" is accepted
    // below.
    const struct {
        std::string xml;
        std::string message;
    } cases[] = {
        {"", "application.xml: is not well-formed XML"},
        {"<application><id>x</id>", "application.xml: is not well-formed XML"},
        {"<app/>", "application.xml: has no <application> root element"},
        {replaced("<id>net.example.app</id>", ""), "application.xml: missing <id>"},
        {replaced("net.example.app", "../escape"), "<id> may hold only"},
        {replaced("net.example.app", "  "), "<id> is empty"},
        {replaced("net.example.app", std::string(200000, 'a') + "/"), "<id> may hold only"},
        {replaced("1.2.3", "1.2.3.4"), "<versionNumber> must be"},
        {replaced("1.2.3", "1..3"), "<versionNumber> must be"},
        {replaced("1.2.3", "1234"), "<versionNumber> must be"},
        {replaced("1.2.3", "one"), "<versionNumber> must be"},
        {replaced("<frameRate>60", "<frameRate>fast"), "<frameRate> must be a number from 1 to 240"},
        {replaced("<frameRate>60", "<frameRate>0"), "<frameRate> must be a number from 1 to 240"},
        {replaced("<designWidth>307", "<designWidth>-1"), "<designWidth> must be"},
        {replaced("<designHeight>512</designHeight>", ""), "missing <designHeight>"},
    };
    for (const auto& c : cases) {
        try {
            rt::ApplicationDescriptor::parse(c.xml, "application.xml");
            // Reached only if parse did not throw. It records a failure without ending the test,
            // so the later cases still run.
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const rt::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ApplicationDescriptor, VersionNumbersHaveOneToThreeNumbersAndIdsAnyLength) {
    for (const std::string version : {"1", "12.3", "1.2.3", "999.999.999"}) {
        std::string s = good;
        // The 5 is the length of "1.2.3", as the 15 further down is that of "net.example.app".
        s.replace(s.find("1.2.3"), 5, version);
        EXPECT_EQ(rt::ApplicationDescriptor::parse(descriptor(s), "application.xml").versionNumber, version);
    }
    std::string s = good;
    // parse sets no limit on the length of an id; the limit is applied when the folders are
    // resolved, in Directories.
    const std::string longId = "net." + std::string(200000, 'q');
    s.replace(s.find("net.example.app"), 15, longId);
    EXPECT_EQ(rt::ApplicationDescriptor::parse(descriptor(s), "application.xml").id, longId);
}

TEST(ApplicationDescriptor, AMissingFileIsAnError) {
    testsupport::TempDir dir;
    try {
        // The new temporary folder holds no such file, so the error has to come from reading and
        // not from the XML.
        rt::ApplicationDescriptor::load(dir / "application.xml");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const rt::Error& e) {
        EXPECT_NE(std::string(e.what()).find("application.xml: cannot be read"), std::string::npos) << e.what();
    }
}

} // namespace
