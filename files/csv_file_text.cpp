/*
 * Holds the first bytes back while they may begin a UTF-16 byte-order mark, then sends every byte
 * of the file to one decoder from then on: the UTF-16 one, built for the mark's byte order (the
 * mark itself is not decoded), or the UTF-8 one, which first gets the held bytes that turned out
 * to be text.
 */
#include "files/csv_file_text.h"

namespace zr {
namespace {

constexpr std::string_view littleEndianMark = "\xFF\xFE";
constexpr std::string_view bigEndianMark = "\xFE\xFF";

}  // namespace

void CsvFileText::decode(std::string_view bytes, std::string& out) {
    while (!started_ && !bytes.empty()) {
        start_ += bytes.front();
        bytes.remove_prefix(1);
        const bool mayBeMark =
            littleEndianMark.starts_with(start_) || bigEndianMark.starts_with(start_);
        // Both marks are two bytes long, so a lone first byte that matches one waits for the next
        // piece or for finish.
        if (mayBeMark && start_.size() < littleEndianMark.size()) continue;
        started_ = true;
        if (start_ == littleEndianMark || start_ == bigEndianMark) {
            utf16_.emplace(start_ == bigEndianMark);
        } else {
            utf8_.decode(start_, out);
        }
        start_.clear();
    }
    if (utf16_) {
        utf16_->decode(bytes, out);
    } else {
        utf8_.decode(bytes, out);
    }
}

void CsvFileText::finish(std::string& out) {
    if (!started_) {  // a file of one byte, or none
        started_ = true;
        utf8_.decode(start_, out);
        start_.clear();
    }
    if (utf16_) {
        utf16_->finish(out);
    } else {
        utf8_.finish(out);
    }
}

}  // namespace zr
