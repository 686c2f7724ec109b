// What can differ on Windows in the plain C++ layers, checked without Qt so that the same program
// runs here with the other tests and under Wine in the MinGW-w64 cross-build: files written
// byte for byte (no text-mode line ends), the codec and the CSV channel lists coming back whole,
// numbers as text whatever the C locale, the atomic save replacing an existing file or refusing
// cleanly and clearing its stale temporary files, and UTF-8 paths reaching the system's wide
// file names.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/band_values.h"
#include "core/channel_defaults.h"
#include "core/channel_table.h"
#include "core/frequency_entry.h"
#include "core/frequency_text.h"
#include "core/main_values.h"
#include "core/number_text.h"
#include "core/report_lines.h"
#include "core/summary_line.h"
#include "core/table_differences.h"
#include "files/atomic_save.h"
#include "files/channel_csv.h"
#include "files/data_file.h"
#include "files/eliminator_codec.h"
#include "tests/files/sample_tables.h"
#include "tests/portable/portable_check.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

using namespace zr;
using zr::portable::runCase;
using zr::portable::skip;
namespace fs = std::filesystem;

namespace {

// ---- files and folders, by UTF-8 names as the programs hand them to files/

fs::path fromUtf8(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// The names in a folder, UTF-8, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(utf8Of(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "|";
    return text;
}

void setWritable(const fs::path& path, bool writable) {
    const fs::perms write =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(path, write, writable ? fs::perm_options::add : fs::perm_options::remove);
}

bool runsAsRoot() {
#ifdef _WIN32
    return false;
#else
    return geteuid() == 0;
#endif
}

// A folder of its own for every case, below one removed at the end.
class Scratch {
public:
    Scratch() {
        std::random_device random;
        root_ =
            fs::temp_directory_path() / ("zr640-portable-" + std::to_string(random() % 1000000));
        fs::create_directories(root_);
    }
    ~Scratch() {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(root_, ec))
            setWritable(entry.path(), true);  // Windows removes no read-only file
        fs::remove_all(root_, ec);
    }
    fs::path freshFolder() {
        const fs::path folder = root_ / std::to_string(++count_);
        fs::create_directories(folder);
        return folder;
    }

private:
    fs::path root_;
    int count_ = 0;
};
Scratch* scratch = nullptr;

// ---- tables

// Bytes that a text-mode file would change: CR, LF and Ctrl+Z (end of file to the C runtime).
ChannelTable tableWithLineEndBytes() {
    ChannelTable table = fullSampleTable();
    writeText(table, commentSlot, field::comment,
              "Line\r\nends \r\r\n\n and \x1A\x1A end of file\r");
    writeText(table, firstDtmfSlot, field::dtmfCode, "\r\n\x1A\r\n\x1A");
    return table;
}

std::string asText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// ---- the data file

void dataFileCases() {
    const struct {
        const char* name;
        std::function<ChannelTable()> table;
        bool lineEndBytes;  // the file must hold them for the case to mean anything
    } cases[] = {
        {"after New", defaultSampleTable, false},
        {"200 channels in use", fullSampleTable, false},
        {"CR, LF and Ctrl+Z bytes", tableWithLineEndBytes, true},
    };
    for (const auto& c : cases) {
        runCase(std::string("data file saved and read back byte for byte: ") + c.name, [&] {
            const ChannelTable table = c.table();
            const std::string encoded = asText(encodeTableFile(table));
            if (c.lineEndBytes)
                CHECK(encoded.find('\r') != std::string::npos &&
                      encoded.find('\n') != std::string::npos &&
                      encoded.find('\x1A') != std::string::npos);
            const fs::path path = scratch->freshFolder() / "radio.ZR";
            writeFile(path, "an older file that the save replaces\r\n\r\n\r\n");
            const FileResult written = writeTableFile(utf8Of(path), table);
            CHECK_EQ(written.message, std::string());
            const std::string onDisk = fileBytes(path);
            CHECK_EQ(onDisk.size(), encoded.size());
            CHECK(onDisk == encoded);

            ChannelTable back = freshTable(0);
            const FileResult read = readTableFile(utf8Of(path), back);
            CHECK_EQ(read.message, std::string());
            CHECK(back == table);
        });
    }
}

