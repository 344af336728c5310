// Writes pictures of the GPU framework's output for a person to look at: gpu_gallery DIR.
// Not a test: it asserts nothing; the tests beside it check the same behaviour by pixels.
#include "gpu/ColorMatrixFilter.hpp"
#include "gpu/EngineScene.hpp"
#include "gpu/Image.hpp"
#include "gpu/MovieClip.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/TextField.hpp"
#include "gpu/TextureAtlas.hpp"
#include "runtime/EmbeddedAsset.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

// The font that main registers under the name Font04B, by which the text fields below ask for it.
RT_DECLARE_EMBEDDED_ASSET(Font04B);

namespace {

using gpu::TextField;
namespace fs = std::filesystem;

// The sheets and atlas descriptions are read from this directory, which the build sets through the
// macro. Pictures go to the directory named on the command line instead.
const fs::path ASSETS = QUILL_TEST_APP_DIR;

// Reads a whole file as bytes. The stream's state is not checked: a file that cannot be opened
// gives an empty vector, so the caller gets no bytes to decode.
std::vector<std::byte> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> chars{std::istreambuf_iterator<char>(in), {}};
    // A char does not convert implicitly to std::byte, so the bytes are read as chars and then
    // viewed as std::byte for the copy.
    const auto* begin = reinterpret_cast<const std::byte*>(chars.data());
    return {begin, begin + chars.size()};
}

// Decodes a picture from the assets directory, passing its file name along as the texture's name.
// Nothing is kept here between calls, so each function that needs a sheet reads it from disk
// again.
std::shared_ptr<gpu::Texture> sheet(const std::string& name) {
    return gpu::Texture::fromEncoded(readFile(ASSETS / name), name);
}

// Opens the file in text mode, unlike readFile, since the result is parsed as text. A file that
// cannot be opened gives an empty string.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A rectangle of one colour. The texture is a single texel, so the scale factors are the size
// itself: a w of 97 makes the block 97 wide. The colour carries alpha in its top byte, so an
// opaque one starts with 0xFF.
std::shared_ptr<gpu::Image> block(double x, double y, double w, double h, Uint32 argb) {
    auto image = std::make_shared<gpu::Image>(gputest::solid(1, 1, argb));
    image->setX(x);
    image->setY(y);
    image->setScaleX(w);
    image->setScaleY(h);
    return image;
}

// A line of text in Font04B. The box is one and a half times the font size high, 12 for size 8 and
// 22.5 for size 15, and callers space their rows by that. The colour is RGB without alpha, unlike
// that of block.
std::shared_ptr<TextField> label(double x, double y, double w, const std::string& text, double size = 8,
                                 std::uint32_t colour = 0xFFFFFF) {
    auto field = std::make_shared<TextField>(w, size * 1.5, text, "Font04B", size, colour);
    field->setX(x);
    field->setY(y);
    return field;
}

// Runs one frame before the screenshot, so that what was just added to the scene has been drawn.
// Call it when the scene is complete.
void save(gputest::EngineScene& scene, const fs::path& file) {
    scene.app.runFrames(1);
    scene.app.screenshot(file);
    std::cout << file.string() << "\n";
}

// Sets only the scale and leaves the other options at their defaults.
testsupport::Headless::Options scaled(double scale) {
    testsupport::Headless::Options options;
    options.scale = scale;
    return options;
}

