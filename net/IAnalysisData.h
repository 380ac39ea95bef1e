#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace DedudPexoDLL {

// The receiver of each complete frame, called on the listener thread. The
// bytes are valid for the call only.
class IAnalysisData {
public:
    virtual ~IAnalysisData() = default;
    virtual void AnalySisData(const uint8_t* frame, size_t size) = 0;
    void AnalySisData(const std::vector<uint8_t>& frame) { AnalySisData(frame.data(), frame.size()); }
};

}  // namespace DedudPexoDLL