// What cannot be read is an error, and leaves the table as it was.
void dataFileReadErrorCases() {
    const struct {
        const char* name;
        const char* file;  // in a folder holding "dir/", "empty" and "text"
        FileResult::Kind kind;
    } cases[] = {
        {"a missing file", "missing.ZR", FileResult::Kind::IoError},
        {"a missing folder", "missing/x.ZR", FileResult::Kind::IoError},
        {"a folder", "dir", FileResult::Kind::IoError},
        {"an empty file", "empty", FileResult::Kind::IncorrectFileType},
        {"a text file", "text", FileResult::Kind::IncorrectFileType},
    };
    for (const auto& c : cases) {
        runCase(std::string("data file read refused: ") + c.name, [&] {
            const fs::path folder = scratch->freshFolder();
            fs::create_directory(folder / "dir");
            writeFile(folder / "empty", "");
            writeFile(folder / "text", "ZR-640\r\n\x1A not a data file\r\n");
            const ChannelTable before = fullSampleTable();
            ChannelTable table = before;
            const FileResult read = readTableFile(utf8Of(folder / fromUtf8(c.file)), table);
            CHECK(read.kind == c.kind);
            CHECK(!read.message.empty());
            CHECK(table == before);
        });
    }
}

// ---- the codec

void codecCases() {
    std::mt19937 random(640);
    std::vector<std::uint8_t> noise(DATA_FILE_IMAGE_BYTES);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
    std::vector<std::uint8_t> everyValue(DATA_FILE_IMAGE_BYTES);
    for (size_t i = 0; i < everyValue.size(); ++i) everyValue[i] = static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> lineEnds;
    for (int i = 0; i < 3000; ++i) lineEnds.insert(lineEnds.end(), {'\r', '\n', 'x', 0x1A});

    const struct {
        const char* name;
        std::vector<std::uint8_t> input;
    } cases[] = {
        {"image after New", buildFileImage(defaultSampleTable())},
        {"image with 200 channels", buildFileImage(fullSampleTable())},
        {"image with CR, LF and Ctrl+Z", buildFileImage(tableWithLineEndBytes())},
        {"all 255", std::vector<std::uint8_t>(DATA_FILE_IMAGE_BYTES, EMPTY_BYTE)},
        {"all 0", std::vector<std::uint8_t>(DATA_FILE_IMAGE_BYTES, 0)},
        {"every byte value in turn", everyValue},
        {"random bytes", noise},
        {"CR LF runs", lineEnds},
        {"one byte", {0x0A}},
    };
    for (const auto& c : cases) {
        runCase(std::string("codec round trip: ") + c.name, [&] {
            ByteBuffer buffer = c.input;
            CHECK_EQ(encodeBuffer(buffer).message(), CodecResult{}.message());
            ByteBuffer cut = buffer;
            CHECK(!decodeBuffer(cut, c.input.size() - 1).ok());  // the output limit holds
            CHECK(cut == buffer);
            CHECK_EQ(decodeBuffer(buffer, c.input.size()).message(), CodecResult{}.message());
            CHECK(buffer == c.input);
        });
    }
}

// ---- CSV channel lists

// Reads a file as the programs do, in pieces (here of 97 bytes, so that CR LF pairs and
// quoted fields are split between pieces).
CsvImport importFile(const fs::path& path, ChannelTable& table, int channelCount) {
    CsvImporter importer(7, bandOf(7), channelCount);
    const std::string bytes = fileBytes(path);
    for (size_t at = 0; at < bytes.size() && !importer.refused(); at += 97)
        importer.readUtf8(std::string_view(bytes).substr(at, 97));
    return importer.finish(table);
}

