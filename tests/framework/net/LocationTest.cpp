/*
 * Checks how a location is split, decoded and turned into a request. GetFileName takes the last
 * part of a location and leaves its escapes alone, while decoding happens in URIDecoder, which
 * ServerDirectory applies when its second argument is true. The expectations are tables of input
 * and result, and both ways into the same code are compared with the same row.
 */
#include "framework/net/GetFileName.hpp"
#include "framework/net/ServerDirectory.hpp"
#include "framework/net/URIDecoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kavelin::GetFileName;
using kavelin::ServerDirectory;
using kavelin::URIDecoder;

TEST(GetFileName, TheTextAfterTheLastSlashWithoutOneFinalLineFeed) {
    // Just one line feed is dropped, so the name in the row with two keeps the other. An escaped
    // %0A is ordinary text here and stays, and a location ending in a slash gives an empty name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://127.0.0.1:8443/data/list.txt\n", "list.txt"},
        {"https://127.0.0.1:8443/a%20b.png", "a%20b.png"},
        {"https://127.0.0.1:8443/pics/c.png", "c.png"},
        {"a.xml", "a.xml"},
        {"b/c.png", "c.png"},
        {"/data/twice.txt\n\n", "twice.txt\n"},
        {"/data/list.txt%0A", "list.txt%0A"},
        {"https://127.0.0.1:8443/folder/", ""},
        {"/%E6%97%A5.txt", "%E6%97%A5.txt"},
    };
    for (const auto& [location, name] : cases) {
        EXPECT_EQ(GetFileName::getFileName(ServerDirectory(location)), name) << location;
        EXPECT_EQ(GetFileName::getFileName(location), name) << location;
    }
}

TEST(ServerDirectory, IsAPostOfTheLocationAsGivenUntilMadeAGet) {
    ServerDirectory directory("https://127.0.0.1:8443/a%20b.upt");
    EXPECT_EQ(directory.directory.url, "https://127.0.0.1:8443/a%20b.upt");
    EXPECT_EQ(directory.directory.method, rt::URLRequestMethod::POST);
    EXPECT_FALSE(directory.directory.data.has_value());
    directory.variables.set("key", "a b");
    // Variables reach the request through this call; until then its data is empty. The space is
    // written as %20 and not as a plus sign.
    directory.fitVariables();
    ASSERT_TRUE(directory.directory.data.has_value());
    EXPECT_EQ(directory.directory.data->toString(), "key=a%20b");
    directory.transformToGet();
    EXPECT_EQ(directory.directory.method, rt::URLRequestMethod::GET);
}

TEST(ServerDirectory, DecodesTheLocationWhenAskedKeepingReservedEscapes) {
    // What cannot be decoded stays as written: cut or non-hex escapes, a lead byte without its
    // continuation, and byte sequences UTF-8 forbids, such as the overlong C0 AF, the surrogate ED
    // A0 80 and F4 90 80 80 beyond U+10FFFF. Decoding runs once, so %2541 becomes %41 and not A.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://127.0.0.1:8443/a%20b.upt", "https://127.0.0.1:8443/a b.upt"},
        {"/%E6%97%A5%C3%A9", "/日é"},
        {"/a%2Fb%3Fc%23d%26e%3Df%2Bg%24h%2Ci%3Bj%3Ak%40l", "/a%2Fb%3Fc%23d%26e%3Df%2Bg%24h%2Ci%3Bj%3Ak%40l"},
        {"/%2e%2E/%7e", "/../~"},
        {"/100%", "/100%"},
        {"/%zz%4", "/%zz%4"},
        {"/%C3", "/%C3"},
        {"/%C3%28", "/%C3("},
        {"/%C0%AF", "/%C0%AF"},
        {"/%ED%A0%80", "/%ED%A0%80"},
        {"/%F4%90%80%80", "/%F4%90%80%80"},
        {"/%F0%9F%98%80", "/😀"},
        {"/%2541", "/%41"},
        {"/a%0Ab", "/a\nb"},
    };
    for (const auto& [given, decoded] : cases) {
        EXPECT_EQ(ServerDirectory(given, true).directory.url, decoded) << given;
        EXPECT_EQ(URIDecoder::decodeURI(given), decoded) << given;
    }
}

} // namespace
