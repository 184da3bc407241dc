/*
 * Builds the about page as a tab of its own, stacked from top to bottom: a header with a back
 * button, a panel on the program and a panel on the shop with mail, call and web buttons.
 * Positions are design coordinates relative to each widget's parent, so moving a panel moves its
 * contents. The buttons get their actions on creation, which is why actStart, actMail, actCall and
 * actWWW must exist before this runs.
 */
#include "uTarvik.h"

#include "Colors.h"
#include "ControlStyle.h"
#include "ScaledLayout.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TSvgImage.h"
#include "widgets/TTabControl.h"

#include <QLabel>

using namespace ControlStyle;

void TfrmTarvik::buildAboutPage() {
    TabItem999 = new TTabItem;
    TabItem999->setObjectName(QStringLiteral("TabItem999"));
    // The three blocks fill this height exactly: 50 for the header, 247 for the program and 311
    // for the shop make 608.
    setDesignSize(TabItem999, {375, 608});
    TabControl1->addTabItem(TabItem999);

    // Header: back button and title.
    TRectangle* header = newRectangle(TabItem999, "Rectangle26", Colors::SeaGreen, false);
    placeAt(header, {0, 0, 375, 50});
    SpeedButton11 =
        newSpeedButton(header, "SpeedButton11", QStringLiteral("backtoolbutton"), actStart, "Back");
    placeAt(SpeedButton11, {5, 0, 48, 50});
    Label20 = newLabel(header, "Label20", QStringLiteral("Tarvik - about"), 16);
    setToolLabelStyle(Label20);
    placeAt(Label20, {53, 0, 322, 50});

    // The program: its logo and what it is for.
    TRectangle* program = newRectangle(TabItem999, "Rectangle42", Colors::ForestGreen, false);
    placeAt(program, {0, 50, 375, 247});
    auto* programLogo = new TSvgImage(QStringLiteral(":/tarvik/pictures/programlogo.svg"), program);
    programLogo->setObjectName(QStringLiteral("Image2"));
    placeAt(programLogo, {10, 0, 150, 247});
    QLabel* programText = newLabel(
        program, "Label5",
        QStringLiteral(
            "This program is made for help in basic vinamekers calculation. All calculation are for hobby "
            "use. Do not use that program if you do not know  the topic."),
        16);
    programText->setWordWrap(true);
    placeAt(programText, {175, 0, 190, 247});

    // The shop: its logo, who it is, and mail, call and web-site buttons.
    auto* shop = new QWidget(TabItem999);
    shop->setObjectName(QStringLiteral("Layout4"));
    // Starts where the program panel ends, 50 + 247 = 297.
    placeAt(shop, {0, 297, 375, 311});
    TRectangle* shopPanel = newRectangle(shop, "Rectangle41", Colors::ForestGreen, false);
    placeAt(shopPanel, {0, 0, 375, 311});
    // The panel is only a backdrop and takes no clicks itself.
    shopPanel->setHitTest(false);
    auto* shopLogo = new TSvgImage(QStringLiteral(":/tarvik/pictures/shoplogo.svg"), shopPanel);
    shopLogo->setObjectName(QStringLiteral("Image1"));
    placeAt(shopLogo, {215, 0, 150, 311});
    QLabel* shopText = newLabel(
        shopPanel, "Label4",
        QStringLiteral(
            "Halvorsk is company that helps vinemakers in making wine. In the bigest range of product You "
            "can find most know enological company offer.  In our company You can find all You need for "
            "winemaking."),
        16);
    shopText->setWordWrap(true);
    // Mirrors the program panel: here the text is on the left, up to 210, and the logo starts at
    // 215.
    placeAt(shopText, {10, 0, 200, 311});

    auto* buttons = new QWidget(shop);
    buttons->setObjectName(QStringLiteral("Layout5"));
    // Lies along the bottom edge of the shop block, 261 + 50 = 311. It is created after the panel,
    // its sibling, and so is drawn above it.
    placeAt(buttons, {0, 261, 375, 50});
    Button2 = newSpeedButton(buttons, "Button2", QStringLiteral("composetoolbutton"), actMail, "Send mail");
    placeAt(Button2, {20, 0, 48, 50});
    btnCall = newSpeedButton(buttons, "btnCall", QString(), actCall, "Call the shop");
    // Sits in the middle of the row, between buttons that keep 20 from either edge.
    placeAt(btnCall, {147, 0, 80, 50});
    Path1 = new TSvgImage(QStringLiteral(":/tarvik/pictures/handset.svg"), btnCall);
    Path1->setObjectName(QStringLiteral("Path1"));
    // Leaves a border of 5 on each side within the 80 by 50 button.
    placeAt(Path1, {5, 5, 70, 40});
    Path1->setHitTest(false); // clicks on the drawing reach btnCall
    Button1 =
        newSpeedButton(buttons, "Button1", QStringLiteral("bookmarkstoolbutton"), actWWW, "Shop's page");
    placeAt(Button1, {307, 0, 48, 50});
}
