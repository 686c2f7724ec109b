/*
 * Checks the text report built from a channel table and its main values, line by line. Each test
 * builds an Image, whose constructor loads a model's defaults, then changes single bytes through
 * addChannel, writeText or Pokes. It reads either the whole report through reportLines or one
 * section of it, the lines between a heading and the next empty line. Memory channel lines are
 * checked twice: once through memoryChannelReportLine alone and once inside the full report, so
 * both paths must give the same text. Menu tests compare the menu section before and after a poke,
 * so only the poked setting may change.
 */
#include <QTest>

#include <string>
#include <vector>

#include "core/channel_defaults.h"
#include "core/channel_table.h"
#include "core/main_values.h"
#include "core/report_lines.h"

using namespace zr;

namespace {

// One byte to set before the report is built.
struct Poke {
    // Row of the table; field is the byte index within that row, taken from the field constants;
    // value is cut to a byte by apply, so only 0 to 255 keep their meaning.
    int slot;
    int field;
    int value;
};
using Pokes = QList<Poke>;

// Pairs a table with the main values the report also reads, so both inputs of reportLines are set
// up together.
struct Image {
    ChannelTable table;
    MainValues values;

    // The band is filled before resetToModelDefaults, which is handed values.band, so the reset
    // sees the model's band. With the defaults (model 7, 100 channels) the report is the one
    // emptyTable lists.
    explicit Image(int modelCode = 7, int channelCount = 100) {
        values.modelCode = modelCode;
        values.channelCount = channelCount;
        applyModelBand(modelCode, values.band);
        resetToModelDefaults(table, modelCode, values.band);
    }
    // 145.5 MHz, 12.5 kHz step, 0.6 MHz offset ready but simplex, tone indexes 88.5 Hz.
    void addChannel(int slot, std::uint64_t hz = 145'500'000) {
        // Zeroing the slot first makes every byte not written below a zero rather than the empty
        // marker. Switches such as shift, reverse and tone then read as off, as the simplex row
        // shows.
        table.fillSlot(slot, 0);
        writeDigits(table, slot, field::rxFrequency, hz);
        table.at(slot, field::stepCode) = 3;
        writeDigits(table, slot, field::toneIndex, 8);
        writeDigits(table, slot, field::ctcssIndex, 8);
        writeDigits(table, slot, field::offset, 600'000);
        table.at(slot, field::txStepCode) = 3;
        // An empty name leaves no Name: part in the line.
        writeText(table, slot, field::name, "");
    }
    void apply(const Pokes& pokes) {
        // Pokes run in list order, so a later poke to the same byte wins.
        for (const Poke& p : pokes) table.at(p.slot, p.field) = std::uint8_t(p.value);
    }
    QStringList lines() const {
        QStringList out;
        // Each line is decoded as UTF-8, so non-ASCII text in a caption or comment must come out
        // of the report UTF-8 encoded to compare equal.
        for (const std::string& line : reportLines(table, values))
            out << QString::fromUtf8(line.data(), qsizetype(line.size()));
        return out;
    }
    // The lines between a section heading and the next empty line.
    QStringList section(const QString& heading) const {
        const QStringList all = lines();
        QStringList out;
        // indexOf gives -1 for a missing heading, so i starts at 0 and the i > 0 test yields an
        // empty list. Otherwise collection stops at the first empty line or at the end of the
        // report.
        for (qsizetype i = all.indexOf(heading) + 1; i > 0 && i < all.size() && !all[i].isEmpty();
             ++i)
            out << all[i];
        return out;
    }
};

// Renders one slot from the table alone, so a line can be checked apart from which slots the full
// report decides to show.
QString memoryLine(const ChannelTable& table, int slot) {
    return QString::fromStdString(memoryChannelReportLine(table, slot));
}

}  // namespace

// Registers Pokes so QTest data columns can hold the lists.
Q_DECLARE_METATYPE(Pokes)

class TstReportLines : public QObject {
    Q_OBJECT
private slots:
    void emptyTable();
    void caption_data();
    void caption();
    void channelLine_data();
    void channelLine();
    void stepTextsForEveryModel();
    void shownChannels_data();
    void shownChannels();
    void comment_data();
    void comment();
    void vfoAndCall_data();
    void vfoAndCall();
    void dtmfMemories();
    void menuLine_data();
    void menuLine();
};

// Model 7 with 100 channels straight after the defaults. The memory and DTMF sections appear with
// no lines, no Comment section appears, and the menu ends with the channel quantity.
void TstReportLines::emptyTable() {
    const QStringList expected = {
        "ZR-640 [QM-640A -1]  [Untitled]",
        "",
        "[Memory Channel]",
        "",
        "[VFO]",
        "144.000MHz 5KHz FM  TX Power:High ",
        "Program VFO : 136MHz - 173MHz",
        "",
        "[CALL Channel]",
        "144.000MHz 5KHz FM  ",
        "",
        "[DTMF Memory]",
        "",
        "[Menu]",
        "Auto Power Off : OFF",
        "Priority Scan : OFF",
        "Scan Resume Method : Time-Operated Mode",
        "Tune Enable : OFF",
        "Key Beep : ON",
        "Busy Channel Lockout : OFF",
        "S-Meter Squelch : OFF",
        "Squelch Hang Time : OFF",
        "Time-out Timer : 10min",
        "Automatic Repeater Offset : OFF",
        "1750Hz Tone Hold : OFF",
        "CALL Key : CALL",
        "DTMF Lock : OFF",
        "DTMF Hold : OFF",
        "DTMF Monitor : OFF",
        "DTMF Pause : 500ms",
        "DTMF Speed : Fast",
        "PF1 : MHz",
        "PF2 : MR",
        "PF3 : VFO",
        "PF4 : CALL",
        "Brightness : 31",
        "Auto Brightness : OFF",
        "Power-On Message : ",
        "Key Lock : OFF",
        "Memory Name : ON",
        "MIC Key Lock : OFF",
        "Data Speed : 1200bps",
        "Channel Quantity : 100ch",
    };
    QCOMPARE(Image().lines(), expected);
}

// The caption is the product line, then the model's name in brackets, two spaces, and the file
// name in brackets exactly as stored. Code 4 still gets a name, while code 17 yields empty
// brackets.
void TstReportLines::caption_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("saved file") << 14 << "C:\\radio\\club.ZR"
                                << "ZR-640 [QM-740]  [C:\\radio\\club.ZR]";
    // toStdString turns the non-ASCII path into UTF-8 and lines() decodes it again, so the caption
    // must pass those bytes through unchanged.
    QTest::newRow("path beyond ASCII")
        << 7 << QString::fromUtf8("/home/j\u00fcrgen/\u0420\u0430\u0434\u0438\u043e.ZR")
        << QString::fromUtf8(
               "ZR-640 [QM-640A -1]  [/home/j\u00fcrgen/\u0420\u0430\u0434\u0438\u043e.ZR]");
    QTest::newRow("hidden model") << 4 << "Untitled"
                                  << "ZR-640 [QH-Z4E]  [Untitled]";
    QTest::newRow("radio code without a row") << 17 << "Untitled"
                                              << "ZR-640 []  [Untitled]";
}

