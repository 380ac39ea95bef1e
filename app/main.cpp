/*
 * Sets the root factory, then runs the app on the arguments after the program name.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/ShellRoot.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    kelvaro::SetRootFactory(kelvaro::ShellRoot::Create);
    return kelvaro::App(std::cout, std::cerr).Main(args);
}
