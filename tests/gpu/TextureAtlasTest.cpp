/*
 * Checks how an atlas turns one sheet and an XML description into named textures: which region and
 * frame each gets, how names are looked up and ordered, and what bad input yields. Each test
 * builds a blank bitmap with sheet(), hands it to a TextureAtlas with the XML as a string or a
 * parsed document, then compares the textures it returns. Pixels play no part here; the checks
 * concern geometry, names, the shared bitmap and the logged messages.
 */
#include "gpu/Image.hpp"
#include "gpu/Texture.hpp"
#include "gpu/TextureAtlas.hpp"
#include "support/TraceCapture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

// The bitmap stays blank, since these tests compare regions and sizes alone. A scale of 2 means
// two pixels to a point, so a texture measures half its pixel size.
std::shared_ptr<gpu::Texture> sheet(int w, int h, double scale = 1) {
    return gpu::Texture::fromBitmap(rt::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
                                    scale);
}

// Listed out of order, as a packer may write them.
constexpr std::string_view RUNNER = R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="runner.png">
  <SubTexture name="walking_01" x="68" y="2" width="64" height="80"/>
  <SubTexture name="jumping_00" x="2" y="84" width="64" height="80" frameX="-4" frameY="-6" frameWidth="72" frameHeight="90"/>
  <SubTexture name="walking_00" x="2" y="2" width="64" height="80"/>
  <SubTexture name="walking_10" x="134" y="2" width="64" height="80"/>
  <SubTexture name="walkingStill" x="200" y="2" width="64" height="80"/>
  <SubTexture name="turned" x="68" y="84" width="80" height="64" rotated="true"/>
</TextureAtlas>)";

TEST(TextureAtlas, CutsNamedRegionsWithFramesAndRotation) {
    const gpu::TextureAtlas atlas(sheet(512, 256), RUNNER);
    const auto walking = atlas.getTexture("walking_01");
    ASSERT_NE(walking, nullptr);
    EXPECT_EQ(walking->pixelRegion(), (rt::Rectangle{68, 2, 64, 80}));
    // The same data pointer shows that the region is a view on the sheet's bitmap and not a copy
    // of its pixels.
    EXPECT_EQ(walking->data(), atlas.texture()->data());
    EXPECT_FALSE(walking->frame());

    const auto jumping = atlas.getTexture("jumping_00");
    // A frame replaces the region's size as the reported one: the region is 64 by 80, the texture
    // measures 72 by 90.
    ASSERT_TRUE(jumping->frame());
    EXPECT_EQ(*jumping->frame(), (rt::Rectangle{-4, -6, 72, 90}));
    EXPECT_EQ(jumping->width(), 72);
    EXPECT_EQ(jumping->height(), 90);

    const auto turned = atlas.getTexture("turned");
    // The turned region lies 80 wide and 64 high in the sheet; the texture reports the upright
    // size, so the two sides swap to 64 by 80.
    EXPECT_TRUE(turned->rotated());
    EXPECT_EQ(turned->width(), 64);
    EXPECT_EQ(turned->height(), 80);

    // getTexture wants the whole name: "walking" begins several names but is none of them, so it
    // gives null just as an unknown name does.
    EXPECT_EQ(atlas.getTexture("walking"), nullptr);
    EXPECT_EQ(atlas.getTexture("missing"), nullptr);
}

