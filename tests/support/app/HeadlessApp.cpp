/*
 * Runs the headless backend on a fake clock, so time moves only by the steps a test asks for. Find
 * looks a node up by name on the canvas, and Click, Type and TextOf go through it on every call,
 * so no node pointer is kept between frames.
 */
#include "tests/support/app/HeadlessApp.h"

#include "platform/backend/NodeQuery.h"

namespace kelvaro::test {

HeadlessApp::HeadlessApp(int screenWidth, int screenHeight) {
    // The callback holds this object's address, so the app must not move while the backend can
    // call it.
    backend_.SetClock([this] { return clock_.Now(); });
    backend_.SetScreenSize(screenWidth, screenHeight);
}

plat::Object* HeadlessApp::Show(std::string_view json, const std::string& name) {
    error_.clear();
    auto t = plat::Template::Parse(json, name, &error_);
    if (!t) return nullptr;
    return t->Instantiate(&canvas(), {0, 0, 0}, &assets_, &error_);
}

void HeadlessApp::Frame(double dt) {
    clock_.Advance(dt);
    backend_.RunFrame();
}

void HeadlessApp::RunFor(double seconds, double dt) {
    // The 1e-9 margin absorbs rounding in the summed steps, which could otherwise cause an extra
    // frame.
    double end = clock_.Now() + seconds;
    while (clock_.Now() < end - 1e-9) Frame(dt);
}

plat::Object* HeadlessApp::Find(std::string_view nameOrPath) { return plat::FindShown(canvas(), nameOrPath); }

plat::Input::Result HeadlessApp::Click(std::string_view nameOrPath) {
    plat::Object* node = Find(nameOrPath);
    return node ? backend_.Click(*node) : plat::Input::Result::NotShown;
}

plat::Input::Result HeadlessApp::Type(std::string_view nameOrPath, std::string_view text) {
    plat::Object* node = Find(nameOrPath);
    return node ? backend_.Type(*node, text) : plat::Input::Result::NotShown;
}

std::string HeadlessApp::TextOf(std::string_view nameOrPath) {
    std::string out;
    if (plat::Object* node = Find(nameOrPath)) plat::ReadShownText(*node, &out);
    return out;
}

}  // namespace kelvaro::test