// Nine fields, one per alignment, each over a pale box that shows its extent.
void textAlignments(const fs::path& dir, double scale) {
    gputest::EngineScene scene(scaled(scale));
    scene.root->addChild(block(0, 0, 307, 512, 0xFFE8E0C8));
    const TextField::HAlign hs[] = {TextField::HAlign::LEFT, TextField::HAlign::CENTER, TextField::HAlign::RIGHT};
    const TextField::VAlign vs[] = {TextField::VAlign::TOP, TextField::VAlign::CENTER, TextField::VAlign::BOTTOM};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The grid just fits the stage: the last column starts at 4 + 2 * 101 = 206 and ends
            // at 303 of 307, and the last row ends at 10 + 2 * 70 + 50 = 200, above the strip that
            // starts at 230.
            const double x = 4 + col * 101, y = 10 + row * 70;
            scene.root->addChild(block(x, y, 97, 50, 0xFFFFFFFF));
            // The field has the same position and size as the block added just before it, so any
            // text outside the pale box is text outside the field. Children are drawn in the order
            // they are added, so the block must come first.
            auto field = std::make_shared<TextField>(97, 50, "Score: 7", "Font04B", 15, 0x15111B);
            // Columns choose the horizontal alignment and rows the vertical one, so a field's
            // place in the grid tells which pair it shows.
            field->setHAlign(hs[col]);
            field->setVAlign(vs[row]);
            field->setX(x);
            field->setY(y);
            scene.root->addChild(field);
        }
    }
    // The game's two head-up texts where it puts them, and wrapping in a narrow box.
    scene.root->addChild(block(0, 230, 307, 60, 0xFF8FD3F0));
    auto score = std::make_shared<TextField>(200, 30, "Score: 1234", "Font04B", 15, 0x15111B);
    score->setVAlign(TextField::VAlign::CENTER);
    score->setX(10);
    score->setY(240);
    auto stamina = std::make_shared<TextField>(100, 30, "Stamina", "Font04B", 15, 0x15111B);
    stamina->setVAlign(TextField::VAlign::CENTER);
    stamina->setX(233);
    stamina->setY(240);
    scene.root->addChild(score);
    scene.root->addChild(stamina);
    scene.root->addChild(block(10, 300, 120, 90, 0xFFFFFFFF));
    // The field has the size of the white block above, 120 by 90, which is too narrow for this
    // sentence on one line.
    auto wrapped = std::make_shared<TextField>(120, 90, "A longer line that wraps inside its box, centred", "Font04B",
                                               12, 0xB03020);
    wrapped->setHAlign(TextField::HAlign::CENTER);
    wrapped->setVAlign(TextField::VAlign::CENTER);
    wrapped->setX(10);
    wrapped->setY(300);
    scene.root->addChild(wrapped);
    // The scale is cut to a whole number for the file name, so 1 and 2 give separate files, while
    // 1.5 would write over the picture for 1.
    save(scene, dir / ("text-alignments-x" + std::to_string(static_cast<int>(scale)) + ".png"));
}

// The backdrop, ground, obstacles and texts of the game, then the same greyed by the filter.
void greyedScene(const fs::path& dir) {
    // Decoded once, outside the loop, and shared by both passes. The scene is built anew in each
    // pass, and the first is gone before the second begins.
    const auto sprites = sheet("GameSprites.png");
    for (const bool grey : {false, true}) {
        gputest::EngineScene scene;
        auto world = std::make_shared<gpu::Sprite>();
        world->addChild(std::make_shared<gpu::Image>(gpu::Texture::fromTexture(sprites, {0, 0, 286, 512})));
        // One backdrop is 286 wide and the stage 307, so a second copy starts at 286 to fill the
        // remaining 21.
        auto rest = std::make_shared<gpu::Image>(gpu::Texture::fromTexture(sprites, {0, 0, 286, 512}));
        rest->setX(286);
        world->addChild(rest);
        auto ground = std::make_shared<gpu::Image>(gpu::Texture::fromTexture(sprites, {292.9, 0, 305, 112}));
        // The ground is 112 high, so from 400 it reaches the stage's bottom edge at 512.
        ground->setY(400);
        world->addChild(ground);
        auto tree = std::make_shared<gpu::Image>(gpu::Texture::fromTexture(sprites, {603.65, 403.6, 87.55, 100.55}, 1.2));
        tree->setX(180);
        // The height is asked of the finished image, so the tree's foot stands on the ground's top
        // edge at 400 whatever the texture's scale makes of its size. The box below is placed the
        // same way.
        tree->setY(400 - tree->height());
        world->addChild(tree);
        auto box = std::make_shared<gpu::Image>(gpu::Texture::fromTexture(sprites, {711, 452.75, 46.95, 47.25}));
        box->setX(60);
        box->setY(400 - box->height());
        world->addChild(box);
        world->addChild(label(10, 10, 200, "Score: 42", 15, 0x15111B));
        // The filter goes on the container, so it greys backdrop, ground, obstacles and text
        // together, and the two pictures differ in nothing else.
        if (grey) {
            auto filter = std::make_shared<gpu::ColorMatrixFilter>();
            filter->adjustSaturation(-1);
            world->setFilter(filter);
        }
        scene.root->addChild(world);
        save(scene, dir / (grey ? "scene-greyed.png" : "scene-coloured.png"));
    }
}

