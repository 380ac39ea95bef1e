// kelvaro-content-check DIR [--launcher-templates DIR] [--packed-dir DIR] [--scenarios DIR]
// Prints one line per gap in the content folder and exits 1 when there is any.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/contentcheck/ContentCheck.h"
#include "platform/core/Log.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: kelvaro-content-check DIR [--launcher-templates DIR] [--packed-dir DIR] [--scenarios DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ContentCheck::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--launcher-templates" || arg == "--packed-dir" || arg == "--scenarios") && i + 1 < argc) {
            (arg == "--packed-dir"  ? options.packedDir
             : arg == "--scenarios" ? options.scenarioDir
                                    : options.launcherTemplates) = argv[++i];
        } else if (!arg.starts_with("--") && options.contentDir.empty()) {
            options.contentDir = std::string(arg);
        } else {
            return Usage();
        }
    }
    if (options.contentDir.empty()) return Usage();
    // The readers' own log lines (dropped rows, trace) stay out of the report.
    std::vector<ContentFinding> findings;
    {
        plat::LogCapture quiet;
        findings = ContentCheck(options).Run();
    }
    for (const ContentFinding& f : findings) std::printf("%s\n", f.Line().c_str());
    return findings.empty() ? 0 : 1;
}
