#pragma once

#include <cstdint>
#include <exception>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "net/OutStream.h"
#include "net/protocol/MessageForm.h"

namespace testsupport {

// A request field as text: numbers in decimal, strings quoted, lists in [].
template <class T>
void ShowField(std::ostream& out, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        out << (v ? "true" : "false");
    } else if constexpr (std::is_integral_v<T>) {
        out << static_cast<int64_t>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out << '"' << v << '"';
    } else {
        static_assert(netform::IsVector<T>::value, "no request field of this type");
        out << '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out << ',';
            ShowField(out, v[i]);
        }
        out << ']';
    }
}

// "HEAD field=value ..." for a request frame read with its class; the read
// must end on the frame's last byte ("+N bytes" otherwise).
template <class Request>
std::string DescribeRequest(const std::string& head, const std::vector<uint8_t>& frame) {
    DedudPexoDLL::OutStream s(frame);
    s.ReadShort();
    s.ReadShort();
    Request request;
    std::ostringstream out;
    out << head;
    try {
        netform::ReadFields(s, request);
    } catch (const std::exception& e) {
        return out.str() + " unreadable: " + e.what();
    }
    request.VisitNamedFields([&](const char* field, const auto& value) {
        out << ' ' << field << '=';
        ShowField(out, value);
    });
    if (s.getRemain() != 0) out << " +" << s.getRemain() << " bytes";
    return out.str();
}

}  // namespace testsupport