// A clip of six coloured frames at 12 per second, after 0 to 11 of its frame periods: looping
// it wraps around, not looping it holds its last frame.
void clipFrames(const fs::path& dir) {
    gputest::EngineScene scene(scaled(2));
    const Uint32 colours[] = {0xFFE04040, 0xFFE0A040, 0xFFE0E040, 0xFF40E040, 0xFF4040E0, 0xFFA040E0};
    std::vector<std::shared_ptr<gpu::Texture>> textures;
    // One set of six textures serves all the clips below.
    for (const Uint32 c : colours) textures.push_back(gputest::solid(40, 40, c));
    const struct {
        const char* title;
        bool loop;
        // Periods already passed for the leftmost clip of the row. Each clip to its right is one
        // period further on.
        int firstStep;
    } rows[] = {{"looping, after 0..5 periods", true, 0},
                {"looping, after 6..11 periods", true, 6},
                {"not looping, after 6..11 periods", false, 6}};
    for (int row = 0; row < 3; ++row) {
        const double y = 4 + row * 80;
        scene.root->addChild(label(10, y, 290, rows[row].title, 8));
        for (int i = 0; i < 6; ++i) {
            auto clip = std::make_shared<gpu::MovieClip>(textures, 12);
            clip->setLoop(rows[row].loop);
            // The clip is moved by hand, in one step, and is never given to the engine's juggler,
            // so the frame that save runs does not move it further. At 12 per second six frames
            // last 0.5 s: in the second row the first clip is back at frame 0, while in the third
            // it holds frame 5. The loop setting has to be made before this step.
            clip->advanceTime((rows[row].firstStep + i) / 12.0);
            clip->setX(10 + i * 48);
            clip->setY(y + 16);
            scene.root->addChild(clip);
            // The number is read back from the clip, so the picture shows the colour beside the
            // index the clip reports. The clips are 40 high, which leaves a gap of 4 above the
            // label.
            scene.root->addChild(label(clip->x(), clip->y() + 44, 48, std::to_string(clip->currentFrame()), 8));
        }
    }
    save(scene, dir / "clip-frames.png");
}

// The whole main sheet at one pixel per pixel, in four strips the stage's width, side by side.
void wholeSheet(const fs::path& dir) {
    const auto sprites = sheet("GameSprites.png");
    gputest::EngineScene scene;
    // Division rounded up, so that a last strip narrower than the stage is counted too: a sheet
    // 1000 wide gives 1306 / 307 = 4, and one of exactly 307 gives 1.
    const int strips = (sprites->bitmapWidth() + 306) / 307;
    rt::SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, sprites->bitmapWidth(), 512, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int i = 0; i < strips; ++i) {
        // The strips share one scene, so the previous one has to go before the next is drawn at
        // the same place.
        scene.root->removeChildren();
        // The last strip takes only what is left of the sheet: for a width of 1000 it starts at
        // 921 and is 79 wide.
        const double w = std::min(307, sprites->bitmapWidth() - i * 307);
        scene.root->addChild(std::make_shared<gpu::Image>(gpu::Texture::fromTexture(sprites, {i * 307.0, 0, w, 512})));
        const rt::SurfacePtr strip = scene.engine.drawToBitmap(static_cast<int>(w), 512);
        // SDL writes the clipped rectangle back into the destination it is given, so it is set
        // afresh for each strip.
        SDL_Rect at{i * 307, 0, static_cast<int>(w), 512};
        SDL_BlitSurface(strip.get(), nullptr, whole.get(), &at);
    }
    // Written directly and not through save, because this picture is put together from several
    // drawings and is no screenshot.
    IMG_SavePNG(whole.get(), (dir / "game-sheet.png").c_str());
    std::cout << (dir / "game-sheet.png").string() << "\n";
}

// Every region the game cuts, at its shown size, with its name.
void sheetRegions(const fs::path& dir) {
    struct Region {
        const char* name;
        rt::Rectangle rect;
        // Handed to fromTexture as the texture's own scale. It is separate from the 0.5 by which
        // the images are shrunk below.
        double scale;
    };
    const Region regions[] = {
        {"Ground", {292.9, 0, 305, 112}, 1},          {"Title", {291, 269, 250, 48}, 1},
        {"TapAlert", {773, 27, 89, 128}, 1},          {"ScoreButton", {488, 345.75, 80, 28.25}, 1},
        {"StartButton", {484, 426, 80, 28.25}, 1},    {"GameOver", {291, 397, 190, 39}, 1},
        {"ScoreDisplay", {291, 115.5, 227, 116.5}, 1}, {"MenuButton", {814.95, 216.75, 80, 28.25}, 1},
        {"More100", {799.95, 343, 92.5, 38}, 1},      {"Pause", {573.7, 115.75, 26.25, 28.25}, 1},
        {"Play", {573.7, 167.75, 26.25, 28.25}, 1},   {"SoundOn", {922.7, 128.75, 26.25, 28.25}, 1},
        {"SoundOff", {922.95, 169.75, 26.25, 28.25}, 1}, {"Tree1", {603.65, 403.6, 87.55, 100.55}, 1.2},
        {"Tree2", {772.75, 404.6, 87.55, 103.55}, 1.2}, {"Tree3", {661.75, 345.55, 90.55, 47.55}, 1.2},
        {"Tree4", {663.7, 279.55, 138.6, 51.55}, 1.2}, {"PipeBottom", {659.9, 0, 52.1, 241.6}, 1},
        {"WoodBox", {711, 452.75, 46.95, 47.25}, 1},  {"WoodBoxBig", {912, 364.75, 46.95, 135.25}, 1},
    };
    const auto sprites = sheet("GameSprites.png");
    gputest::EngineScene scene(scaled(2));
    scene.root->addChild(block(0, 0, 307, 512, 0xFF404850));
    // The pen: x and y are the top left corner of the next picture, and rowHeight is the tallest
    // picture in the current row so far.
    double x = 4, y = 4, rowHeight = 0;
    for (const Region& r : regions) {
        auto image = std::make_shared<gpu::Image>(gpu::Texture::fromTexture(sprites, r.rect, r.scale));
        // Measured before the image is scaled, so halving here gives the size it will have on the
        // stage. The stage is drawn twice as large, which brings each picture back to its full
        // size in the file.
        const double w = image->width() * 0.5, h = image->height() * 0.5;
        // A cell is at least 50 wide to leave room for the name. Ground takes 152.5 and moves x to
        // 162.5; Title ends at 287.5 and still fits; TapAlert would reach 343.5, past 303, so it
        // starts a new row at y = 4 + 56 + 14 = 74. The 14 holds the label, which is 9 high and
        // starts 1 below its picture.
        if (x + std::max(w, 50.0) > 303) x = 4, y += rowHeight + 14, rowHeight = 0;
        // One unit larger than the picture on each side and drawn beneath it, so the magenta marks
        // the region's edges and shows through its transparent pixels.
        scene.root->addChild(block(x - 1, y - 1, w + 2, h + 2, 0xFFFF00FF));
        image->setScale(0.5);
        image->setX(x);
        image->setY(y);
        scene.root->addChild(image);
        scene.root->addChild(label(x, y + h + 1, 80, r.name, 6));
        x += std::max(w, 50.0) + 6;
        rowHeight = std::max(rowHeight, h);
    }
    save(scene, dir / "sheet-regions.png");
}

