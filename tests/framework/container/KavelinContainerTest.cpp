#include "ContainerScene.hpp"
#include "framework/container/TitleBar.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/events/iMouseEvent.hpp"
#include "framework/net/NetworkConnectivity.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "framework/system/SimpleSetup.hpp"
#include "framework/system/iPlugin.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "runtime/DropShadowFilter.hpp"
#include "runtime/Error.hpp"
#include "runtime/Shape.hpp"
#include "runtime/TextField.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using containertest::ContainerScene;
using kavelin::GeneralSetup;
using kavelin::KavelinContainer;
using kavelin::KavelinEvent;
using kavelin::OS;
using kavelin::SimpleSetup;

// Against the design width of 320 used here, its 480 points give a scale of 1.5.
constexpr const char* TOUCH_PHONE = "480x800,touch,os=Linux 3.4.0";

// Adds `count` squares to the object layer and returns them in the order added, so in a fresh
// layer an index here is also the child's index there.
std::vector<std::shared_ptr<rt::Sprite>> addSquares(KavelinContainer& container, int count) {
    std::vector<std::shared_ptr<rt::Sprite>> squares;
    for (int i = 0; i < count; ++i) {
        auto square = std::make_shared<rt::Sprite>();
        square->graphics().beginFill(0x336699);
        // Drawn around the sprite's own origin, so x and y give the centre of the square. The
        // layout and hit tests below rely on that.
        square->graphics().drawRect(-32, -32, 64, 64);
        squares.push_back(square);
        container.addKavelinChild(square);
    }
    return squares;
}

TEST(KavelinContainer, AWindowsStartRunsAsAndroidAndItsBarMovesTheWindow) {
    struct Case {
        std::string_view os;
        std::string_view runsAs;
        bool barMovesWindow;
    };
    // Only the Windows tag is replaced for the framework, while the reduced setup keeps it. The
    // bar's window dragging depends on the tag given, not on the one the container runs as.
    for (const Case c : {Case{OS::WINDOWS, OS::ANDROID, true}, Case{OS::ANDROID, OS::ANDROID, false},
                         Case{OS::IOS, OS::IOS, false}}) {
        SCOPED_TRACE(c.os);
        ContainerScene scene(320, 480);
        scene.start(c.os, 320, 480);
        EXPECT_EQ(GeneralSetup::os, c.runsAs);
        EXPECT_EQ(SimpleSetup::os, c.os) << "the reduced copy keeps the tag given";
        rt::NativeWindow& window = scene.app.runtime().nativeWindow();
        // y = 15 is the middle of the 30-point bar.
        EXPECT_EQ(window.startsMove({100, 15}), c.barMovesWindow);
        EXPECT_FALSE(window.startsMove({100, 100})) << "below the bar";
    }
}

TEST(KavelinContainer, StartUpPublishesTheResolutionsTheLayerAndItselfThenRaisesOnInitAppOnce) {
    ContainerScene scene(480, 800, TOUCH_PHONE);
    int initialised = 0;
    scene.container->addEventListener(KavelinEvent::ON_INIT_APP, [&](rt::Event&) {
        ++initialised;
        // Checked inside the listener, since a start listener may already reach for the container
        // through the setup.
        EXPECT_EQ(GeneralSetup::kavelinContainer.lock(), scene.container) << "published before the start event";
    });
    scene.start(OS::ANDROID, 320, 480);
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(GeneralSetup::appResolution, kavelin::ResolutionProperties(320, 480));
    EXPECT_EQ(GeneralSetup::deviceResolution, kavelin::ResolutionProperties(480, 800));
    EXPECT_EQ(SimpleSetup::deviceResolution, GeneralSetup::deviceResolution);
    EXPECT_EQ(GeneralSetup::width, 480);
    EXPECT_EQ(GeneralSetup::height, 800);
    // The width decides: 480 / 320 = 1.5, while the heights would give 800 / 480, about 1.67.
    EXPECT_EQ(GeneralSetup::ratioScale, 1.5);
    EXPECT_EQ(SimpleSetup::ratioScale, 1.5);
    EXPECT_EQ(GeneralSetup::objectsContainer.lock(), scene.container->container());
    EXPECT_EQ(scene.app.stage().align, rt::Stage::TOP_LEFT);
    EXPECT_EQ(scene.app.stage().scaleMode, rt::Stage::NO_SCALE);
}