void TstReportLines::caption() {
    QFETCH(int, model);
    QFETCH(QString, file);
    QFETCH(QString, title);
    // Only modelCode is overwritten after construction, so table and band keep model 7's defaults;
    // the expected captions show the name follows modelCode.
    Image image;
    image.values.modelCode = model;
    image.values.currentFileName = file.toStdString();
    QCOMPARE(image.lines().first(), title);
}

// A line starts with the three-digit slot, or a space and a two-letter label for special rows.
// Then come frequency, step, FM or FMN, the shift sign with R for reverse and the offset, then
// tone, name and a trailing * for lockout.
void TstReportLines::channelLine_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<Pokes>("pokes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    using namespace field;
    QTest::newRow("simplex") << 7 << Pokes{} << ""
                             << "007145.500MHz 12.5KHz FM  ";
    // Shift 1 gives +, and the 600000 Hz offset from addChannel prints as 0.60 MHz. Tone index 8
    // prints as T:88.5Hz, and lockout appends *.
    QTest::newRow("repeater example")
        << 7 << Pokes{{7, shift, 1}, {7, toneOn, 1}, {7, lockout, 1}} << "RPT1"
        << "007145.500MHz 12.5KHz FM + Offset:0.60 MHzT:88.5Hz Name:RPT1 *";
    // Shift 2 gives -, reverse appends R, and the two ctcssIndex bytes poked here select the last
    // CTCSS tone, shown as 254.1Hz.
    QTest::newRow("minus, reverse, narrow, last CTCSS tone")
        << 0 << Pokes{{0, shift, 2},   {0, reverse, 1},          {0, narrowFm, 1},
                      {0, ctcssOn, 1}, {0, ctcssIndex.first, 4}, {0, ctcssIndex.first + 1, 1}}
        << ""
        << "000145.500MHz 12.5KHz FMN -R Offset:0.60 MHzCT:254.1Hz ";
    // narrowFm acts as a flag: 7 prints FMN just as 1 does.
    QTest::newRow("any non-zero narrow value") << 1 << Pokes{{1, narrowFm, 7}} << ""
                                               << "001145.500MHz 12.5KHz FMN  ";
    // Slot 99 is the last ordinary row shown with 100 channels. dcsOn with the poked index prints
    // the last DCS code, 754, and beatShift adds BS.
    QTest::newRow("last DCS code, beat shift") << 99
                                               << Pokes{{99, dcsOn, 1},
                                                        {99, dcsIndex.first, 1},
                                                        {99, dcsIndex.first + 2, 3},
                                                        {99, beatShift, 1}}
                                               << ""
                                               << "099145.500MHz 12.5KHz FM  DCS:754 BS ";
    // A 255 byte inside the offset digits makes the offset print as 0.00; the expected line then
    // ends right after MHz, with no trailing space.
    QTest::newRow("unset offset prints zero")
        << 12 << Pokes{{12, shift, 1}, {12, offset.first + 3, 255}} << ""
        << "012145.500MHz 12.5KHz FM + Offset:0.00 MHz";
    // Together with the row name, the expected 0.61 shows that a value halfway between two
    // hundredths rounds up.
    QTest::newRow("offset half rounds up")
        << 12 << Pokes{{12, shift, 2}, {12, offset.first + 4, 5}} << ""
        << "012145.500MHz 12.5KHz FM - Offset:0.61 MHz";
    // Bytes of a damaged file join to a number far past any offset: shown, clamped, defined.
    QTest::newRow("damaged offset bytes")
        << 12
        << Pokes{{12, shift, 1},
                 {12, offset.first, 254},
                 {12, offset.first + 1, 254},
                 {12, offset.first + 2, 254},
                 {12, offset.first + 3, 254},
                 {12, offset.first + 4, 254},
                 {12, offset.first + 5, 254},
                 {12, offset.first + 6, 254},
                 {12, offset.first + 7, 254}}
        << ""
        << "012145.500MHz 12.5KHz FM + Offset:9000000000000.00 MHz";
    // The second byte of RXPT is replaced by 255 after the name is written, and the report drops
    // it, printing RPT.
    QTest::newRow("name with a gap") << 42 << Pokes{{42, name.first + 1, 255}} << "RXPT"
                                     << "042145.500MHz 12.5KHz FM  Name:RPT ";
    // Control bytes print as \x followed by two upper-case hex digits, while printable ones such
    // as [ stay: ESC becomes \x1B and DEL becomes \x7F.
    QTest::newRow("control bytes in the name, escaped")
        << 7 << Pokes{} << "\x1B[2J\x7F"
        << "007145.500MHz 12.5KHz FM  Name:\\x1B[2J\\x7F ";
    // Slot 200 is the first special row and prints as a space and L0 in place of a number; 206
    // prints as PR, and lockout 0 leaves off the *.
    QTest::newRow("special row lower edge") << 200 << Pokes{} << ""
                                            << " L0145.500MHz 12.5KHz FM  ";
    QTest::newRow("priority channel") << 206 << Pokes{{206, lockout, 0}} << "PRIO"
                                      << " PR145.500MHz 12.5KHz FM  Name:PRIO ";
}