// The frames of an atlas, one row per prefix, each in a box of its size, with its name.
void atlasFrames(const fs::path& dir, const std::string& picture, const std::string& description,
                 const std::vector<std::string>& prefixes, const std::string& output) {
    // Pairs the picture with its description, from which the frames get the names that are looked
    // up below.
    const gpu::TextureAtlas atlas(sheet(picture), readText(ASSETS / description));
    gputest::EngineScene scene(scaled(3));
    scene.root->addChild(block(0, 0, 307, 512, 0xFF8FD3F0));
    double y = 4;
    for (const std::string& prefix : prefixes) {
        scene.root->addChild(label(4, y, 300, prefix + "*", 6, 0x15111B));
        // Room for the heading, which is 9 high at font size 6.
        y += 10;
        double x = 4, rowHeight = 0;
        const auto names = atlas.getNames(prefix);
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto image = std::make_shared<gpu::Image>(atlas.getTexture(names[i]));
            image->setScale(0.5);
            // Measured after scaling, unlike in sheetRegions, so these are already the sizes on
            // the stage and the box behind needs no halving.
            const double w = image->width(), h = image->height();
            // Starts a new row within the same prefix. The 12 leaves room for the label, 6 high at
            // font size 4.
            if (x + w > 303) x = 4, y += rowHeight + 12, rowHeight = 0;
            scene.root->addChild(block(x, y, w, h, 0xFFB8E4F4));
            image->setX(x);
            image->setY(y);
            scene.root->addChild(image);
            // The last two characters tell the frames of one prefix apart. A name must have at
            // least two: for a shorter one the subtraction wraps around and substr throws.
            scene.root->addChild(label(x, y + h, 40, names[i].substr(names[i].size() - 2), 4, 0x15111B));
            x += w + 3;
            rowHeight = std::max(rowHeight, h);
        }
        // Closes the last row of the prefix. A prefix that matches no name leaves just its heading
        // and this gap.
        y += rowHeight + 12;
    }
    save(scene, dir / output);
}

} // namespace

// Draws the pictures one after another, each function with scenes of its own. Without exactly one
// argument it prints the usage and returns 2 before writing anything.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gpu_gallery OUTPUT_DIRECTORY\n";
        return 2;
    }
    const fs::path dir = argv[1];
    // Creates missing parents too, and a directory that already exists is no error, so the gallery
    // can be run again into the same place.
    fs::create_directories(dir);
    // Has to come before the first picture, since the text fields find the font by this name.
    TextField::registerFont("Font04B", RT_EMBEDDED_ASSET(Font04B));
    textAlignments(dir, 1);
    textAlignments(dir, 2);
    greyedScene(dir);
    clipFrames(dir);
    wholeSheet(dir);
    sheetRegions(dir);
    atlasFrames(dir, "CharacterSprites.png", "character.xml", {"stoped", "walking_", "jumping"}, "runner-frames.png");
    atlasFrames(dir, "FatigueSprites.png", "fatigue.xml", {"fatigue_0", "fatigue_1", "fatigue_2", "fatigue_3", "fatigue_4"},
                "gauge-frames.png");
    return 0;
}
