#include "ui/main/memory_map_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/number_text.h"
#include "text/table_text.h"
#include "ui/common/screen_fit.h"
#include "ui/main/grid_control.h"

namespace zr {
namespace {

constexpr int visibleRows = 17;
// Enter walks right up to this column, then to column 1 of the next row up to this row.
constexpr int lastColumnOfEnterWalk = 16;
constexpr int lastRowOfEnterWalk = 128;

// The character a key types into a cell, or none: digits of both keyboards and A..F.
QChar hexKeyCharacter(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return {};
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return QChar('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_F) return QChar('A' + (key - Qt::Key_A));
    return {};
}

bool isEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The numeric keypad's separator key.
bool isSeparatorKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Comma && (event->modifiers() & Qt::KeypadModifier);
}

// Keys that move the caret or take characters away; they type nothing the cell could not hold.
bool isEditingKey(int key) {
    switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return false;
    }
}

QString normalised(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("FF");
    if (text.size() == 1) return '0' + text;
    return text;
}

}  // namespace

frmMemoryMap::frmMemoryMap(ChannelTable& table, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      table_(table),
      msgMemory_(new GridControl),
      txtMemory_(new QLineEdit(msgMemory_->viewport())),
      lblAddr_(new QLabel("0000")) {
    setWindowTitle(tr("Memory Map"));
    msgMemory_->setObjectName("msgMemory");
    msgMemory_->setAccessibleName(windowTitle());
    txtMemory_->setObjectName("txtMemory");
    lblAddr_->setObjectName("lblAddr");
    auto* okButton = new QPushButton(tr("&OK"));
    okButton->setObjectName("cmdOK");
    auto* cancelButton = new QPushButton(tr("&Cancel"));
    cancelButton->setObjectName("cmdCancel");
    for (QPushButton* button : {okButton, cancelButton}) button->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, &frmMemoryMap::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Only hexadecimal digits reach the box: no paste, no drop, no context menu.
    txtMemory_->hide();
    txtMemory_->setAlignment(Qt::AlignCenter);
    txtMemory_->setFrame(false);
    txtMemory_->setContextMenuPolicy(Qt::NoContextMenu);
    txtMemory_->setAcceptDrops(false);
    txtMemory_->installEventFilter(this);
    msgMemory_->installEventFilter(this);
    msgMemory_->setSelectionMode(QAbstractItemView::SingleSelection);

    layOutGrid();
    connect(msgMemory_, &GridControl::enterCell, this, &frmMemoryMap::enterCell);
    connect(msgMemory_, &GridControl::mouseUp, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton && msgMemory_->row() >= 1)
            beginCellEdit(msgMemory_->row(), msgMemory_->col());
    });
    for (QScrollBar* bar : {msgMemory_->horizontalScrollBar(), msgMemory_->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { endCellEdit(false); });
    {
        // The label keeps "0000" until the user enters a cell.
        const QSignalBlocker quiet(msgMemory_);
        msgMemory_->setCurrent(1, 1);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblAddr_);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msgMemory_);
    layout->addLayout(buttons);
    // The form's size where the screen has room; on a smaller screen the grid shows fewer
    // cells and scrolls, as it does for the fields and slots beyond them anyway.
    const QSize formSize = sizeHint();
    msgMemory_->setMinimumSize(msgMemory_->width() / 4, msgMemory_->height() / 4);
    msgMemory_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    fitOnScreen(this, formSize);
}

void frmMemoryMap::layOutGrid() {
    GridControl& grid = *msgMemory_;
    grid.setCols(FIELD_COUNT + 1);
    grid.setRows(SLOT_COUNT + 1);
    // Twenty field columns show at a time, each wide enough for two digits, and the slot
    // headers take 2/53 of the width; the rest of the fields scroll in from the side.
    const QFontMetrics metrics = grid.fontMetrics();
    const int width = std::max(20 * (metrics.horizontalAdvance("WW") + 10),
                               53 * (metrics.horizontalAdvance("219") + 10) / 2);
    grid.verticalHeader()->setFixedWidth(width * 2 / 53);
    for (int c = 1; c < grid.cols(); ++c) grid.setColumnWidth(c - 1, width / 20);
    const int rowHeight = metrics.height() + 4;
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    grid.horizontalHeader()->setFixedHeight(rowHeight);
    grid.horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid.setScrollTracking(true);
    grid.setFixedSize(
        width - 2, visibleRows * rowHeight + 7 + grid.horizontalScrollBar()->sizeHint().height());

    for (int c = 1; c < grid.cols(); ++c) grid.setColumnAlignment(c, Qt::AlignCenter);
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        grid.setText(slot + 1, 0, fromTableBytes(integerText(slot)));
    for (int f = 0; f < FIELD_COUNT; ++f) grid.setText(0, f + 1, fromTableBytes(integerText(f)));
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        for (int f = 0; f < FIELD_COUNT; ++f)
            grid.setText(slot + 1, f + 1, fromTableBytes(hexByteText(table_.at(slot, f))));
}