void TstReportLines::channelLine() {
    QFETCH(int, slot);
    QFETCH(Pokes, pokes);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The name is written before the pokes so that a poke can overwrite one of its bytes, as the
    // gap row does.
    Image image;
    image.addChannel(slot);
    writeText(image.table, slot, field::name, name.toStdString());
    image.apply(pokes);
    // The same text must come from the single-line function and appear inside the Memory Channel
    // section, so the two renderings agree and the slot is shown.
    QCOMPARE(memoryLine(image.table, slot), expected);
    QVERIFY(image.section("[Memory Channel]").contains(expected));
}

// For every model code from 0 to 17, step code 10 prints 2.5KHz and code 0 prints 5KHz. The
// section holds only slots 3 and 4, in slot order.
void TstReportLines::stepTextsForEveryModel() {
    for (int model = 0; model <= 17; ++model) {
        Image image(model);
        image.addChannel(3);
        image.addChannel(4);
        image.table.at(3, field::stepCode) = 10;
        image.table.at(4, field::stepCode) = 0;
        const QStringList expected = {"003145.500MHz 2.5KHz FM  ", "004145.500MHz 5KHz FM  "};
        QCOMPARE(image.section("[Memory Channel]"), expected);
    }
}

// With 100 channels, slots 100 to 199 stay out of the report even when set. Special slot 205 (U2)
// is shown either way, after the ordinary channels.
void TstReportLines::shownChannels_data() {
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("100 hides 100..199")
        << 100
        << QStringList{"005145.500MHz 12.5KHz FM  ", "099145.500MHz 12.5KHz FM  ",
                       " U2145.500MHz 12.5KHz FM  "};
    QTest::newRow("200 shows all")
        << 200
        << QStringList{"005145.500MHz 12.5KHz FM  ", "099145.500MHz 12.5KHz FM  ",
                       "100145.500MHz 12.5KHz FM  ", "199145.500MHz 12.5KHz FM  ",
                       " U2145.500MHz 12.5KHz FM  "};
}

