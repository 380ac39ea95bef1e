// kelvaro-skeleton: writes a starting template for a registered screen
// component, one node per widget field (docs/adding-a-screen.md).
#include <fstream>
#include <iostream>
#include <string>

#include "app/AllComponents.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Skeleton.h"

// Exits with 0 once the template is written and with 2 on every failure it detects, as well as for
// --help. Messages go to standard error, so standard output carries nothing but the template.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::string(argv[1]) == "--help") {
        std::cerr << "usage: kelvaro-skeleton KIND [FILE]   (FILE: default standard output)\n";
        return 2;
    }
    plat::ComponentRegistry& registry = plat::ComponentRegistry::Default();
    kelvaro::RegisterAllComponents(registry);
    std::string error;
    std::string json = plat::MakeSkeleton(registry, argv[1], &error);
    if (json.empty()) {
        std::cerr << "kelvaro-skeleton: " << error << "\n";
        return 2;
    }
    if (argc == 2) {
        std::cout << json;
        return 0;
    }
    // Opened only after the skeleton was made, so an unsuccessful KIND doesn't truncate an
    // existing file.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    // The flush brings out write errors, such as a full disk, that buffering would otherwise hide
    // until after the check.
    if (!(out << json) || !out.flush()) {
        std::cerr << "kelvaro-skeleton: cannot write \"" << argv[2] << "\"\n";
        return 2;
    }
    return 0;
}
