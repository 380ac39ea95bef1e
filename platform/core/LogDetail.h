#pragma once

#include <string_view>

namespace plat {

// Chatter (per frame, per item, repeated checks): captured like any logged
// line, written to stderr only while detail is on (`--log-detail`).
void LogDetail(std::string_view line);
void SetLogDetail(bool on);

}  // namespace plat
