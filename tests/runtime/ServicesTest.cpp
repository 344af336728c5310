/*
 * Checks the set of services that each runtime owns: get makes a service on first use and returns
 * the same one afterwards, while find only looks. The small service types below write to a shared
 * journal as they are made and as they end, so a test can read the order after the runtime is
 * gone. Services end in the reverse order of their making, while the runtime can still be used.
 */
#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Services.hpp"
#include "runtime/Sprite.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the services below saw, kept outside every runtime.
std::vector<std::string> journal;

// Takes the runtime and keeps a repeating timer of it running until it ends.
struct Ticking {
    explicit Ticking(rt::Runtime& runtime)
        : runtime(runtime), timer(runtime.timers().start(10, [this] { ++ticks; })) {}
    // The timer's callback writes to ticks through this, so the timer has to be cancelled before
    // the object goes.
    ~Ticking() {
        journal.push_back("Ticking ends, runtime " + std::string(rt::Runtime::exists() ? "up" : "gone") +
                          ", stage children " + std::to_string(runtime.stage().numChildren()));
        runtime.timers().cancel(timer);
    }
    rt::Runtime& runtime;
    rt::TimerHandle timer;
    int ticks = 0;
};

// Has no constructor that takes a runtime, so get must also be able to make a service without
// passing one.
struct Plain {
    Plain() { journal.push_back("Plain made"); }
    ~Plain() { journal.push_back("Plain ends"); }
};

// Needs Plain while it is made and while it ends.
struct Dependent {
    // Asking for Plain here completes it before Dependent, so it ends after Dependent and the
    // reference stays valid throughout.
    explicit Dependent(rt::Runtime& runtime) : plain(runtime.services().get<Plain>()) {
        journal.push_back("Dependent made");
    }
    ~Dependent() {
        const bool plainThere = rt::Runtime::current().services().find<Plain>() == &plain;
        journal.push_back(std::string("Dependent ends, Plain ") + (plainThere ? "there" : "gone"));
    }
    Plain& plain;
};

// Asks, as it ends, for a service that nobody made.
struct LateAsker {
    ~LateAsker() {
        // The exception is caught here because one that leaves a destructor would end the program.
        try {
            rt::Runtime::current().services().get<Plain>();
            journal.push_back("LateAsker got a new Plain");
        } catch (const rt::Error&) {
            journal.push_back("LateAsker refused");
        }
    }
};

struct NeedsItself {
    // The inner get comes while the outer one is still making the service. It must throw, or the
    // two would call each other without end.
    explicit NeedsItself(rt::Runtime& runtime) { runtime.services().get<NeedsItself>(); }
};

// The number of constructions that still have to fail; each failure takes one off.
int throwsLeft = 0;
struct FailsAtFirst {
    FailsAtFirst() {
        if (throwsLeft > 0) {
            --throwsLeft;
            throw rt::Error("not yet");
        }
    }
};

class ServicesTest : public ::testing::Test {
protected:
    // Services that are still alive at the end of a test write to the journal when the fixture
    // goes, so each test starts by emptying it.
    void SetUp() override { journal.clear(); }
    std::optional<testsupport::Headless> app{std::in_place};
    rt::Services& services() { return app->runtime().services(); }
};

TEST_F(ServicesTest, AServiceIsMadeOnFirstUseWithItsRuntimeAndKeptUntilItEnds) {
    EXPECT_EQ(services().find<Ticking>(), nullptr);
    Ticking& ticking = services().get<Ticking>();
    EXPECT_EQ(&ticking.runtime, &app->runtime());
    EXPECT_EQ(&services().get<Ticking>(), &ticking);
    EXPECT_EQ(services().find<Ticking>(), &ticking);
    // The timer fires at 10, 20 and 30 ms, which makes 3 ticks in 35 ms.
    app->advance(35);
    EXPECT_EQ(ticking.ticks, 3);
    EXPECT_EQ(services().find<Plain>(), nullptr) << "find made one";
}

TEST_F(ServicesTest, TheyEndLatestFirstAfterTheDisplayListAndBeforeTheRuntimesParts) {
    app->stage().addChild(std::make_shared<rt::Sprite>());
    services().get<Ticking>();
    services().get<Dependent>(); // makes Plain first
    // They were made as Ticking, Plain, Dependent and end in reverse. Ticking finds no children on
    // the stage although a sprite was added, because the display list is emptied before the
    // services end.
    app.reset();
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "Plain made",
                           "Dependent made",
                           "Dependent ends, Plain there",
                           "Plain ends",
                           "Ticking ends, runtime up, stage children 0",
                       }));
}

TEST_F(ServicesTest, ANewRuntimeStartsWithNone) {
    services().get<Plain>();
    app.reset();
    app.emplace();
    EXPECT_EQ(services().find<Plain>(), nullptr);
    services().get<Plain>();
    EXPECT_EQ(journal, (std::vector<std::string>{"Plain made", "Plain ends", "Plain made"}));
}

TEST_F(ServicesTest, NoneIsMadeOnceTheyHaveBegunToEnd) {
    services().get<LateAsker>();
    // LateAsker asks for a Plain from its destructor. Making one now would add a service to a set
    // that is being taken down, so get throws.
    app.reset();
    EXPECT_EQ(journal, std::vector<std::string>{"LateAsker refused"});
}

TEST_F(ServicesTest, AServiceThatNeedsItselfOrFailsToBeMadeLeavesNothingBehind) {
    EXPECT_THROW(services().get<NeedsItself>(), rt::Error);
    EXPECT_EQ(services().find<NeedsItself>(), nullptr);

    // One failure is due: the first get throws and leaves nothing registered, and the second makes
    // the service normally.
    throwsLeft = 1;
    EXPECT_THROW(services().get<FailsAtFirst>(), rt::Error);
    EXPECT_EQ(services().find<FailsAtFirst>(), nullptr);
    FailsAtFirst& made = services().get<FailsAtFirst>();
    EXPECT_EQ(services().find<FailsAtFirst>(), &made);
}

TEST_F(ServicesTest, GettingOneAlreadyMadeAllocatesNothing) {
    services().get<Plain>();
    services().get<Ticking>();
    services().get<Dependent>();
    // Starts counting only after all three exist, so the cost of making them is left out.
    const testsupport::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) {
        services().get<Plain>();
        services().get<Dependent>();
        services().find<Ticking>();
    }
    EXPECT_EQ(allocations.count(), 0u);
}

} // namespace
