#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The name of a reply method as a queue entry receives it: a name in static
// storage (a literal or a constant) is carried as its pointer, any other is
// copied by the entry. A literal converts on its own; a pointer known to be
// static at run time only through Static.
class MethodName {
public:
    consteval MethodName(const char* name) : name_(name), static_(1) {
        while (name[size_]) ++size_;
    }
    MethodName(std::string_view name) : name_(name.data()), size_(Size(name.size())) {}
    MethodName(const std::string& name) : name_(name.data()), size_(Size(name.size())) {}

    // name must stay valid, unchanged, as long as the process runs.
    static MethodName Static(const char* name) { return MethodName(name, Size(std::strlen(name)), 1); }

    std::string_view view() const { return {name_, size_}; }
    bool IsStatic() const { return static_; }

private:
    // Two words, so it travels in registers.
    MethodName(const char* name, uint32_t size, uint32_t isStatic) : name_(name), size_(size), static_(isStatic) {}
    // Names are short; one of 2 GB or more is cut.
    static constexpr uint32_t Size(size_t n) { return n < kMaxSize ? static_cast<uint32_t>(n) : kMaxSize; }
    static constexpr uint32_t kMaxSize = 0x7FFFFFFF;

    const char* name_;
    uint32_t size_ = 0;
    uint32_t static_ = 0;
};