void frmMemoryMap::enterCell() {
    const QString rowHeader = msgMemory_->text(msgMemory_->row(), 0);
    const QString colHeader = msgMemory_->text(0, msgMemory_->col());
    lblAddr_->setText(rowHeader.left(3) + colHeader.right(1));
}

void frmMemoryMap::beginCellEdit(int row, int col) {
    endCellEdit(true);
    msgMemory_->setCurrent(row, col);
    const QModelIndex index = msgMemory_->model()->index(row - 1, col - 1);
    txtMemory_->setGeometry(msgMemory_->visualRect(index));
    savedCellText_ = msgMemory_->text(row, col);
    txtMemory_->setText(savedCellText_);
    editRow_ = row;
    editCol_ = col;
    editing_ = true;
    txtMemory_->show();
    txtMemory_->selectAll();
    txtMemory_->setFocus();
}

void frmMemoryMap::endCellEdit(bool keepTyped) {
    if (!editing_) return;
    editing_ = false;  // hiding the box moves the focus away, which ends nothing twice
    msgMemory_->setText(editRow_, editCol_,
                        keepTyped ? normalised(txtMemory_->text()) : savedCellText_);
    txtMemory_->hide();
    msgMemory_->setFocus();
}

void frmMemoryMap::moveAfterEnter() {
    const int row = msgMemory_->row();
    const int col = msgMemory_->col();
    if (col < lastColumnOfEnterWalk)
        msgMemory_->setCurrent(row, col + 1);
    else if (row < lastRowOfEnterWalk)
        msgMemory_->setCurrent(row + 1, 1);
}

bool frmMemoryMap::gridKey(const QKeyEvent* event) {
    const int row = msgMemory_->row();
    const int col = msgMemory_->col();
    if (row < 1 || col < 1) return false;
    if (isEnterKey(event) || isSeparatorKey(event)) {
        beginCellEdit(row, col);
        return true;
    }
    const QChar typed = hexKeyCharacter(event);
    if (typed.isNull()) return false;
    beginCellEdit(row, col);
    txtMemory_->setText(typed);
    txtMemory_->end(false);
    return true;
}

bool frmMemoryMap::boxKey(const QKeyEvent* event) {
    if (isEnterKey(event)) {
        endCellEdit(true);
        moveAfterEnter();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        endCellEdit(false);
        return true;
    }
    if (isEditingKey(event->key())) return false;
    const QString text = event->text().toUpper();
    const bool hexDigit =
        text.size() == 1 &&
        ((text[0] >= '0' && text[0] <= '9') || (text[0] >= 'A' && text[0] <= 'F')) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (hexDigit && (txtMemory_->text().size() < 2 || txtMemory_->hasSelectedText()))
        txtMemory_->insert(text);
    return true;  // everything else is dropped
}

bool frmMemoryMap::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == msgMemory_) return gridKey(key);
        if (watched == txtMemory_) return boxKey(key);
    } else if (event->type() == QEvent::FocusOut && watched == txtMemory_) {
        // Switching to another window or opening a menu is no leaving of the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            endCellEdit(true);
    }
    return QDialog::eventFilter(watched, event);
}

void frmMemoryMap::ok() {
    endCellEdit(true);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        for (int f = 0; f < FIELD_COUNT; ++f) {
            // Every cell holds two digits: the grid was written so and the box lets no others in.
            if (const auto byte = readHexByte(msgMemory_->text(slot + 1, f + 1).toStdString()))
                table_.at(slot, f) = *byte;
        }
    }
    accept();
}

}  // namespace zr
