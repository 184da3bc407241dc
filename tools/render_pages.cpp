// Renders each page of the window to a PNG, for the README and for looking at
// the layout, at the design size or stretched to another window size:
// render_pages <folder> [locale, e.g. en_US or pl_PL] [WIDTHxHEIGHT]
#include "LocaleIdentifier.h"
#include "uTarvik.h"
#include "widgets/TFloatAnimation.h"
#include "widgets/TImage3D.h"
#include "widgets/TTabControl.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStyleHints>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // A caret that does not blink: every picture shows it, however long the
    // page took to come up.
    QApplication::styleHints()->setCursorFlashTime(0);
    if (argc < 2) {
        QTextStream(stderr) << "usage: render_pages <folder> [locale] [WIDTHxHEIGHT]\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString locale = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en_US");
    QDir().mkpath(folder);
    setLocaleIdentifierSource([locale] { return std::optional<QString>(locale); });
    QLocale::setDefault(QLocale(locale));

    TfrmTarvik window;
    if (argc > 3) {
        const QStringList size = QString::fromLocal8Bit(argv[3]).split(u'x');
        if (size.size() != 2 || size[0].toInt() <= 0 || size[1].toInt() <= 0) {
            QTextStream(stderr) << "render_pages: a size is WIDTHxHEIGHT, such as 360x720\n";
            return 2;
        }
        window.resize(size[0].toInt(), size[1].toInt());
    }
    window.show();
    const QString suffix = locale.left(2);
    auto save = [&](const char* page) {
        QApplication::processEvents();
        const QString file = QStringLiteral("%1/%2-%3.png").arg(folder, QString::fromLatin1(page), suffix);
        if (!window.grab().save(file))
            QTextStream(stderr) << "cannot write " << file << "\n";
    };
    save("start");
    window.FloatAnimation1->setEnabled(false);
    window.Image3D1->setRotationAngleY(55); // a moment of the turn
    save("start-turning");
    window.actDosageSO2Execute();
    save("so2");
    window.TabControl3->setActiveTab(window.TabItem32);
    save("mustweight");
    window.actAboutExecute();
    save("about");
    return 0;
}
