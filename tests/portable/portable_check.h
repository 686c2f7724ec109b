// The few checks the portable test program needs, where QtTest is not at hand (the Windows
// cross-build). A case is a named piece of code; a failed check prints the case, the place and
// both values, and the program's exit status is the number of failed cases.
#pragma once

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <type_traits>

namespace zr::portable {

struct Tally {
    int passed = 0, failed = 0, skipped = 0;
    bool caseFailed = false;
    std::string skipReason;
};
inline Tally tally;

// Strings with their control and non-ASCII bytes as \xNN, numbers in the C locale's form.
inline std::string shown(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            static const char digits[] = "0123456789ABCDEF";
            out += {'\\', 'x', digits[c >> 4], digits[c & 15]};
        }
    }
    return out + "\"";
}
inline std::string shown(const char* text) {
    return shown(std::string(text));
}
template <typename T>
requires std::is_arithmetic_v<T> std::string shown(T value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

inline bool check(bool ok, const char* what, const char* file, int line, std::string detail = {}) {
    if (!ok) {
        std::printf("  %s:%d: %s failed%s%s\n", file, line, what, detail.empty() ? "" : ": ",
                    detail.c_str());
        tally.caseFailed = true;
    }
    return ok;
}
template <typename A, typename B>
bool checkEqual(const A& a, const B& b, const char* what, const char* file, int line) {
    return a == b || check(false, what, file, line, shown(a) + " != " + shown(b));
}

// Ends the case being run without a verdict; the reason is printed.
inline void skip(std::string reason) {
    tally.skipReason = std::move(reason);
}

template <typename Body>
void runCase(const std::string& name, Body&& body) {
    tally.caseFailed = false;
    tally.skipReason.clear();
    std::printf("%s\n", name.c_str());
    try {
        body();
    } catch (const std::exception& e) {
        check(false, "the case", __FILE__, __LINE__, std::string("exception: ") + e.what());
    }
    if (tally.caseFailed) {
        ++tally.failed;
        std::printf("FAIL %s\n", name.c_str());
    } else if (!tally.skipReason.empty()) {
        ++tally.skipped;
        std::printf("SKIP %s: %s\n", name.c_str(), tally.skipReason.c_str());
    } else {
        ++tally.passed;
    }
}

}  // namespace zr::portable

#define CHECK(condition) ::zr::portable::check((condition), #condition, __FILE__, __LINE__)
#define CHECK_EQ(a, b) ::zr::portable::checkEqual((a), (b), #a " == " #b, __FILE__, __LINE__)
