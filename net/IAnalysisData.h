#pragma once

#include <cstdint>
#include <vector>

namespace DedudPexoDLL {

// The receiver of each complete frame, called on the listener thread.
class IAnalysisData {
public:
    virtual ~IAnalysisData() = default;
    virtual void AnalySisData(std::vector<uint8_t> frame) = 0;
};

}  // namespace DedudPexoDLL