TEST(KavelinContainer, ChildrenLieBackgroundLayerBarAndTitleInThisOrder) {
    for (const bool useBar : {true, false}) {
        SCOPED_TRACE(useBar ? "with the bar" : "without the bar");
        ContainerScene scene(320, 480);
        scene.start(OS::ANDROID, 320, 480, useBar);
        KavelinContainer& container = *scene.container;
        // Stops here on a wrong count, because the lines below fetch children by index.
        ASSERT_EQ(container.numChildren(), useBar ? 4 : 2);
        EXPECT_EQ(container.getChildAt(0), container.background());
        EXPECT_EQ(container.getChildAt(1), container.container());
        if (useBar) {
            EXPECT_EQ(container.getChildAt(2), container.topBar());
            EXPECT_EQ(container.getChildAt(3), container.titleApp());
        }
    }
}

TEST(KavelinContainer, TheBarRunsPastBothSidesAndCarriesTheShadowedTitle) {
    ContainerScene scene(320, 480);
    scene.start(OS::ANDROID, 320, 480);
    const rt::Sprite& bar = *scene.container->topBar();
    // Starting at -1 and 323 wide, the bar ends at 322, so its side outlines fall outside the
    // 320-point stage.
    EXPECT_EQ(bar.x(), -1);
    EXPECT_EQ(bar.y(), 0);
    const rt::Rectangle drawn = bar.graphics().bounds();
    EXPECT_EQ(drawn.width, 323 + 1) << "320 and 3, with the 1-point outline centred on the edge";
    EXPECT_EQ(drawn.height, 30 + 1);

    const rt::TextField& title = *scene.container->titleApp();
    EXPECT_EQ(title.x(), 5);
    EXPECT_EQ(title.y(), 6);
    EXPECT_EQ(title.width(), 320);
    EXPECT_EQ(title.text(), "net.quillmarsh.game") << "the descriptor's id";
    EXPECT_EQ(title.defaultTextFormat().colour, 0xFFFFFFu);
    EXPECT_EQ(title.defaultTextFormat().font, GeneralSetup::FONT);
    EXPECT_FALSE(title.touchable()) << "presses reach the bar";
    // The size is asserted, and so is the cast two lines on, because the code below takes the
    // first filter and reads its fields.
    ASSERT_EQ(title.filters().size(), 1u);
    const auto* shadow = dynamic_cast<const rt::DropShadowFilter*>(title.filters()[0].get());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->distance, 2);
    EXPECT_EQ(shadow->blurX, 2);

    // The gradient runs from light at the top to dark at the bottom.
    const rt::SurfacePtr picture = scene.app.capture();
    // Two samples in one column, near the top and near the bottom of the 30-point bar; only their
    // lowest byte, blue, is compared.
    const std::uint32_t top = testsupport::pixelAt(*picture, 200, 2);
    const std::uint32_t bottom = testsupport::pixelAt(*picture, 200, 27);
    EXPECT_GT(top & 0xFF, 0xD0u);
    EXPECT_LT(bottom & 0xFF, 0x30u);
}

