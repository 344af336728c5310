/*
 * Checks where native children land in the display tree and what adding them sets off, for two
 * routes: straight onto the stage above the container, and into the shared objects container. Each
 * test builds its own OverlayScene and reads the result back through child indexes and parents, so
 * no picture is compared. The second route needs GeneralSetup::objectsContainer to be set before
 * the first add.
 */
#include "../display/OverlayScene.hpp"
#include "framework/graphics/GpuLayer.hpp"
#include "framework/graphics/View3DEnginer.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/ui/Text.hpp"
#include "support/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kavelin::GpuLayer;
using overlaystest::OverlayScene;

TEST(GpuLayer, ChildrenGoOnTheStageAboveTheContainerAndTheNoticeIsPrintedOnce) {
    OverlayScene scene;
    GpuLayer layer(scene.app.runtime().stagePtr(), scene.container);
    auto first = std::make_shared<rt::Sprite>(), second = std::make_shared<rt::Sprite>();
    // Capturing starts before the first add, so the count of 1 covers both adds, and putting a
    // removed child back must leave it at 1.
    const testsupport::TraceCapture log;
    EXPECT_EQ(layer.addKavelinChild(first), first);
    EXPECT_EQ(layer.addKavelinChild(second), second);
    rt::Stage& stage = scene.app.stage();
    ASSERT_EQ(stage.numChildren(), 3);
    EXPECT_EQ(stage.getChildAt(0), scene.container);
    EXPECT_EQ(stage.getChildAt(1), first);
    EXPECT_EQ(stage.getChildAt(2), second);
    // The whole console text is compared, so a second notice would fail here.
    EXPECT_EQ(scene.console().text()->text(), std::string(GpuLayer::NOTICE) + "\n");
    EXPECT_EQ(log.count("depthAndStencil"), 1);

    EXPECT_EQ(layer.removeKavelinChild(first), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(layer.removeKavelinChild(first), nullptr) << "no longer on the stage";
    EXPECT_EQ(layer.addKavelinChild(first), first);
    EXPECT_EQ(log.count("depthAndStencil"), 1);
}

TEST(GpuLayer, InitializeTakesTheContainersBackgroundAway) {
    OverlayScene scene;
    GpuLayer layer(scene.app.runtime().stagePtr(), scene.container);
    ASSERT_EQ(scene.container->background->parent(), scene.container.get());
    layer.initialize();
    // Only the place in the display list goes: the container's member still refers to the
    // background object.
    EXPECT_EQ(scene.container->background->parent(), nullptr);
    EXPECT_EQ(scene.container->numChildren(), 0);
}

TEST(View3DEnginer, AddingSetsTheStageTo60FramesASecondAndRemovingLeavesIt) {
    OverlayScene scene;
    auto objects = std::make_shared<rt::Sprite>();
    scene.container->addChild(objects);
    // The view is given no container of its own; it adds to the one registered here.
    kavelin::GeneralSetup::objectsContainer = objects;
    scene.app.stage().setFrameRate(30);
    kavelin::View3DEnginer view;
    auto first = std::make_shared<rt::Sprite>(), second = std::make_shared<rt::Sprite>();
    EXPECT_EQ(view.addKavelinChild(first), first);
    EXPECT_EQ(scene.app.stage().frameRate(), 60);
    // Lowered again so that a view setting the rate only on its first add would be caught.
    scene.app.stage().setFrameRate(30);
    EXPECT_EQ(view.addKavelinChild(second), second);
    EXPECT_EQ(scene.app.stage().frameRate(), 60) << "every add";
    ASSERT_EQ(objects->numChildren(), 2);
    EXPECT_EQ(objects->getChildAt(1), second);

    EXPECT_EQ(view.removeKavelinChild(first), first);
    EXPECT_EQ(view.removeKavelinChild(second), second);
    EXPECT_EQ(objects->numChildren(), 0);
    EXPECT_EQ(scene.app.stage().frameRate(), 60);
    EXPECT_EQ(view.removeKavelinChild(second), nullptr);
}

} // namespace