TEST(TextureAtlas, PrefixesSelectInTheOrderOfTheNames) {
    const gpu::TextureAtlas atlas(sheet(512, 256), RUNNER);
    struct Case {
        std::string prefix;
        std::vector<std::string> names;
    };
    // Names compare by character code and not as numbers or words: 'S' comes before '_', which
    // puts walkingStill ahead of walking_00. A prefix longer than a name does not match it, so
    // "walking_011" finds nothing although walking_01 exists, and the empty prefix selects every
    // name.
    const Case cases[] = {
        {"walking_", {"walking_00", "walking_01", "walking_10"}},
        {"walking", {"walkingStill", "walking_00", "walking_01", "walking_10"}},
        {"jumping", {"jumping_00"}},
        {"stoped", {}},
        {"walking_011", {}},
        {"", {"jumping_00", "turned", "walkingStill", "walking_00", "walking_01", "walking_10"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(atlas.getNames(c.prefix), c.names) << c.prefix;
        const auto textures = atlas.getTextures(c.prefix);
        ASSERT_EQ(textures.size(), c.names.size()) << c.prefix;
        // Textures must come in the same order as the names, so each is compared with the one
        // looked up by the name at its index.
        for (std::size_t i = 0; i < textures.size(); ++i) {
            EXPECT_EQ(textures[i]->pixelRegion(), atlas.getTexture(c.names[i])->pixelRegion()) << c.names[i];
        }
    }
}

TEST(TextureAtlas, AttributesThatAreMissingOrNotNumbersCountAsZero) {
    struct Case {
        std::string attributes;
        rt::Rectangle region;
    };
    // The whole attribute has to be a finite number: "7px" gives 0 and not 7, and "inf" and "nan"
    // give 0 as well. Fractions and negative values pass through unchanged.
    const Case cases[] = {
        {R"(x="3.5" y="4" width="10" height="12.25")", {3.5, 4, 10, 12.25}},
        {R"(y="4" width="10" height="12")", {0, 4, 10, 12}},
        {R"(x="abc" y="4" width="10" height="12")", {0, 4, 10, 12}},
        {R"(x="7px" y="4" width="10" height="12")", {0, 4, 10, 12}},
        {R"(x="" y="-2" width="10")", {0, -2, 10, 0}},
        {R"(x="inf" y="4" width="10" height="nan")", {0, 4, 10, 0}},
    };
    for (const Case& c : cases) {
        const std::string xml = "<TextureAtlas><SubTexture name=\"a\" " + c.attributes + "/></TextureAtlas>";
        const gpu::TextureAtlas atlas(sheet(64, 64), xml);
        const auto texture = atlas.getTexture("a");
        // An entry whose width or height ends up as 0 is still kept under its name.
        ASSERT_NE(texture, nullptr) << c.attributes;
        EXPECT_EQ(texture->pixelRegion(), c.region) << c.attributes;
        EXPECT_FALSE(texture->frame()) << c.attributes;
    }
}

TEST(TextureAtlas, ADescriptionThatIsNotAnAtlasGivesAnEmptyOneAndSaysSo) {
    struct Case {
        std::string description;
        std::string logged;
    };
    const Case cases[] = {
        {"", "not XML"},
        {"this is not XML <", "not XML"},
        {"<TextureAtlas><SubTexture name=\"a\"", "not XML"},
        {"<Atlas><SubTexture name=\"a\" width=\"4\" height=\"4\"/></Atlas>", "no TextureAtlas element"},
    };
    for (const Case& c : cases) {
        // The capture has to exist before the atlas is built, because the message is logged during
        // construction. A new one for each case starts the count again from zero.
        testsupport::TraceCapture log;
        const gpu::TextureAtlas atlas(sheet(64, 64), c.description);
        EXPECT_TRUE(atlas.getNames().empty()) << c.description;
        EXPECT_TRUE(atlas.getTextures("a").empty()) << c.description;
        EXPECT_EQ(atlas.getTexture("a"), nullptr) << c.description;
        EXPECT_EQ(log.count(c.logged), 1) << c.description;
    }
}

TEST(TextureAtlas, ReadsAParsedDocumentAndTheTexturesScale) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<TextureAtlas><SubTexture name="box" x="20" y="10" width="40" height="30"
        frameX="-2" frameY="-4" frameWidth="44" frameHeight="38"/></TextureAtlas>)"));
    // A sheet drawn at twice the density: regions stay in its pixels, images halve in points.
    const gpu::TextureAtlas atlas(sheet(128, 128, 2), document);
    const auto box = atlas.getTexture("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->pixelRegion(), (rt::Rectangle{20, 10, 40, 30}));
    // Frame sizes are divided by the sheet's scale: 44 / 2 = 22 and 38 / 2 = 19, while the region
    // above stays at 40 by 30 pixels.
    EXPECT_EQ(box->width(), 22);
    EXPECT_EQ(box->height(), 19);
    const gpu::Image image(box);
    EXPECT_EQ(image.getBounds(&image).width, 22);
}

} // namespace
