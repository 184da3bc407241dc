// Builds the window from outside the project and finds a control by its
// name, through its text property: exit 0 when it shows the entry's default.
#include "uTarvik.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TfrmTarvik window;
    const QObject* field = window.findChild<QObject*>(QStringLiteral("Edit1"));
    const QString text = field ? field->property("text").toString() : QString();
    std::printf("Edit1 text: \"%s\"\n", qPrintable(text));
    return text == QStringLiteral("30") ? 0 : 1;
}
