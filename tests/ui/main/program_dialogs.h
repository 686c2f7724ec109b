// The main window and the program's dialogs as the window tests build them: a QM-640A-1 table
// with its defaults, and each dialog by a short name.
#pragma once

#include <QDialog>
#include <QTemporaryDir>

#include <memory>

#include "core/channel_defaults.h"
#include "ui/common/difference_dialog.h"
#include "ui/common/scripted_prompts.h"
#include "ui/editors/frm_call_edit.h"
#include "ui/editors/frm_dtmf_edit.h"
#include "ui/editors/frm_mem_edit.h"
#include "ui/editors/frm_vfo_edit.h"
#include "ui/main/about_dialog.h"
#include "ui/main/change_channels_dialog.h"
#include "ui/main/channel_count_dialog.h"
#include "ui/main/diagnostics_dialog.h"
#include "ui/main/find_radio_dialog.h"
#include "ui/main/fleet_write_dialog.h"
#include "ui/main/import_channels_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main/memory_map_dialog.h"
#include "ui/main/model_dialog.h"
#include "ui/main/sort_dialog.h"
#include "ui/main/splash_window.h"
#include "ui/transfer/clone_dialog.h"
#include "ui/transfer/display_protect_dialog.h"

namespace zr::test {

// Holds the table, values and prompts that the dialogs share; setUp must run first, because make
// parents each dialog on window, which is null until then.
struct ProgramDialogs {
    // Declared first, so it is destroyed last, after the window that uses the settings file inside
    // it.
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ChannelTable table;
    MainValues values;
    std::unique_ptr<frmMain> window;

    void setUp() {
        values.modelCode = 7;
        // The band has to be derived from the model code before the defaults are written, since
        // resetToModelDefaults reads it.
        applyModelBand(values.modelCode, values.band);
        resetToModelDefaults(table, values.modelCode, values.band);
        // The window reads and writes its remembered values in an ini file inside the temporary
        // directory.
        window = std::make_unique<frmMain>(
            prompts, RememberedValuesStore::iniFile(dir.filePath("settings.ini")), RadioLink{},
            false);
    }

    // The transfer dialogs start talking to the radio when shown.
    static bool startsTransfer(const QString& name) {
        // The names must match make's strings exactly.
        return name == "clone" || name == "display protect";
    }

    // Null for a name not known here.
    std::unique_ptr<QDialog> make(const QString& name) {
        QWidget* parent = window.get();
        if (name == "memory editor")
            return std::make_unique<frmMemEdit>(table, values, prompts, 1, parent);
        if (name == "VFO editor")
            return std::make_unique<frmVFOEdit>(table, values, prompts, parent);
        if (name == "CALL editor")
            return std::make_unique<frmCALLEdit>(table, values, prompts, parent);
        if (name == "DTMF editor") return std::make_unique<frmDTMFEdit>(table, prompts, 1, parent);
        if (name == "About") return std::make_unique<frmAbout>(parent);
        if (name == "Change")
            return std::make_unique<ChangeChannelsDialog>(values.modelCode, 200, parent);
        if (name == "channel count") return std::make_unique<frmCHSelect>(100, prompts, parent);
        if (name == "Find Radio")
            return std::make_unique<FindRadioDialog>(QList<PresentPort>{}, parent);
        // Builds ten ports, COM1..COM10 on /dev/ttyUSB0..9, where only the first three set the
        // fourth field; for n = 4 the fields are "COM4", "/dev/ttyUSB3", "COM4 /dev/ttyUSB3",
        // false and "COM4 /dev/ttyUSB3", and only that port gets a fifth value.
        if (name == "write several") {
            FleetDialogSetup setup;
            for (int n = 1; n <= 10; ++n) {
                const QString device = QStringLiteral("/dev/ttyUSB%1").arg(n - 1);
                setup.ports.append({QStringLiteral("COM%1").arg(n), device,
                                    QStringLiteral("COM%1 %2").arg(n).arg(device), n <= 3,
                                    n == 4 ? QStringLiteral("COM4 /dev/ttyUSB3") : QString()});
            }
            return std::make_unique<FleetWriteDialog>(table, values, setup, prompts, parent);
        }
        // Two source channels, 3 and 150, both within the limit of 200 passed before them.
        if (name == "import channels")
            return std::make_unique<ImportChannelsDialog>(
                QStringLiteral("Import Channels from File"), 200,
                QList<ImportChannelsDialog::SourceChannel>{{3, "03  146.030  RPT"},
                                                           {150, "150  146.150"}},
                parent);
        if (name == "memory map") return std::make_unique<frmMemoryMap>(table, parent);
        if (name == "model") return std::make_unique<frmModel>(values.modelCode, prompts, parent);
        if (name == "sort") return std::make_unique<frmCHSort>(parent);
        // The splash window is made without a parent, unlike every other dialog here.
        if (name == "splash") return std::make_unique<frmStart>();
        if (name == "clone")
            return std::make_unique<frmClone>(TransferMode::ReadAll, table, values, prompts,
                                              parent);
        if (name == "display protect") return std::make_unique<frmCP>(values, prompts, parent);
        // Three hundred identical difference lines; the diagnostics text below repeats one block
        // forty times.
        if (name == "differences")
            return std::make_unique<DifferenceDialog>(
                parent, QStringLiteral("Differences"),
                std::vector<std::string>(300, "Channel 01: Rx frequency 145.000 / 145.025"));
        if (name == "diagnostics")
            return std::make_unique<DiagnosticsDialog>(
                QStringLiteral("== Program ==\nName: zr640\n").repeated(40), prompts, parent);
        // Unknown names fall through every comparison to a null result.
        return nullptr;
    }
};

}  // namespace zr::test
