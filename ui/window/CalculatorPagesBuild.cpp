#include "uTarvik.h"

#include "Colors.h"
#include "ControlStyle.h"
#include "ScaledLayout.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"

#include <QLabel>
#include <QTabBar>

using namespace ControlStyle;

void TfrmTarvik::buildCalculatorPages() {
    // The calculator pages and the about page share TabControl1, whose page
    // is chosen by code only.
    TabControl1 = new TTabControl(ScaledLayout1);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setTabStripVisible(false);
    placeAt(TabControl1, {0, 0, 375, 608});

    TabItem1 = new TTabItem;
    TabItem1->setObjectName(QStringLiteral("TabItem1"));
    setDesignSize(TabItem1, {375, 608});
    translate(TabItem1, QStringLiteral("TabItem1"),
              [item = TabItem1](const QString& text) { item->setText(text); });
    TabControl1->addTabItem(TabItem1);

    Rectangle18 = newRectangle(TabItem1, "Rectangle18", Colors::ForestGreen, true);
    placeAt(Rectangle18, {0, 0, 375, 608});
    Rectangle25 = newRectangle(Rectangle18, "Rectangle25", Colors::SeaGreen, true);
    placeAt(Rectangle25, {0, 0, 375, 50});
    btnBack = newSpeedButton(Rectangle25, "btnBack", QStringLiteral("backtoolbutton"), actStart, "Back");
    btnBack->setIconTintColor(Colors::White);
    btnBack->setPressTraits(TPressTraits::LeavesThePage);
    placeAt(btnBack, {5, 0, 48, 50});
    lblTitle2 =
        newLabel(Rectangle25, "lblTitle2", QStringLiteral("Tarvik - winemakers calculation tool"), 16);
    setToolLabelStyle(lblTitle2);
    placeAt(lblTitle2, {53, 0, 322, 50});

    TabControl3 = new TTabControl(Rectangle18);
    TabControl3->setObjectName(QStringLiteral("TabControl3"));
    placeAt(TabControl3, {0, 50, 375, 558});
    TabControl3->tabBar()->setFont(ControlStyle::font(14));
    styleTabStrip(ScaledLayout1->factors());
    connect(ScaledLayout1, &TScaledLayout::rescaled, this, &TfrmTarvik::styleTabStrip);

    TabItem31 = new TTabItem;
    TabItem31->setObjectName(QStringLiteral("TabItem31"));
    setDesignSize(TabItem31, {375, 509});
    translate(TabItem31, QStringLiteral("Dosage of SO2"),
              [item = TabItem31](const QString& text) { item->setText(text); });
    TabControl3->addTabItem(TabItem31);
    TabItem32 = new TTabItem;
    TabItem32->setObjectName(QStringLiteral("TabItem32"));
    setDesignSize(TabItem32, {375, 509});
    translate(TabItem32, QStringLiteral("Sugar and alcohol"),
              [item = TabItem32](const QString& text) { item->setText(text); });
    TabControl3->addTabItem(TabItem32);
    TabControl3->setActiveTab(TabItem32); // built on the second tab; FormCreate opens the SO2 tab
}

// The strip's tabs are 49 high and half the width each, stretched with the
// window: the 3 px underline of the chosen tab is part of the height, in the
// tab's own colour on the other tab. The sheet is the strip's alone (on the
// tab control it would restyle both pages' every control at each new size)
// and set only when it changes.
void TfrmTarvik::styleTabStrip(QSizeF factors) {
    const int height = qRound(49 * factors.height());
    const int underline = qMax(1, qRound(3 * factors.height()));
    const int width = qRound(187 * factors.width());
    const QString sheet =
        QStringLiteral("QTabBar::tab { height: %5px; width: %6px; color: %1; background: %2; border: none;"
                       " border-bottom: %7px solid %2; }"
                       "QTabBar::tab:selected { background: %3; border-bottom: %7px solid %4; }")
            .arg(Colors::WhiteSmoke.name(), Colors::SeaGreen.name(), Colors::ForestGreen.name(),
                 Colors::YellowGreen.name())
            .arg(height - underline)
            .arg(width)
            .arg(underline);
    if (TabControl3->tabBar()->styleSheet() != sheet)
        TabControl3->tabBar()->setStyleSheet(sheet);
}