TEST(KavelinContainer, AutoDistributeLaysTheLayerOutInCellsBelowTheBar) {
    struct Case {
        const char* name;
        int stageWidth;
        bool useBar;
        int child;
        rt::Point at;
    };
    // A cell is the 64 passed in plus 5. The first centre is half the space left over plus half of
    // 64: 44 / 2 + 32 = 54 across, and 66 / 2 + 32 = 65 down, to which the bar adds 30. Child 5
    // goes to column 5 % 4 = 1 and row 5 / 4 = 1, one cell further each way: (123, 164).
    const Case cases[] = {
        // Cell 69: 4 columns with 44 left over, 6 rows with 66; first centre (54, 95).
        {"first child", 320, true, 0, {54, 95}},
        {"sixth child", 320, true, 5, {123, 164}},
        {"without the bar the top space is gone", 320, false, 5, {123, 134}},
        // No column fits: one row, each child a cell further right.
        {"narrower than a cell, first", 60, true, 0, {62, 95}},
        {"narrower than a cell, sixth", 60, true, 5, {62 + 5 * 69, 95}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContainerScene scene(c.stageWidth, 480);
        scene.start(OS::ANDROID, c.stageWidth, 480, c.useBar);
        const auto squares = addSquares(*scene.container, 6);
        scene.container->autoDistribute(64);
        EXPECT_EQ(squares[c.child]->x(), c.at.x);
        EXPECT_EQ(squares[c.child]->y(), c.at.y);
        EXPECT_EQ(scene.container->topBarSpace, c.useBar ? 30 : 0);
    }
}

TEST(KavelinContainer, OnATouchDeviceFrameworkDisplaysAreScaledToTheDeviceWidthAndOtherObjectsNot) {
    struct Case {
        const char* name;
        std::optional<std::string_view> device;
        double alertScale;
    };
    for (const Case& c : {Case{"touch phone 480 wide", TOUCH_PHONE, 1.5}, Case{"desktop 480 wide", std::nullopt, 1}}) {
        SCOPED_TRACE(c.name);
        ContainerScene scene(480, 800, c.device);
        scene.start(OS::ANDROID, 320, 480);
        const auto alert = std::make_shared<kavelin::AlertDisplay>();
        const auto plain = std::make_shared<rt::Sprite>();
        scene.container->addKavelinChild(alert);
        scene.container->addKavelinChild(plain);
        EXPECT_EQ(alert->scaleX(), c.alertScale);
        EXPECT_EQ(alert->scaleY(), c.alertScale);
        EXPECT_EQ(plain->scaleX(), 1);
        EXPECT_EQ(scene.container->container()->getChildAt(1), plain) << "added on top of the object layer";
        scene.container->newAlert(300, 180, "scaled like any framework display");
        EXPECT_EQ(scene.container->alerts().alert()->scaleX(), c.alertScale) << "the container's own alert";
    }
}

TEST(KavelinContainer, AResizeIsFollowedOnceStartedAndRelayed) {
    ContainerScene scene(320, 480);
    int resized = 0;
    // Added before the start, so the count of 1 below also shows that starting raises no resize
    // event.
    scene.container->addEventListener(KavelinEvent::ON_RESIZE, [&](rt::Event&) { ++resized; });
    scene.start(OS::ANDROID, 320, 480);
    scene.app.runtime().resizeStage(400, 300);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(GeneralSetup::width, 400);
    EXPECT_EQ(GeneralSetup::height, 300);
    EXPECT_EQ(GeneralSetup::deviceResolution, kavelin::ResolutionProperties(400, 300));
    // Compared with a margin, which leaves room for rounding in the size.
    EXPECT_NEAR(scene.container->background()->width(), 400, 1e-9);
    EXPECT_NEAR(scene.container->background()->height(), 300, 1e-9);
    // The bar is redrawn by the same rule as at the start: the stage width and 3, plus 1 for the
    // outline.
    EXPECT_EQ(scene.container->topBar()->graphics().bounds().width, 403 + 1);
    // Following the width would have given 400 / 320 = 1.25.
    EXPECT_EQ(GeneralSetup::ratioScale, 1) << "a desktop keeps its scale";
}

TEST(KavelinContainer, TheBackgroundFillsTheScreenInItsColourAndCanBeTintedOrRemoved) {
    ContainerScene scene(320, 480);
    scene.container->initApp(OS::ANDROID, kavelin::ResolutionProperties(320, 480), nullptr, false, 0x224466);
    scene.waitForStart();
    EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*scene.app.capture(), 300, 460), 0x224466));
    scene.container->setBGColor(0xAA3300);
    EXPECT_EQ(scene.container->cTransform().color(), 0xAA3300u);
    EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*scene.app.capture(), 10, 10), 0xAA3300));
    scene.container->systemRemoveBackground();
    EXPECT_EQ(scene.container->getChildIndex(scene.container->background().get()), -1);
    EXPECT_EQ(scene.container->numChildren(), 1);
}

