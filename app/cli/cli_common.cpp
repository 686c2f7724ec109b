#include "app/cli/cli_common.h"

#include <QFileInfo>

#include <cstdio>

#include "files/data_file.h"
#include "ui/common/table_text.h"

namespace zr::cli {

void printOut(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void printError(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QByteArray bytes = shown.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

std::string latin1ToUtf8(const std::string& text) {
    return fromTableBytes(text).toUtf8().toStdString();
}

void adoptTableValues(const ChannelTable& table, MainValues& values) {
    values.modelCode = table.at(systemSlot, field::modelCode);
    values.channelCount = table.at(systemSlot, field::channelCount) == 200 ? 200 : 100;
    values.displayProtectFlag = table.at(systemSlot, field::displayProtect);
    applyModelBand(values.modelCode, values.band);
}

bool loadDataFile(const QString& path, LoadedFile& file) {
    const FileResult result = readTableFile(path.toStdString(), file.table);
    if (!result.ok()) {
        printError(QString::fromStdString(result.message));
        return false;
    }
    adoptTableValues(file.table, file.values);
    file.values.currentFileName = QFileInfo(path).absoluteFilePath().toStdString();
    return true;
}

bool saveDataFile(const QString& path, const ChannelTable& table) {
    const FileResult result = writeTableFile(path.toStdString(), table);
    if (!result.ok()) printError(QString::fromStdString(result.message));
    return result.ok();
}

int parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments,
                       const QString& verb, const QString& description, int positionalCount) {
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    if (!parser.parse(QStringList{QStringLiteral("zr640-cli ") + verb} + arguments)) {
        printError(parser.errorText());
        return exitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        printOut(parser.helpText().toStdString());
        return exitOk;
    }
    if (parser.positionalArguments().size() != positionalCount) {
        printError(QStringLiteral("zr640-cli %1: wrong number of arguments; see --help").arg(verb));
        return exitUsage;
    }
    return -1;
}

}  // namespace zr::cli
