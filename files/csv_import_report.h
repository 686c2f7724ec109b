// The lines a CSV import reports: one for each row it skipped or remarked on, up to a limit, then
// one line per reason for the rest, so that a file of a million bad rows still gives a report a
// person can read, and the import keeps little in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// Row lines listed one by one before the rest are summed up by reason.
constexpr int csvListedRowLines = 20;
// Characters of a field that a message quotes at most.
constexpr std::size_t csvShownFieldLength = 40;

// A field as a message shows it: cut after csvShownFieldLength characters, which "..." then
// follows, and control bytes written as \x1B.
std::string shownField(std::string_view field);

// 999980 as "999,980".
std::string groupedCount(long long count);

class CsvImportReport {
public:
    // "line N: TEXT; skipped". The reason is the short form a summary line sums up by
    // ("duplicate Location").
    void rowSkipped(int line, std::string_view text, std::string_view reason);
    // "line N: TEXT" for a row that was imported all the same.
    void rowNoted(int line, std::string_view text, std::string_view reason);
    // A line about the whole file, listed whatever the count.
    void fileLine(std::string text) { fileLines_.push_back(std::move(text)); }

    // The listed row lines, a summary line for each reason of the rows beyond them ("and 999,980
    // more rows skipped: duplicate Location"), then the file lines.
    std::vector<std::string> lines() const;

private:
    struct Unlisted {
        std::string reason;
        bool skipped;
        long long rows;
    };
    bool listing() const { return listed_.size() < std::size_t(csvListedRowLines); }
    void countUnlisted(std::string_view reason, bool skipped);

    std::vector<std::string> listed_;
    std::vector<Unlisted> unlisted_;
    std::vector<std::string> fileLines_;
};

}  // namespace zr
