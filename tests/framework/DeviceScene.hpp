#pragma once

#include "framework/system/GeneralSetup.hpp"
#include "framework/system/ResolutionProperties.hpp"
#include "framework/system/ScaleRatio.hpp"
#include "runtime/DeviceProfile.hpp"
#include "support/Headless.hpp"

#include <filesystem>
#include <string>

namespace frameworktest {

// A headless device as the application container leaves GeneralSetup after start-up: the stage
// fills the device's screen, the design resolution is the application's, and ratioScale is
// worked out for the device. The class-wide settings are cleared again when the scene ends.
struct DeviceScene {
    // `device` as a device profile text, "480x800,touch" for instance.
    DeviceScene(const std::string& device, double designWidth, double designHeight)
        : app(options(device)) {
        const rt::DeviceProfile profile = rt::DeviceProfile::parse(device);
        app.runtime().resizeStage(profile.screenWidth, profile.screenHeight);
        kavelin::GeneralSetup::container = app.runtime().stagePtr();
        kavelin::GeneralSetup::appResolution = kavelin::ResolutionProperties(designWidth, designHeight);
        kavelin::GeneralSetup::deviceResolution = kavelin::ResolutionProperties::ofDevice(app.stage());
        kavelin::ScaleRatio::update();
    }
    ~DeviceScene() {
        kavelin::GeneralSetup::container.reset();
        kavelin::GeneralSetup::appResolution.reset();
        kavelin::GeneralSetup::deviceResolution.reset();
        kavelin::GeneralSetup::ratioScale = 1;
    }
    DeviceScene(const DeviceScene&) = delete;
    DeviceScene& operator=(const DeviceScene&) = delete;

    // Draws a frame and writes it where the test runs, under framework-pictures/, to be looked at.
    rt::SurfacePtr picture(const std::string& name) {
        app.runFrames(1);
        std::filesystem::create_directories("framework-pictures");
        app.screenshot(std::filesystem::path("framework-pictures") / name);
        return app.capture();
    }

    static testsupport::Headless::Options options(const std::string& device) {
        testsupport::Headless::Options o;
        o.device = rt::DeviceProfile::parse(device);
        return o;
    }

    testsupport::Headless app;
};

} // namespace frameworktest
