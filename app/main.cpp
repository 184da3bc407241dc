#include "WindowSizing.h"
#include "uTarvik.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tarvik"));
    // Ties the window to the installed desktop entry, and shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVIK_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarvik/pictures/programlogo.svg")));
    QApplication::setCursorFlashTime(1000); // the caret blinks every 500 ms

    TfrmTarvik frmTarvik;
    // Portrait and centred; fixed in size on a desktop, filling the screen
    // where a phone shell says so. Qt 6 leaves the orientation lock to the
    // platform's packaging; on the desktop the window simply keeps its shape.
    applyWindowSizing(&frmTarvik, TfrmTarvik::kDesignSize, windowSizingHere());
    frmTarvik.show();
    return QApplication::exec();
}
