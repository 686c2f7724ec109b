/*
 * Parses CSV text that arrives in pieces. A state machine keeps the half-read field, the record
 * and the line count across calls and hands each finished record to a sink. Calls must go read,
 * read…, then finish. The reader stops for good at the first bound of csv_limits.h that is crossed
 * and keeps the reason in overLimit_. The remaining functions write rows, trim fields and look up
 * columns by header name.
 */
#include "files/csv_text.h"

#include <algorithm>

#include "core/number_text.h"
#include "files/csv_import_report.h"
#include "files/csv_limits.h"

namespace zr {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void CsvReader::read(std::string_view text, const RecordSink& sink) {
    if (overLimit_) return;
    // A mark may be split across pieces, so matched bytes wait in bomSeen_; when the text turns
    // out not to start with the whole mark, they are parsed as text.
    if (atTextStart_) {
        while (!text.empty() && bomSeen_.size() < byteOrderMark.size() &&
               text.front() == byteOrderMark[bomSeen_.size()]) {
            bomSeen_ += text.front();
            text.remove_prefix(1);
        }
        if (text.empty() && bomSeen_.size() < byteOrderMark.size()) return;  // may go on
        atTextStart_ = false;
        if (bomSeen_.size() < byteOrderMark.size()) consume(bomSeen_, sink);  // not a mark
        bomSeen_.clear();
    }
    consume(text, sink);
}

// Where the run of ordinary characters that starts at `from` ends.
size_t CsvReader::endOfRun(std::string_view text, size_t from) const {
    // A quoted field's run still stops at line breaks, so they are counted one by one and CR LF is
    // seen as one break.
    const char stop = state_ == State::Quoted ? '"' : separator_;
    size_t end = from;
    while (end < text.size() && text[end] != stop && text[end] != '\n' && text[end] != '\r') ++end;
    return end;
}

void CsvReader::consume(std::string_view text, const RecordSink& sink) {
    for (size_t i = 0; i < text.size() && !overLimit_; ++i) {
        // Inside a field, ordinary characters are taken a run at a time.
        if (state_ == State::Unquoted || state_ == State::AfterQuoted || state_ == State::Quoted) {
            const size_t end = endOfRun(text, i);
            if (end > i) {
                if (!take(end - i, true)) return;
                field_.append(text.substr(i, end - i));
                lastTextLine_ = line_;
                afterCarriageReturn_ = false;
                i = end;
                // A run reaching the end of the piece leaves the state alone, so the next piece
                // continues the same field.
                if (i == text.size()) break;
            }
        }
        const char c = text[i];
        const bool lineBreak = c == '\n' || c == '\r';
        if (c == '\n' && afterCarriageReturn_) {  // CR LF: one line break, counted at the CR
            afterCarriageReturn_ = false;
            if (state_ == State::Quoted) {
                if (!take(1, true)) return;
                field_ += c;
            }
            continue;
        }
        afterCarriageReturn_ = c == '\r';
        if (!lineBreak) lastTextLine_ = line_;

        switch (state_) {
            case State::Quoted:
                // Opening and closing quotes count toward the record length but not toward the
                // field's.
                if (!take(1, c != '"')) return;
                if (c == '"') {
                    state_ = State::QuoteInQuoted;
                } else {
                    field_ += c;
                    if (lineBreak && !nextLine()) return;
                }
                continue;
            case State::QuoteInQuoted:
                if (c == '"') {  // a doubled quote stands for one
                    if (!take(1, true)) return;
                    field_ += c;
                    state_ = State::Quoted;
                    continue;
                }
                // Anything but a quote after a closing quote falls through: a separator or line
                // break ends the field, and other text is kept and makes the state AfterQuoted, so
                // "ab"c reads as abc.
                break;
            case State::FieldStart:
                if (c == '"') {
                    if (!take(1, false)) return;
                    state_ = State::Quoted;
                    quoteLine_ = line_;
                    continue;
                }
                // A quote opens a quoted field only at its start; a quote later in an unquoted
                // field stays in the run as text.
                break;
            case State::Unquoted:
            case State::AfterQuoted:
                break;
        }

        if (c == separator_) {
            if (!take(1, false) || !endField()) return;
        } else if (lineBreak) {
            endRecord(sink);
            // endRecord can itself cross the field-count bound, hence the check before the next
            // line is counted.
            if (overLimit_ || !nextLine()) return;
            current_.line = line_;
        } else {
            if (!take(1, true)) return;
            field_ += c;
            if (state_ != State::AfterQuoted) {
                state_ = state_ == State::QuoteInQuoted ? State::AfterQuoted : State::Unquoted;
            }
        }
    }
}

bool CsvReader::take(size_t count, bool intoField) {
    const size_t roomInRecord = csvLongestRecord - recordLength_;
    const size_t roomInField = intoField ? csvLongestField - field_.size() : roomInRecord;
    if (count <= std::min(roomInRecord, roomInField)) {
        recordLength_ += count;
        return true;
    }
    // Whichever bound the characters cross first.
    if (roomInField < roomInRecord || (intoField && roomInField == roomInRecord)) {
        stop(line_, "a field is longer than " + integerText(csvLongestField) + " characters");
    } else {
        stop(current_.line,
             "a line is longer than " + integerText(csvLongestRecord) + " characters");
    }
    return false;
}

bool CsvReader::nextLine() {
    if (line_ >= csvMostLines) {
        stop(line_ + 1, "more than " + groupedCount(csvMostLines) + " lines");
        return false;
    }
    ++line_;
    return true;
}

void CsvReader::stop(int line, const std::string& why) {
    overLimit_ = "line " + integerText(line) + ": " + why;
}

void CsvReader::finish(const RecordSink& sink) {
    if (overLimit_) return;
    if (atTextStart_) {
        atTextStart_ = false;
        consume(bomSeen_, sink);  // the start of a mark, but the text ended there
        bomSeen_.clear();
    }
    if (overLimit_) return;
    // A quote still open at the end drops the unfinished record and keeps where the record began,
    // where its quote opened and where text was last seen.
    if (state_ == State::Quoted) {
        openQuote_ = CsvOpenQuote{current_.line, quoteLine_, lastTextLine_};
        current_.fields.clear();
        field_.clear();
        state_ = State::FieldStart;
        return;
    }
    endRecord(sink);
}

bool CsvReader::endField() {
    if (current_.fields.size() >= csvMostFields) {
        stop(current_.line, "more than " + integerText(csvMostFields) + " fields");
        return false;
    }
    current_.fields.push_back(field_);
    field_.clear();
    state_ = State::FieldStart;
    return true;
}

void CsvReader::endRecord(const RecordSink& sink) {
    // Only a line with nothing at all is empty: a line holding just a separator already has one
    // field and gives a record of two empty fields.
    const bool emptyLine = state_ == State::FieldStart && current_.fields.empty();
    if (!emptyLine) {
        if (!endField()) return;
        sink(current_);
    }
    current_.fields.clear();
    // The length resets here, so the record bound holds per record, not per file.
    recordLength_ = 0;
    state_ = State::FieldStart;
}

std::string quoted(const std::string& field, char separator) {
    // A comma always leads to quoting, whatever the separator; inside the quotes each quote is
    // doubled, as the reader expects.
    if (field.find_first_of(",\"\r\n") == std::string::npos &&
        field.find(separator) == std::string::npos)
        return field;
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::vector<CsvRecord> parseCsv(std::string_view text, char separator) {
    std::vector<CsvRecord> records;
    const auto keep = [&](const CsvRecord& record) { records.push_back(record); };
    CsvReader reader(separator);
    reader.read(text, keep);
    reader.finish(keep);
    return records;
}

bool isCsvCommentLine(const CsvRecord& record) {
    if (record.fields.empty()) return false;
    const std::string& first = record.fields.front();
    const size_t start = first.find_first_not_of(" \t");
    // Only the first field decides, after leading spaces or tabs: "  # note,x" is a comment.
    return start != std::string::npos && first[start] == '#';
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string csvLine(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) line += separator;
        line += quoted(fields[i], separator);
    }
    return line + "\r\n";
}

CsvColumns columnsOfHeader(const CsvRecord& header) {
    CsvColumns columns;
    // Names are trimmed, and a repeated header name maps to its last column.
    for (size_t i = 0; i < header.fields.size(); ++i) columns[trimmed(header.fields[i])] = i;
    return columns;
}

std::string CsvRow::operator[](std::string_view column) const {
    const auto it = columns_.find(column);
    // A missing column, or one past the row's last field, reads as empty, so short rows need no
    // special case.
    if (it == columns_.end() || it->second >= record_.fields.size()) return "";
    return trimmed(record_.fields[it->second]);
}

}  // namespace zr