void TstReportLines::shownChannels() {
    QFETCH(int, channelCount);
    QFETCH(QStringList, expected);
    Image image(7, channelCount);
    // Slots 100 and 199 bracket the range a 100-channel table hides.
    for (int slot : {5, 99, 100, 199, 205}) image.addChannel(slot);
    // Only field 0 decides whether a slot is printed.
    image.addChannel(150);
    // Slot 150 keeps all its other bytes, yet with field 0 set to EMPTY_BYTE it is absent even
    // from the 200-channel list.
    image.table.at(150, 0) = EMPTY_BYTE;
    QCOMPARE(image.section("[Memory Channel]"), expected);
    // The menu's last line follows the count passed to Image.
    QCOMPARE(image.lines().last(), QString("Channel Quantity : %1ch").arg(channelCount));
}

// A non-empty comment, even one of spaces, puts a Comment section between the caption's blank line
// and the memory heading; an empty one adds nothing.
void TstReportLines::comment_data() {
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QStringList>("head");
    QTest::newRow("none") << ""
                          << QStringList{"ZR-640 [QM-640A -1]  [Untitled]", "", "[Memory Channel]",
                                         ""};
    QTest::newRow("spaces only") << "   "
                                 << QStringList{"ZR-640 [QM-640A -1]  [Untitled]", "", "[Comment]",
                                                "   "};
    // The text is stored as Latin-1 bytes, but report lines are decoded as UTF-8. The report must
    // therefore re-encode é and Ä for them to compare equal.
    QTest::newRow("single-byte accents")
        << QString::fromLatin1("Caf\xe9 \xc4rmel")
        << QStringList{"ZR-640 [QM-640A -1]  [Untitled]", "", "[Comment]",
                       QString::fromLatin1("Caf\xe9 \xc4rmel")};
    // CR, ESC and 0x01 become escapes, and a literal backslash becomes \x5C. A real ESC and the
    // typed text \x1B therefore print differently.
    QTest::newRow("control bytes, escaped")
        << QString::fromLatin1("a\rb\x1b\x01\\x1B")
        << QStringList{"ZR-640 [QM-640A -1]  [Untitled]", "", "[Comment]",
                       "a\\x0Db\\x1B\\x01\\x5Cx1B"};
    // All 51 characters come through, with nothing cut off.
    QTest::newRow("51 characters")
        << QString(51, 'c')
        << QStringList{"ZR-640 [QM-640A -1]  [Untitled]", "", "[Comment]", QString(51, 'c')};
}

