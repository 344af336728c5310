// The runner and the gauge share one loader of their sheets; a bad description leaves either
// one empty, with one line in the debug log, and ends the application with a failure that
// names the file: the game cannot be played without them.
#include "Character.hpp"
#include "elements/Fatigue.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"
#include "support/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Directory of the real game files, set by a build macro; both the row data and the copied
// application.xml are read from it.
const std::filesystem::path assets(QUILL_TEST_APP_DIR);

// The real description without the lines that mention `word`.
std::string without(const std::string& description, const std::string& word) {
    // Works on whole lines and plain substrings, so a frame disappears together with everything
    // else on its line, and "jumping" also matches inside longer names. The rows that use it
    // expect a missing frame, not malformed XML, so what is left must still parse.
    std::istringstream lines(testsupport::readFile(assets / description));
    std::string kept, line;
    while (std::getline(lines, line)) {
        if (line.find(word) == std::string::npos) kept += line + "\n";
    }
    return kept;
}

// Lets one test body drive both classes: `make` passes the load callback to the constructor, and
// `use` gets the base class and casts down to reach the class's own operations.
struct Subject {
    std::string name;
    std::function<std::shared_ptr<physic::SpritePhysic>(std::function<void()>)> make;
    // Every operation a caller may use after the load.
    std::function<void(physic::SpritePhysic&)> use;
};

const Subject runner{"character.xml",
                     [](std::function<void()> callback) { return std::make_shared<game::Character>(callback); },
                     [](physic::SpritePhysic& sprite) {
                         // A cast to a reference throws std::bad_cast on a mismatch, so pairing
                         // `make` and `use` wrongly fails the test rather than going unnoticed.
                         auto& character = dynamic_cast<game::Character&>(sprite);
                         character.walkingState();
                         character.jumpingState();
                         character.stopedState();
                         character.stopAnimation();
                         character.playAnimation();
                     }};
const Subject gauge{"fatigue.xml",
                    [](std::function<void()> callback) { return std::make_shared<game::Fatigue>(callback); },
                    [](physic::SpritePhysic& sprite) {
                        auto& fatigue = dynamic_cast<game::Fatigue&>(sprite);
                        for (std::int32_t level = 0; level < 5; ++level) fatigue.setState(level);
                    }};

TEST(AtlasSprite, ABadDescriptionLeavesTheSpriteEmptyWithOneLogLine) {
    const struct {
        const Subject& subject;
        // An absent value and an empty string are different cases: the first writes no file and
        // expects "not loaded", the second writes an empty file and expects "not well-formed XML".
        std::optional<std::string> content; // none: no file
        std::string logged;
    } cases[] = {
        {runner, std::nullopt, "character.xml not loaded"},
        {runner, "this is not an atlas", "character.xml is not well-formed XML"},
        {runner, "<TextureAtlas><SubTexture name=\"stoped_00\"", "character.xml is not well-formed XML"},
        {runner, without("character.xml", "jumping"), "character.xml has no frame named \"jumping...\""},
        {runner, without("character.xml", "walking_"), "character.xml has no frame named \"walking_...\""},
        {gauge, std::nullopt, "fatigue.xml not loaded"},
        {gauge, "", "fatigue.xml is not well-formed XML"},
        {gauge, without("fatigue.xml", "fatigue_3"), "fatigue.xml has no frame named \"fatigue_3...\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // A fresh directory for each row keeps one row's file from reaching the next. It is
        // declared before `headless`, so it is destroyed after it.
        testsupport::TempDir app;
        // The real application.xml is copied in, which leaves the sprite's description as the only
        // thing wrong.
        app.write("application.xml", testsupport::readFile(assets / "application.xml"));
        if (c.content) app.write(c.subject.name, *c.content);
        testsupport::Headless::Options options;
        options.applicationDirectory = app.path();
        testsupport::Headless headless(options);

        // Capturing starts once the runtime is up, so lines logged during its start do not count
        // towards the single line expected below.
        const testsupport::TraceCapture log;
        int loads = 0;
        const auto sprite = c.subject.make([&loads] { ++loads; });
        // The same five turns are enough for the real descriptions to load in the next test, so
        // zero loads here means failure and not a load still under way.
        for (int turn = 0; turn < 5; ++turn) headless.turn();
        // Runs before the log is checked: operations on an empty sprite must neither throw nor add
        // a second line.
        c.subject.use(*sprite);
        headless.runFrames(10);

        EXPECT_EQ(loads, 0);
        EXPECT_EQ(sprite->numChildren(), 0);
        // Has to be an ASSERT, because the next line reads element 0. A failure here also ends the
        // test, so later rows do not run.
        ASSERT_EQ(log.lines().size(), 1u) << testing::PrintToString(log.lines());
        EXPECT_NE(log.lines()[0].find(c.logged), std::string::npos) << log.lines()[0];
        EXPECT_TRUE(headless.runtime().application().exitRequested());
        EXPECT_NE(headless.runtime().application().failure().find(c.logged), std::string::npos);
    }
}

TEST(AtlasSprite, TheRealDescriptionsLoadWithoutALogLine) {
    for (const Subject* subject : {&runner, &gauge}) {
        SCOPED_TRACE(subject->name);
        testsupport::Headless headless;
        const testsupport::TraceCapture log;
        int loads = 0;
        const auto sprite = subject->make([&loads] { ++loads; });
        for (int turn = 0; turn < 5; ++turn) headless.turn();
        // Exactly one: the callback must fire, and must not fire again in the remaining turns.
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(sprite->numChildren(), 1);
        EXPECT_TRUE(log.lines().empty()) << testing::PrintToString(log.lines());
        EXPECT_FALSE(headless.runtime().application().exitRequested());
    }
}

} // namespace
