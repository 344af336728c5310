/*
 * Tests the reader that turns module XML into a plain document tree, without a runtime, a network
 * or files. One test feeds it faulty documents and checks the message of the error thrown; another
 * reads a document with many kinds of node and compares the resulting fields. The last checks the
 * strict Base64 decoding on its own. Small helpers wrap a body in a module element, nest sprites
 * to a given depth and turn the thrown error into a string.
 */
#include "runtime/Base64.hpp"
#include "runtime/Error.hpp"
#include "runtime/ModuleLimits.hpp"
#include "runtime/ModuleReader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string module(const std::string& body) { return "<module format=\"1\">" + body + "</module>"; }

// The fault a document is refused with; empty when it is read.
std::string fault(const std::string& document) {
    try {
        rt::ModuleReader::read(document, "mod.xml");
    } catch (const rt::Error& e) {
        return e.what();
    }
    return {};
}

// The module element counts as a level too: a depth of 64 gives elements nested 65 deep, one more
// than is allowed.
std::string nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) open += "<sprite>", close += "</sprite>";
    return module(open + close);
}

TEST(ModuleReader, RefusesMalformedDocumentsNamingTheLocationLineAndFault) {
    // The two classes form a ring: a.A is a use of a.B, whose sprite uses a.A again. Expanding
    // them would never end, so the ring has to be detected.
    const std::string classes = "<library name=\"L\"><class name=\"a.A\"><use class=\"a.B\"/></class>"
                                "<class name=\"a.B\"><sprite><use class=\"a.A\"/></sprite></class></library>";
    // Each class uses the one before it twice: 2^20 nodes from a few lines.
    std::string doubling = "<library name=\"L\"><class name=\"c0\"><sprite/></class>";
    // Counting sprites alone, c0 builds 1, c1 builds 3, c2 builds 7, and c14 already 32767, past
    // the limit of 20000. The document has fewer than a hundred elements and shallow nesting, so
    // only a count of what the uses would build can refuse it. No use outside the library refers
    // to c20, so the classes themselves must be counted.
    for (int i = 1; i <= 20; ++i) {
        doubling += "<class name=\"c" + std::to_string(i) + "\"><sprite><use class=\"c" + std::to_string(i - 1) +
                    "\"/><use class=\"c" + std::to_string(i - 1) + "\"/></sprite></class>";
    }
    doubling += "</library>";
    std::string wide;
    // The comparison includes the limit, which gives one sprite more than is allowed even before
    // the module element is counted.
    for (int i = 0; i <= rt::ModuleLimits::MAX_ELEMENTS; ++i) wide += "<sprite/>";
    // All fragments of a row must appear in the message, in whatever order. Most bodies hold a
    // single fault, so that no other check can refuse them first. The wide bitmap of 8192 by 8192
    // has 67108864 pixels, four times the cap, though its sides are within the range that 100000
    // exceeds. In the last row the spaces alone reach the byte limit and the module tags take it
    // over.
    const struct {
        const char* what;
        std::string document;
        std::vector<std::string> fault;
    } cases[] = {
        {"not XML", "<module format=\"1\"><sprite></module>", {"cannot load mod.xml", "line 1", "not well-formed"}},
        {"no module", "<sprite/>", {"one <module> element"}},
        {"two roots", "<module format=\"1\"/><module format=\"1\"/>", {"one <module> element"}},
        {"no format", "<module/>", {"format=\"1\" is required"}},
        {"another format", "<module format=\"2\"/>", {"format"}},
        {"a document type", "<!DOCTYPE module [<!ENTITY x \"y\">]><module format=\"1\"/>", {"document type"}},
        {"a processing instruction", module("<?php x ?>"), {"processing instructions"}},
        {"an unknown element on line 3", module("\n<sprite>\n<circle radius=\"3\"/></sprite>"), {"line 3", "<circle>"}},
        {"an unknown attribute", module("<sprite colour=\"#FFFFFF\"/>"), {"unknown attribute \"colour\" on <sprite>"}},
        {"a repeated attribute", module("<sprite x=\"1\" x=\"2\"/>"), {"line 1"}},
        {"not a number", module("<sprite x=\"ten\"/>"), {"x=\"ten\" is not a number"}},
        {"not finite", module("<sprite x=\"inf\"/>"), {"not a number"}},
        {"opacity past 1", module("<sprite alpha=\"1.5\"/>"), {"alpha", "outside"}},
        {"scale twice", module("<sprite scale=\"2\" scaleX=\"2\"/>"), {"scale together"}},
        {"not a boolean", module("<sprite visible=\"yes\"/>"), {"neither true nor false"}},
        {"a dotted node name", module("<sprite name=\"a.b\"/>"), {"is not a name"}},
        {"not a colour", module("<shape><rect width=\"1\" height=\"1\" fill=\"red\"/></shape>"), {"is not a colour"}},
        {"a short colour", module("<shape><rect width=\"1\" height=\"1\" fill=\"#FFF\"/></shape>"), {"is not a colour"}},
        {"a rect without height", module("<shape><rect width=\"1\"/></shape>"), {"height is required"}},
        {"a negative width", module("<shape><rect width=\"-1\" height=\"1\"/></shape>"), {"width", "outside"}},
        {"a line without stroke", module("<shape><line x1=\"0\" y1=\"0\" x2=\"5\" y2=\"0\"/></shape>"), {"needs stroke"}},
        {"one stop", module("<shape><rect width=\"1\" height=\"1\"><linearGradient><stop offset=\"0\" colour=\"#000000\"/>"
                            "</linearGradient></rect></shape>"),
         {"two stops"}},
        {"falling offsets", module("<shape><rect width=\"1\" height=\"1\"><linearGradient><stop offset=\"0.5\" colour=\"#000000\"/>"
                                   "<stop offset=\"0.2\" colour=\"#000000\"/></linearGradient></rect></shape>"),
         {"must not decrease"}},
        {"fill and gradient", module("<shape><rect width=\"1\" height=\"1\" fill=\"#000000\"><linearGradient><stop offset=\"0\" "
                                     "colour=\"#000000\"/><stop offset=\"1\" colour=\"#000000\"/></linearGradient></rect></shape>"),
         {"fill together with a gradient"}},
        {"text in a sprite", module("<sprite>hello</sprite>"), {"text does not belong in <sprite>"}},
        {"an element in a span", module("<text><span><span/></span></text>"), {"text only"}},
        {"an unknown text type", module("<text type=\"rich\"/>"), {"is not one of static, dynamic, input"}},
        {"a button without up", module("<button><over/></button>"), {"needs its <up>"}},
        {"a button with two ups", module("<button><up/><up/></button>"), {"a second <up>"}},
        {"a frame outside a clip", module("<sprite><frame/></sprite>"), {"<frame> does not belong in <sprite>"}},
        {"two frames of one name", module("<clip><frame name=\"a\"/><frame name=\"a\"/></clip>"), {"a second frame named \"a\""}},
        {"two shadows", module("<sprite><dropShadow/><dropShadow/></sprite>"), {"a second <dropShadow>"}},
        {"a bitmap without size", module("<bitmap src=\"a.png\"/>"), {"width and height are required"}},
        {"a bitmap of 100000 by 100000", module("<bitmap width=\"100000\" height=\"100000\" src=\"a.png\"/>"), {"width", "outside"}},
        {"bitmaps past the pixel cap",
         module("<bitmap width=\"8192\" height=\"8192\" src=\"a.png\"/><bitmap width=\"1\" height=\"1\" src=\"b.png\"/>"),
         {"pictures of more than 16777216 pixels"}},
        {"a bitmap with src and data", module("<bitmap width=\"1\" height=\"1\" src=\"a.png\" encoding=\"base64\"/>"),
         {"exactly one of src"}},
        {"a bitmap with neither", module("<bitmap width=\"1\" height=\"1\"/>"), {"exactly one of src"}},
        {"a bitmap above the module", module("<bitmap width=\"1\" height=\"1\" src=\"../secret.png\"/>"), {"plain relative path"}},
        {"a bitmap at the root", module("<bitmap width=\"1\" height=\"1\" src=\"/etc/passwd\"/>"), {"plain relative path"}},
        {"a bitmap elsewhere", module("<bitmap width=\"1\" height=\"1\" src=\"https://elsewhere.example/a.png\"/>"),
         {"plain relative path"}},
        {"a bitmap behind an escape", module("<bitmap width=\"1\" height=\"1\" src=\"%2e%2e/a.png\"/>"), {"plain relative path"}},
        {"data that is not Base64", module("<bitmap width=\"1\" height=\"1\" encoding=\"base64\">iVBO*</bitmap>"),
         {"not Base64"}},
        {"a use without class", module("<use/>"), {"class is required"}},
        {"a use of a class not there", module("<use class=\"x.Y\"/>"), {"no class \"x.Y\""}},
        {"a class using itself", module("<use class=\"a.A\"/>" + classes), {"uses itself"}},
        {"a class of two nodes", module("<library name=\"L\"><class name=\"a.A\"><sprite/><sprite/></class></library>"),
         {"exactly one display node"}},
        {"two classes of one name", module("<library name=\"L\"><class name=\"a.A\"><sprite/></class><class name=\"a.A\">"
                                           "<sprite/></class></library>"),
         {"a second class named \"a.A\""}},
        {"a library without name", module("<library/>"), {"name is required"}},
        {"uses that double", module(doubling), {"would build more than 20000 nodes"}},
        {"too many elements", module(wide), {"more than 20000 elements"}},
        {"nested 65 deep", nested(64), {"nested more than 64 deep"}},
        {"nested 100000 deep", nested(100'000), {"nested more than 64 deep"}},
        {"too large", module(std::string(rt::ModuleLimits::MAX_DOCUMENT_BYTES, ' ')), {"too large"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = fault(c.document);
        // An empty string means the document was accepted. Stopping here keeps the checks below
        // from reporting the same failure again.
        ASSERT_FALSE(message.empty()) << "was read";
        // Searching backwards from position 0 can match only at the start, so this asks for a
        // prefix: the location comes before any detail.
        EXPECT_EQ(message.rfind("cannot load mod.xml: ", 0), 0u) << message;
        for (const std::string& part : c.fault) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST(ModuleReader, ReadsEveryKindOfNodeWithItsAttributes) {
    const std::string document = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a comment -->
<module format="1">
  <sprite name="a" x="1.5" y="-2" scale="2" rotation="90" alpha="0.5" visible="false" touchable="false">
    <shape name="s">
      <roundRect x="1" y="2" width="30" height="20" corner="6" stroke="#102030" thickness="2">
        <linearGradient angle="90"><stop offset="0" colour="#FFFFFF"/><stop offset="1" colour="0x000000" alpha="0.5"/></linearGradient>
      </roundRect>
      <line x1="0" y1="4" x2="10" y2="4" stroke="#FF0000"/>
    </shape>
    <text name="t" type="input" width="80" size="14" bold="true" align="center" password="true">Hi <span colour="#FF0000">you</span>!</text>
  </sprite>
  <clip name="c" playing="true"><frame name="one"/><frame><sprite name="inside"/></frame></clip>
  <button name="b"><up><sprite/></up><hit><sprite/></hit></button>
  <bitmap name="p" width="2" height="3" src="pictures/p.png"/>
  <library name="Lib.Name"><class name="Lib.ui.Thing"><use class="Lib.ui.Other" x="4"/></class>
    <class name="Lib.ui.Other"><sprite/></class></library>
</module>)";
    const rt::ModuleDocument d = rt::ModuleReader::read(document, "mod.xml");
    // Sprite, clip, button and bitmap. The library is kept apart from the tree and does not count
    // as a child. The assertion is fatal because the indexing below relies on the count.
    ASSERT_EQ(d.root.children.size(), 4u);
    const rt::ModuleNode& a = d.root.children[0];
    EXPECT_EQ(a.name, "a");
    EXPECT_EQ(a.placement.x, 1.5);
    EXPECT_EQ(a.placement.y, -2);
    // The single scale attribute sets both axes, which is why it is refused together with scaleX
    // in the table above.
    EXPECT_EQ(a.placement.scaleX, 2);
    EXPECT_EQ(a.placement.scaleY, 2);
    EXPECT_EQ(a.placement.rotation, 90);
    EXPECT_EQ(a.placement.alpha, 0.5);
    EXPECT_EQ(a.placement.visible, false);
    EXPECT_EQ(a.placement.touchable, false);
    const rt::ModuleNode& s = a.children.at(0);
    ASSERT_EQ(s.figures.size(), 2u);
    EXPECT_EQ(s.figures[0].kind, rt::ModuleFigure::Kind::ROUND_RECT);
    EXPECT_EQ(s.figures[0].corner, 6);
    // Colours become plain numbers. The document writes them both with a hash sign and with 0x,
    // and both forms have to be read.
    EXPECT_EQ(s.figures[0].stroke, 0x102030u);
    ASSERT_EQ(s.figures[0].gradient.size(), 2u);
    EXPECT_EQ(s.figures[0].gradient[1].alpha, 0.5);
    EXPECT_EQ(s.figures[0].gradientAngle, 90);
    EXPECT_EQ(s.figures[1].kind, rt::ModuleFigure::Kind::LINE);
    const rt::ModuleText& t = *a.children.at(1).text;
    // The span's text is joined into the rest and its colour kept as a run over positions. In the
    // joined text, you takes 3, 4 and 5, so the run begins at 3 and ends at 6, one past its last
    // character.
    EXPECT_EQ(t.text, "Hi you!");
    EXPECT_EQ(t.type, rt::TextFieldType::INPUT);
    EXPECT_TRUE(t.password);
    EXPECT_EQ(t.format.size, 14);
    EXPECT_TRUE(t.format.bold);
    EXPECT_EQ(t.format.align, rt::TextAlign::CENTER);
    ASSERT_EQ(t.runs.size(), 1u);
    EXPECT_EQ(t.runs[0].begin, 3);
    EXPECT_EQ(t.runs[0].end, 6);
    EXPECT_EQ(t.runs[0].colour, 0xFF0000u);
    // Frames are ordinary children of the clip, in document order. The second has no name and
    // still takes its place.
    const rt::ModuleNode& c = d.root.children[1];
    EXPECT_TRUE(c.playing);
    ASSERT_EQ(c.children.size(), 2u);
    EXPECT_EQ(c.children[0].name, "one");
    EXPECT_EQ(c.children[1].children.at(0).name, "inside");
    const rt::ModuleNode& b = d.root.children[2];
    ASSERT_EQ(b.children.size(), 2u);
    EXPECT_EQ(b.children[0].slot, rt::ModuleNode::Slot::UP);
    EXPECT_EQ(b.children[1].slot, rt::ModuleNode::Slot::HIT);
    // The reader is given only text and a location, so it lists the pictures for a later step to
    // fetch. The size is the one declared, and the line is kept with it so that a fault found in
    // the picture afterwards can still name its place in the document.
    ASSERT_EQ(d.pictures.size(), 1u);
    EXPECT_EQ(d.pictures[0].source, "pictures/p.png");
    EXPECT_EQ(d.pictures[0].width, 2);
    EXPECT_EQ(d.pictures[0].line, 15);
    EXPECT_EQ(d.libraryName, "Lib.Name");
    ASSERT_EQ(d.classes.size(), 2u);
    // A class that is itself a use stays one in the document, with its own placement, and is not
    // replaced by what it refers to. The class it names is declared after it, so the order of
    // declaration does not matter.
    EXPECT_EQ(d.classes.at("Lib.ui.Thing").kind, rt::ModuleNode::Kind::USE);
    EXPECT_EQ(d.classes.at("Lib.ui.Thing").placement.x, 4);
}

TEST(ModuleReader, DecodesStrictBase64Only) {
    // Refused text gives no value, which is different from the empty result of empty text.
    // Whitespace is skipped wherever it stands. What remains must come in groups of four, with at
    // most two equals signs and those at the very end: TQ== is one byte, while TQ= is a group cut
    // short and TQ==TWFu goes on after its padding. The minus and underscore of the URL alphabet
    // are refused as well.
    const struct {
        std::string text;
        std::optional<std::string> bytes;
    } cases[] = {
        {"", std::string()},
        {"TWFu", std::string("Man")},
        {"TWE=", std::string("Ma")},
        {"TQ==", std::string("M")},
        {" TW\nFu\r\n\tTQ== ", std::string("ManM")},
        {"TWF", std::nullopt},
        {"TQ=", std::nullopt},
        {"T===", std::nullopt},
        {"TQ==TWFu", std::nullopt},
        {"TW=u", std::nullopt},
        {"TWF*", std::nullopt},
        {"TWFu-_", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing the optionals whole tells a refusal from an empty result, which a comparison
        // of the bytes alone would mix up.
        EXPECT_EQ(rt::Base64::decode(c.text), c.bytes);
    }
}

} // namespace
