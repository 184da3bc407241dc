// Renders each page of the window to a PNG, for the README and for looking at
// the layout: render_pages <folder> [locale, e.g. en_US or pl_PL]
#include "LocaleIdentifier.h"
#include "uTarvik.h"
#include "widgets/TFloatAnimation.h"
#include "widgets/TImage3D.h"
#include "widgets/TTabControl.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: render_pages <folder> [locale]\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString locale = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en_US");
    QDir().mkpath(folder);
    setLocaleIdentifierSource([locale] { return std::optional<QString>(locale); });
    QLocale::setDefault(QLocale(locale));

    TfrmTarvik window;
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