std::string replacedAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Every field quoted, with a Comment column whose field holds a comma, quotes and a line break,
// as spreadsheet programs on Windows write it, after a byte-order mark.
std::string spreadsheetForm(const std::string& csv) {
    std::string out = "\xEF\xBB\xBF";
    for (const CsvRecord& record : parseCsv(csv)) {
        for (const std::string& field : record.fields) out += "\"" + field + "\",";
        out += record.line == 1 ? "\"Comment\"" : "\"Club, \"\"north\"\"\r\nsite\"";
        out += "\r\n";
    }
    return out;
}

// Table text as Windows saves "Unicode text": UTF-16, little-endian, after its byte-order mark.
std::string utf16Form(const std::string& text) {
    std::string out = "\xFF\xFE";
    for (const char c : text) out += {c, '\0'};
    return out;
}

void csvCases() {
    for (const int channelCount : {100, 200}) {
        runCase("CSV export saved and imported back: " + std::to_string(channelCount) + " channels",
                [&] {
                    ChannelTable table = fullSampleTable();
                    table.at(systemSlot, field::channelCount) = std::uint8_t(channelCount);
                    if (channelCount == 200)  // a 200-channel radio keeps no names
                        for (int slot = 0; slot < firstSpecialSlot + specialSlotCount; ++slot)
                            writeText(table, slot, field::name, "");
                    const CsvExport out = exportChannelsCsv(table, channelCount);
                    const fs::path path = scratch->freshFolder() / "channels.csv";
                    CHECK_EQ(saveFileAtomically(utf8Of(path), out.text).reason, std::string());
                    const std::string onDisk = fileBytes(path);
                    CHECK_EQ(onDisk.size(), out.text.size());
                    CHECK(onDisk == out.text);
                    CHECK(replacedAll(onDisk, "\r\n", "").find_first_of("\r\n") ==
                          std::string::npos);  // every line ends with CR LF

                    ChannelTable back = freshTable(7);
                    const CsvImport in = importFile(path, back, channelCount);
                    CHECK(!in.refused);
                    CHECK_EQ(in.skipped, 0);
                    CHECK_EQ(in.imported, int(parseCsv(out.text).size()) - 1);
                    // What the format carries came back: the table exports as it did.
                    CHECK(exportChannelsCsv(back, channelCount).text == out.text);
                });
    }

    ChannelTable named = fullSampleTable();
    named.at(systemSlot, field::channelCount) = 100;
    const std::string written = exportChannelsCsv(named, 100).text;
    const struct {
        const char* name;
        std::string text;
    } forms[] = {
        {"LF", replacedAll(written, "\r\n", "\n")},
        {"CR", replacedAll(written, "\r\n", "\r")},
        {"quoted, with a multi-line Comment column and a byte-order mark",
         spreadsheetForm(written)},
        {"UTF-16 with its byte-order mark", utf16Form(written)},
        // As a spreadsheet in German saves it: semicolons, and decimal commas in the numbers.
        {"semicolons and decimal commas", replacedAll(replacedAll(written, ",", ";"), ".", ",")},
    };
    for (const auto& form : forms) {
        runCase(std::string("CSV import reads the forms files take: ") + form.name, [&] {
            const fs::path folder = scratch->freshFolder();
            writeFile(folder / "as-written.csv", written);
            writeFile(folder / "other.csv", form.text);
            ChannelTable expected = freshTable(7);
            ChannelTable got = freshTable(7);
            const CsvImport first = importFile(folder / "as-written.csv", expected, 100);
            const CsvImport second = importFile(folder / "other.csv", got, 100);
            CHECK_EQ(joined(second.problems), joined(first.problems));
            CHECK_EQ(second.imported, first.imported);
            CHECK(first.imported > 100);
            CHECK(got == expected);
        });
    }
}

// ---- numbers as text, whatever the C locale