void TstReportLines::comment() {
    QFETCH(QString, comment);
    QFETCH(QStringList, head);
    Image image;
    // toLatin1 turns each character into one byte before it is written.
    writeText(image.table, commentSlot, field::comment, comment.toLatin1().toStdString());
    const QStringList lines = image.lines();
    QCOMPARE(lines.mid(0, 4), head);
    // For a non-empty comment the section is exactly one line, followed by the blank line and the
    // memory heading.
    if (!comment.isEmpty()) QCOMPARE(lines.mid(4, 2), (QStringList{"", "[Memory Channel]"}));
}

// VFO power lives in the system slot: 2 prints Low, the default prints High, and 1 leaves out the
// TX Power part entirely. Only the VFO section carries the Program VFO range line.
void TstReportLines::vfoAndCall_data() {
    QTest::addColumn<Pokes>("pokes");
    QTest::addColumn<QStringList>("vfo");
    QTest::addColumn<QStringList>("call");

    const QString program = "Program VFO : 136MHz - 173MHz";
    QTest::newRow("low power") << Pokes{{systemSlot, field::vfoTxPower, 2}}
                               << QStringList{"144.000MHz 5KHz FM  TX Power:Low ", program}
                               << QStringList{"144.000MHz 5KHz FM  "};
    QTest::newRow("unknown power, beat shift") << Pokes{{systemSlot, field::vfoTxPower, 1},
                                                        {vfoSlot, field::beatShift, 1},
                                                        {callSlot, field::beatShift, 1}}
                                               << QStringList{"144.000MHz 5KHz FM  BS ", program}
                                               << QStringList{"144.000MHz 5KHz FM  BS "};
    // VFO shift 2 gives -, with the default offset, and the default DCS index prints as 023. CALL
    // shows shift 1 with reverse as +R, plus T:88.5Hz.
    QTest::newRow("shifts and tones")
        << Pokes{{vfoSlot, field::shift, 2},
                 {vfoSlot, field::dcsOn, 1},
                 {callSlot, field::shift, 1},
                 {callSlot, field::reverse, 1},
                 {callSlot, field::toneOn, 1}}
        << QStringList{"144.000MHz 5KHz FM - Offset:0.60 MHzDCS:023 TX Power:High ", program}
        << QStringList{"144.000MHz 5KHz FM +R Offset:0.60 MHzT:88.5Hz "};
}

void TstReportLines::vfoAndCall() {
    QFETCH(Pokes, pokes);
    QFETCH(QStringList, vfo);
    QFETCH(QStringList, call);
    // No addChannel here: VFO and CALL hold only the model defaults plus the pokes.
    Image image;
    image.apply(pokes);
    QCOMPARE(image.section("[VFO]"), vfo);
    QCOMPARE(image.section("[CALL Channel]"), call);
}

// Memories print as a two-digit index, a space and the code. Unset memories are skipped, so only
// 03, 05, 07 and 09 appear, in index order.
void TstReportLines::dtmfMemories() {
    Image image;
    writeText(image.table, firstDtmfSlot + 3, field::dtmfCode, "1234#");
    writeText(image.table, firstDtmfSlot + 9, field::dtmfCode, "ABCD*0123456789 ");
    image.table.at(firstDtmfSlot + 5, 7) = '9';  // a lone character after gaps
    // ESC and BEL in a code are escaped as in names, and the trailing space of memory 9 is kept.
    writeText(image.table, firstDtmfSlot + 7, field::dtmfCode, "\x1B]2;x\x07");
    const QStringList expected = {"03 1234#", "05 9", "07 \\x1B]2;x\\x07", "09 ABCD*0123456789 "};
    QCOMPARE(image.section("[DTMF Memory]"), expected);
}