TEST(KavelinContainer, ChildrenAreRemovedSwappedAndRaisedWithinTheObjectLayer) {
    ContainerScene scene(320, 480);
    scene.start(OS::ANDROID, 320, 480);
    KavelinContainer& container = *scene.container;
    const auto squares = addSquares(container, 3);
    const rt::Sprite& layer = *container.container();

    // The indexes are those of the object layer, not of the container, whose own children keep
    // their places. The layer's order becomes 2, 1, 0.
    container.swapChildren(squares[0].get(), squares[2].get());
    EXPECT_EQ(layer.getChildAt(0), squares[2]);
    EXPECT_EQ(layer.getChildAt(2), squares[0]);
    EXPECT_EQ(container.getChildAt(1), container.container()) << "the container's own children stay";

    // Goes through the function held in the setup, as code without a container at hand would.
    // Index 2 is the top of three.
    GeneralSetup::autoIndexChild(squares[2]);
    EXPECT_EQ(layer.getChildAt(2), squares[2]);

    const auto stranger = std::make_shared<rt::Sprite>();
    stranger->setName("stranger");
    // Removing an object that is not in the layer throws by default. With true as second argument
    // the object is handed back instead and the layer stays as it is.
    EXPECT_THROW(container.removeKavelinChild(stranger), rt::Error);
    EXPECT_EQ(container.removeKavelinChild(stranger, true), stranger);
    EXPECT_EQ(layer.numChildren(), 3);

    EXPECT_EQ(container.removeKavelinChild(squares[1]), squares[1]);
    EXPECT_EQ(layer.numChildren(), 2);
}

TEST(KavelinContainer, APointerReleaseOverTheContainerRaisesClickHitWithTheRegisteredObjectUnderIt) {
    ContainerScene scene(320, 480);
    scene.start(OS::ANDROID, 320, 480, false);
    const auto squares = addSquares(*scene.container, 1);
    // The square is centred on this point and covers 68 to 132 both ways, so the first tap hits it
    // and the one at (250, 400) misses.
    squares[0]->setX(100);
    squares[0]->setY(100);
    kavelin::iMouseEvent::displayList.push_back(squares[0]);
    std::vector<bool> hits;
    scene.container->on<kavelin::iMouseEvent>(kavelin::iMouseEvent::CLICK_HIT,
                                                 [&](kavelin::iMouseEvent& event) { hits.push_back(event.hit()); });
    scene.app.tap(100, 100);
    scene.app.tap(250, 400);
    // The miss is reported too, with a false hit, so a listener has to check hit() and not take
    // the event itself as a hit.
    EXPECT_EQ(hits, (std::vector<bool>{true, false}));
}

TEST(KavelinContainer, WithoutAStageItTakesItsParentAndFailsWhenThatIsNoStage) {
    testsupport::Headless app;
    // Made without a stage and never added to a parent, so the start has nowhere to take a stage
    // from and throws.
    const auto orphan = std::make_shared<KavelinContainer>();
    EXPECT_THROW(orphan->initApp(OS::ANDROID, kavelin::ResolutionProperties(307, 512)), rt::Error);

    const auto root = std::make_shared<KavelinContainer>();
    app.stage().addChild(root);
    root->initApp(OS::ANDROID, kavelin::ResolutionProperties(307, 512));
    // The stage came from the parent, and the setup now points to it.
    EXPECT_EQ(GeneralSetup::container.lock(), app.runtime().stagePtr());
}

TEST(KavelinContainer, TheFrameworkStateEndsWithTheRuntime) {
    {
        ContainerScene scene(320, 480);
        scene.start(OS::ANDROID, 320, 480);
        ASSERT_TRUE(GeneralSetup::appResolution);
        GeneralSetup::useModuleServer("https://127.0.0.1:9");
        scene.app.runtime().networkInfo().inject(std::vector<rt::NetworkInterface>{{"wlan0", true}});
        ASSERT_TRUE(kavelin::NetworkConnectivity::hasConnection());
    }
    EXPECT_EQ(GeneralSetup::BROWSER_DISPLAY, GeneralSetup::moduleAddress(GeneralSetup::MODULE_SERVER, "iAppBrowser"));
    EXPECT_EQ(GeneralSetup::UPDATE_DATA_DISPLAY, GeneralSetup::moduleAddress(GeneralSetup::MODULE_SERVER, "iUpdateData"));
    EXPECT_EQ(GeneralSetup::INITIAL_PAGE_WEB, GeneralSetup::MODULE_SERVER + GeneralSetup::HOME_PAGE_PATH);
    EXPECT_TRUE(kavelin::NetworkConnectivity::interfaces.empty());
    EXPECT_FALSE(GeneralSetup::appResolution);
    EXPECT_FALSE(GeneralSetup::deviceResolution);
    EXPECT_TRUE(GeneralSetup::os.empty());
    EXPECT_TRUE(std::isnan(GeneralSetup::width));
    EXPECT_FALSE(GeneralSetup::autoIndexChild);
    EXPECT_EQ(GeneralSetup::ratioScale, 1);
    EXPECT_THROW(kavelin::iPlugin::deviceResolution(), rt::Error);
}

} // namespace
