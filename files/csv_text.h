// Comma-separated text: quoting a field, and splitting text into records whose quoted fields
// may hold commas, quotes and line breaks, within the bounds of csv_limits.h.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

struct CsvRecord {
    int line;  // the line the record starts on, counted from 1
    std::vector<std::string> fields;
};

// A quote that opens a field but is never closed: the record it belongs to is left out.
struct CsvOpenQuote {
    int recordLine;  // where the record that holds it starts
    int quoteLine;   // where the quote stands
    int lastLine;    // the last line of the file with text on it
};

// Splits text into records piece by piece, so that a file need not be held whole; a record may
// run over the end of one piece into the next. A UTF-8 byte-order mark at the start is dropped,
// empty lines are skipped, and a line ends at LF, CR LF or CR.
//
// A quote opens a quoted field only as the field's first character. Anywhere else it is taken
// literally, as spreadsheet programs read it: `5,AB"C,146.55` has the name AB"C, and a stray
// quote never swallows the lines after it. After a quoted part has closed, the rest of the field
// up to the next comma is literal text too ("a"b reads as ab).
//
// A field, a record or a file beyond the bounds of csv_limits.h stops the reading where it
// crosses the bound, before the reader holds more: overLimit() then says where and why, and
// nothing more goes to the sink.
class CsvReader {
public:
    using RecordSink = std::function<void(const CsvRecord&)>;

    // Fields are separated by commas, or by another character such as the tab of the text that
    // spreadsheets put on the clipboard.
    explicit CsvReader(char separator = ',') : separator_(separator) {}

    // Reads the next piece; every record it completes goes to sink.
    void read(std::string_view text, const RecordSink& sink);
    // Ends the text: the last record goes to sink unless it is inside a quote that was never
    // closed, which openQuote() then describes.
    void finish(const RecordSink& sink);
    const std::optional<CsvOpenQuote>& openQuote() const { return openQuote_; }
    // "line 3: a field is longer than 4096 characters" once a bound was crossed.
    const std::optional<std::string>& overLimit() const { return overLimit_; }
    // The line the text read so far ends on, counted from 1.
    int line() const { return line_; }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted };

    void consume(std::string_view text, const RecordSink& sink);
    size_t endOfRun(std::string_view text, size_t from) const;
    // Counts characters into the record, and into the field too when they belong to it; false
    // (and overLimit() set) when that would cross a bound.
    bool take(size_t count, bool intoField);
    bool nextLine();
    bool endField();
    void endRecord(const RecordSink& sink);
    void stop(int line, const std::string& why);

    char separator_;
    State state_ = State::FieldStart;
    CsvRecord current_{1, {}};
    std::string field_;
    size_t recordLength_ = 0;
    int line_ = 1;
    int lastTextLine_ = 0;
    int quoteLine_ = 0;
    bool afterCarriageReturn_ = false;
    bool atTextStart_ = true;
    std::string bomSeen_;  // the start of a byte-order mark split between pieces
    std::optional<CsvOpenQuote> openQuote_;
    std::optional<std::string> overLimit_;
};

// The field as it must stand in a record: quoted when it holds a comma, the separator, a quote or
// a line break.
std::string quoted(const std::string& field, char separator = ',');
// Splits whole text into records (see CsvReader); a record inside a quote that is never closed
// is left out. Text beyond the reader's bounds ends the records there: for text that may be
// large, use a CsvReader and ask its overLimit().
std::vector<CsvRecord> parseCsv(std::string_view text, char separator = ',');
// A record whose first field starts with '#' is a comment, wherever it stands.
bool isCsvCommentLine(const CsvRecord& record);
// The text without leading and trailing spaces and tabs.
std::string trimmed(const std::string& s);
// One record as a line: the fields quoted where they must be, joined by commas (or the
// separator), ended by CR LF.
std::string csvLine(const std::vector<std::string>& fields, char separator = ',');

// Column positions by the trimmed names of a header record; of two equal names the later counts.
using CsvColumns = std::map<std::string, size_t, std::less<>>;
CsvColumns columnsOfHeader(const CsvRecord& header);

// The fields of one record looked up by column name, trimmed; a missing column reads as empty.
class CsvRow {
public:
    CsvRow(const CsvColumns& columns, const CsvRecord& record)
        : columns_(columns), record_(record) {}
    std::string operator[](std::string_view column) const;
    int line() const { return record_.line; }

private:
    const CsvColumns& columns_;
    const CsvRecord& record_;
};

}  // namespace zr