// Sets the first of the named locales the system has; false when it has none of them.
bool setFirstLocale(std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [](const char* name) { return std::setlocale(LC_ALL, name) != nullptr; });
}

struct CLocaleAfterwards {
    ~CLocaleAfterwards() { std::setlocale(LC_ALL, "C"); }
};

void localeCases() {
    const ChannelTable full = fullSampleTable();
    MainValues values;
    values.channelCount = 200;
    values.band = bandOf(values.modelCode);
    const struct {
        const char* name;
        std::function<std::string()> text;
    } cases[] = {
        {"shortest form",
         [] { return shortestNumberText(145.00625) + shortestNumberText(69.95f); }},
        {"fixed decimals", [] { return fixedDecimalsText(145.5, 3) + fixedDecimalsText(0.6, 2); }},
        {"display forms", [] { return frequencyDisplayText(146.52) + offsetDisplayText(0.6); }},
        {"whole numbers", [] { return integerText(-1234567) + integerText(1234567890123); }},
        {"reading a number", [] { return shortestNumberText(readLeadingNumber("145.525MHz")); }},
        {"frequency entry",
         [] {
             return checkChannelFrequencyEntry("145.5126", 500, 136, 174).text +
                    checkOffsetEntry("0.6", 10.0f);
         }},
        {"grid frequencies",
         [&] {
             std::string text;
             for (int slot = 0; slot < vfoSlot; ++slot) text += frequencyText(full, slot) + "|";
             return text;
         }},
        {"status bar summaries",
         [&] {
             std::string text;
             for (int slot = 0; slot <= vfoSlot; ++slot) {
                 const ChannelSummary summary = showChannelSummary(full, slot, values.band);
                 text += joined(std::vector<std::string>(summary.begin(), summary.end()));
             }
             return text;
         }},
        {"report", [&] { return joined(reportLines(full, values)); }},
        {"differences",
         [&] { return joined(tableDifferences(defaultSampleTable(), full, DifferenceScope{})); }},
        {"CSV export", [&] { return exportChannelsCsv(full, 200).text; }},
        {"CSV import",
         [&] {
             ChannelTable table = freshTable(7);
             const CsvImport in =
                 importChannelsCsv("Location,Frequency,Duplex,Offset\r\n3,145.5125,+,0.600000\r\n",
                                   table, 7, bandOf(7), 200);
             return joined(in.problems) + frequencyText(table, 3) + "/" +
                    readDigitText(table, 3, field::offset).value_or("none");
         }},
    };
    for (const auto& c : cases) {
        runCase(std::string("numbers as text in a locale with a decimal comma: ") + c.name, [&] {
            CLocaleAfterwards restore;
            const std::string inC = c.text();
#ifdef _WIN32
            const bool set = setFirstLocale({"German_Germany.1252", "de-DE", "French_France.1252"});
#else
            const bool set = setFirstLocale(
                {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"});
#endif
            if (!set) return skip("this system has no locale with a decimal comma");
            CHECK_EQ(std::string(std::localeconv()->decimal_point), std::string(","));
            CHECK_EQ(c.text(), inC);
        });
    }

    runCase("CSV import raises lower-case names the same in a Turkish locale", [] {
        CLocaleAfterwards restore;
#ifdef _WIN32
        const bool set = setFirstLocale({"Turkish_Turkey.1254", "tr-TR"});
#else
        const bool set = setFirstLocale({"tr_TR.ISO-8859-9", "tr_TR.UTF-8", "tr_TR.utf8", "tr_TR"});
#endif
        if (!set) return skip("this system has no Turkish locale");
        ChannelTable table = freshTable(7);
        const CsvImport in =
            importChannelsCsv("Location,Name,Frequency\r\n5,pippi,145.5\r\n6,Mix-i,145.6\r\n",
                              table, 7, bandOf(7), 100);
        CHECK_EQ(joined(in.problems), std::string());
        CHECK_EQ(readText(table, 5, field::name), std::string("PIPPI"));
        CHECK_EQ(readText(table, 6, field::name), std::string("MIX-I"));
    });
}

// ---- the atomic save

enum class Outcome {
    Saved,
    Refused,  // with the system's reason, after the path
    // "Permission denied": Windows renames nothing onto a read-only file, and the save refuses
    // it on every system (root on POSIX writes any file, and so replaces it)
    PermissionDenied,
};

struct SaveCase {
    const char* name;
    std::string target;  // in a folder holding "file" (old bytes) and "dir/"
    Outcome outcome;
    std::function<void(const fs::path&)> prepare = [](const fs::path&) {};
};

void atomicSaveCases() {
    const std::string oldBytes = "old bytes\r\n\x1A that the save must keep or replace whole\n";
    const std::vector<SaveCase> cases = {
        {"a new file", "new.ZR", Outcome::Saved},
        {"an existing file", "file", Outcome::Saved},
        {"an existing file twice", "file", Outcome::Saved,
         [](const fs::path& folder) {
             CHECK(saveFileAtomically(utf8Of(folder / "file"), "between").ok());
         }},
        {"a read-only file", "file", Outcome::PermissionDenied,
         [](const fs::path& folder) { setWritable(folder / "file", false); }},
        {"a missing folder", "missing/dir/x.ZR", Outcome::Refused},
        {"a folder", "dir", Outcome::Refused},
        {"a file as folder", "file/x.ZR", Outcome::Refused},
    };
    for (const SaveCase& c : cases) {
        runCase(std::string("atomic save onto ") + c.name, [&] {
            const fs::path folder = scratch->freshFolder();
            writeFile(folder / "file", oldBytes);
            fs::create_directory(folder / "dir");
            c.prepare(folder);
            const std::string before = fileBytes(folder / "file");
            const std::string path = utf8Of(folder / fromUtf8(c.target));

            const SaveResult checked = checkSavePath(path);
            const SaveResult saved = saveFileAtomically(path, "new");
            if (c.outcome == Outcome::Saved ||
                (c.outcome == Outcome::PermissionDenied && runsAsRoot()))
                CHECK_EQ(saved.reason, std::string());
            else if (c.outcome == Outcome::PermissionDenied)
                CHECK_EQ(saved.reason, std::string(std::strerror(EACCES)));
            else
                CHECK(!saved.ok() && saved.message().starts_with(path + ": "));
            CHECK_EQ(checked.reason, saved.reason);
            if (saved.ok()) CHECK_EQ(fileBytes(fromUtf8(path)), std::string("new"));
            if (!saved.ok()) CHECK_EQ(fileBytes(folder / "file"), before);
            const std::vector<std::string> left = namesIn(folder);
            CHECK_EQ(joined(left),
                     saved.ok() && c.target == "new.ZR" ? "dir|file|new.ZR|" : "dir|file|");
            CHECK(fs::is_directory(folder / "dir") && fs::is_empty(folder / "dir"));
        });
    }

    // A save killed before its rename left its temporary file; the next save of that file
    // removes its own stale ones, and leaves a young one (maybe another save going on) and
    // another file's alone.
    runCase("atomic save removes the stale temporary files of its target", [&] {
        const fs::path folder = scratch->freshFolder();
        writeFile(folder / "file", oldBytes);
        const auto now = fs::file_time_type::clock::now();
        const struct {
            const char* name;
            std::chrono::minutes age;
        } leftovers[] = {
            {"file.zr640-save.000001.tmp", std::chrono::hours(2)},
            {"file.zr640-save.000002.tmp", std::chrono::minutes(1)},
            {"other.zr640-save.000003.tmp", std::chrono::hours(2)},
        };
        for (const auto& leftover : leftovers) {
            writeFile(folder / leftover.name, "half");
            fs::last_write_time(folder / leftover.name, now - leftover.age);
        }
        CHECK_EQ(saveFileAtomically(utf8Of(folder / "file"), "new").reason, std::string());
        CHECK_EQ(joined(namesIn(folder)),
                 std::string("file|file.zr640-save.000002.tmp|other.zr640-save.000003.tmp|"));
        CHECK_EQ(fileBytes(folder / "file"), std::string("new"));
    });

#ifdef _WIN32
    // A program holding the file open without letting it go (a spreadsheet showing a CSV file)
    // stops the rename: the save says why and leaves both files as they were.
    runCase("atomic save onto a file another program holds open", [&] {
        const fs::path folder = scratch->freshFolder();
        writeFile(folder / "file", oldBytes);
        const HANDLE held = CreateFileW((folder / "file").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        CHECK(held != INVALID_HANDLE_VALUE);
        const SaveResult saved = saveFileAtomically(utf8Of(folder / "file"), "new");
        CloseHandle(held);
        CHECK(!saved.ok());
        std::printf("  the reason given: %s\n", saved.reason.c_str());
        CHECK_EQ(fileBytes(folder / "file"), oldBytes);
        CHECK_EQ(joined(namesIn(folder)), std::string("file|"));
    });
#endif
}

// ---- paths beyond ASCII

void pathCases() {
    const struct {
        const char* folder;
        const char* file;
    } cases[] = {
        {"Kanäle", "日本.ZR"},
        {"Ωμέγα каналы", "Übersicht €.ZR"},
        {"📻 radio", "𝄞 chart.ZR"},  // beyond the first 65536 code points: two UTF-16 units
    };
    for (const auto& c : cases) {
        runCase(std::string("UTF-8 path: ") + c.folder + "/" + c.file, [&] {
            const fs::path base = scratch->freshFolder();
            const fs::path folder = base / fromUtf8(c.folder);
            fs::create_directory(folder);
            const std::string path = utf8Of(folder / fromUtf8(c.file));
            const ChannelTable table = fullSampleTable();

            CHECK_EQ(checkSavePath(path).reason, std::string());
            CHECK_EQ(writeTableFile(path, table).message, std::string());
            CHECK_EQ(writeTableFile(path, table).message, std::string());  // onto itself
            ChannelTable back = freshTable(0);
            CHECK_EQ(readTableFile(path, back).message, std::string());
            CHECK(back == table);
            const std::string csv = path.substr(0, path.size() - 3) + ".csv";
            CHECK_EQ(saveFileAtomically(csv, exportChannelsCsv(table, 200).text).reason,
                     std::string());

            // The names are the ones given, not their bytes read in some code page.
            const std::string stem = std::string(c.file).substr(0, std::strlen(c.file) - 3);
            CHECK_EQ(joined(namesIn(base)), std::string(c.folder) + "|");
            CHECK_EQ(joined(namesIn(folder)), stem + ".ZR|" + stem + ".csv|");

            // A folder that is not there: an error naming the path, nothing made.
            const std::string lost = utf8Of(folder / fromUtf8(c.folder) / fromUtf8(c.file));
            const FileResult notWritten = writeTableFile(lost, table);
            CHECK(notWritten.kind == FileResult::Kind::IoError);
            CHECK(notWritten.message.starts_with(lost + ": "));
            CHECK(notWritten.message.size() > lost.size() + 2);
            const FileResult notRead = readTableFile(lost, back);
            CHECK(notRead.kind == FileResult::Kind::IoError);
            CHECK(!notRead.message.empty());
            CHECK(back == table);
            CHECK_EQ(joined(namesIn(folder)), stem + ".ZR|" + stem + ".csv|");
        });
    }
}

}  // namespace

int main() {
    Scratch folders;
    scratch = &folders;
    dataFileCases();
    dataFileReadErrorCases();
    codecCases();
    csvCases();
    localeCases();
    atomicSaveCases();
    pathCases();
    const auto& tally = zr::portable::tally;
    std::printf("%d passed, %d failed, %d skipped\n", tally.passed, tally.failed, tally.skipped);
    return tally.failed;
}
