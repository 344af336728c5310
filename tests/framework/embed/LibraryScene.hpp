#pragma once

#include "framework/embed/iEmbedObjects.hpp"
#include "framework/ui/ControlScene.hpp"
#include "runtime/Runtime.hpp"
#include "support/Headless.hpp"
#include "support/RunUntil.hpp"

#include <string>

namespace librarytest {

constexpr int STAGE_WIDTH = controlstest::DESIGN_WIDTH;
constexpr int STAGE_HEIGHT = controlstest::DESIGN_HEIGHT;
using controlstest::BACKGROUND;

// The project's UI library module.
inline std::string libraryFile() { return QUILL_TEST_ASSETS "/framework/KavelinExternalUI.xml"; }

using testsupport::runUntil;

// The framework's 320 by 480 scene over a light grey picture, with the library loaded from the
// project's module.
struct LibraryScene : controlstest::ControlScene {
    LibraryScene() {
        bool called = false;
        kavelin::iEmbedObjects::onLoadComplete([&called] { called = true; });
        kavelin::iEmbedObjects::init(libraryFile());
        runUntil(app, [&called] { return called; });
        kavelin::iEmbedObjects::onLoadComplete({});
    }
};

} // namespace librarytest
