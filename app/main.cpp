#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "core/band_values.h"
#include "core/reference_tables.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZR-640");
    zr::MainValues values;
    QMainWindow window;
    window.setWindowTitle(QString::fromLatin1("ZR-640 - %1")
                              .arg(QString::fromStdString(zr::modelListName(values.modelCode))));
    window.setCentralWidget(new QLabel(QStringLiteral("ZR-640"), &window));
    window.show();
    return app.exec();
}