// Each row pokes menu or system bytes and names the single menu line that must change. A PF key is
// set through its pfKeyHigh and pfKeyLow bytes, and brightness through two system bytes: 0 and 0
// print Off, 0 and 7 print 7.
void TstReportLines::menuLine_data() {
    QTest::addColumn<Pokes>("pokes");
    QTest::addColumn<QString>("expected");

    using namespace field;
    const int m = menuSlot;
    QTest::newRow("auto power off") << Pokes{{m, autoPowerOff, 5}} << "Auto Power Off : 180min";
    // On and off words vary by setting: Priority Scan prints On, while Key Beep and S-Meter
    // Squelch print ON.
    QTest::newRow("priority scan") << Pokes{{m, priorityScan, 1}} << "Priority Scan : On";
    QTest::newRow("scan resume seek")
        << Pokes{{m, scanResume, 2}} << "Scan Resume Method : Seek Mode";
    QTest::newRow("scan resume carrier")
        << Pokes{{m, scanResume, 1}} << "Scan Resume Method : Carrier-Operated Mode";
    QTest::newRow("key beep off") << Pokes{{m, keyBeep, 0}} << "Key Beep : OFF";
    QTest::newRow("s-meter squelch") << Pokes{{m, sMeterSquelch, 1}} << "S-Meter Squelch : ON";
    QTest::newRow("hang time") << Pokes{{m, squelchHangTime, 3}} << "Squelch Hang Time : 500ms";
    // Code 0 prints 3min, while the default shown in emptyTable is 10min.
    QTest::newRow("time-out timer") << Pokes{{m, timeOutTimer, 0}} << "Time-out Timer : 3min";
    QTest::newRow("repeater offset")
        << Pokes{{m, autoRepeaterOffset, 1}} << "Automatic Repeater Offset : On";
    QTest::newRow("call key 1750") << Pokes{{m, callKey, 1}} << "CALL Key : 1750Hz Tone";
    QTest::newRow("dtmf monitor") << Pokes{{m, dtmfMonitor, 1}} << "DTMF Monitor : ON";
    QTest::newRow("dtmf pause") << Pokes{{m, dtmfPause, 6}} << "DTMF Pause : 2000ms";
    QTest::newRow("dtmf slow") << Pokes{{m, dtmfSpeed, 1}} << "DTMF Speed : Slow";
    QTest::newRow("pf3 step") << Pokes{{m, pfKeyHigh(2), 1}, {m, pfKeyLow(2), 2}} << "PF3 : STEP";
    QTest::newRow("pf4 moni") << Pokes{{m, pfKeyLow(3), 0}} << "PF4 : MONI";
    QTest::newRow("brightness off")
        << Pokes{{systemSlot, brightness.first, 0}, {systemSlot, brightness.first + 1, 0}}
        << "Brightness : Off";
    QTest::newRow("brightness 7") << Pokes{{systemSlot, brightness.first, 0},
                                           {systemSlot, brightness.first + 1, 7}}
                                  << "Brightness : 7";
    QTest::newRow("power-on message")
        << Pokes{{m, powerOnMessage.first, 'H'}, {m, powerOnMessage.first + 1, 'I'}}
        << "Power-On Message : HI";
    QTest::newRow("key lock") << Pokes{{systemSlot, keyLock, 1}} << "Key Lock : ON";
    // The flag is inverted: 1 turns Memory Name OFF.
    QTest::newRow("memory name hidden") << Pokes{{m, memoryNameHidden, 1}} << "Memory Name : OFF";
    QTest::newRow("mic key lock") << Pokes{{m, micKeyLock, 1}} << "MIC Key Lock : ON";
    QTest::newRow("data speed 9600") << Pokes{{m, dataSpeed, 1}} << "Data Speed : 9600bps";
}

void TstReportLines::menuLine() {
    QFETCH(Pokes, pokes);
    QFETCH(QString, expected);
    Image image;
    // The section is read before and after the pokes. Equal sizes mean no line was added or
    // removed, which the loop below needs in order to index both lists alike.
    const QStringList before = image.section("[Menu]");
    image.apply(pokes);
    const QStringList after = image.section("[Menu]");
    QCOMPARE(after.size(), before.size());
    // Exactly one line changes, and it is the expected one.
    QStringList changed;
    for (qsizetype i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) changed << after[i];
    QCOMPARE(changed, QStringList{expected});
}

// QTEST_APPLESS_MAIN runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(TstReportLines)
#include "tst_report_lines.moc"
