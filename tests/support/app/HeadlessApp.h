#pragma once

#include <string>
#include <string_view>

#include "platform/backend/HeadlessBackend.h"
#include "platform/template/Template.h"
#include "tests/support/app/FakeClock.h"
#include "tests/support/app/TestAssets.h"

namespace kelvaro::test {

// A headless app for tests: a backend on a fake clock, a canvas root, assets
// from tables, and helpers to show a template, step frames, click, type and
// read texts by node name or path (as the automation script does).
class HeadlessApp {
public:
    explicit HeadlessApp(int screenWidth = 1280, int screenHeight = 720);

    plat::HeadlessBackend& backend() { return backend_; }
    FakeClock& clock() { return clock_; }
    TestAssets& assets() { return assets_; }
    plat::Object& canvas() { return backend_.CanvasRoot(); }

    // Parses and instantiates a template under the canvas root at the origin.
    // Null with the error in lastError() on failure.
    plat::Object* Show(std::string_view json, const std::string& name = "test");
    const std::string& lastError() const { return error_; }

    // Advances the clock by dt and runs one frame.
    void Frame(double dt = 1.0 / 60);
    // Frames of dt until `seconds` have passed.
    void RunFor(double seconds, double dt = 1.0 / 60);

    plat::Object* Find(std::string_view nameOrPath);
    // Click or type on the first shown node of that name or path; NotShown
    // when there is none.
    plat::Input::Result Click(std::string_view nameOrPath);
    plat::Input::Result Type(std::string_view nameOrPath, std::string_view text);
    // The node's shown text ("" when none).
    std::string TextOf(std::string_view nameOrPath);

private:
    FakeClock clock_;
    plat::HeadlessBackend backend_;
    TestAssets assets_;
    std::string error_;
};

}  // namespace kelvaro::test
