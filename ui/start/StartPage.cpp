/*
 * Builds the start page as three stacked bands: a title bar with the drawer button, a turning logo
 * with the shop's name, and a bottom bar with the Start tile. The page is left hidden for
 * FormCreate to show. A click on the tile only triggers the SO2 dosage action, so whatever that
 * action does is kept in one place.
 */
#include "uTarvik.h"

#include "Colors.h"
#include "ControlStyle.h"
#include "ScaledLayout.h"
#include "widgets/TFloatAnimation.h"
#include "widgets/TImage3D.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TText.h"

#include <QLabel>

using namespace ControlStyle;

// ScaledLayout1 and actAbout have to exist before this runs. The bands fill the page exactly: 70 +
// 468 + 70 = 608.
void TfrmTarvik::buildStartPage() {
    layMain = new QWidget(ScaledLayout1);
    layMain->setObjectName(QStringLiteral("layMain"));
    placeAt(layMain, {0, 0, 375, 608});
    layMain->hide(); // shown by FormCreate

    // Top bar: drawer button and title.
    Rectangle17 = newRectangle(layMain, "Rectangle17", Colors::SeaGreen, false);
    placeAt(Rectangle17, {0, 0, 375, 70});
    SpeedButton12 =
        newSpeedButton(Rectangle17, "SpeedButton12", QStringLiteral("drawertoolbutton"), actAbout, "About");
    placeAt(SpeedButton12, {0, 0, 48, 70});
    SpeedButton12->setPressedLook(Colors::YellowGreen, 0);
    translate(SpeedButton12, QStringLiteral("actAbout"), [button = SpeedButton12](const QString& text) {
        button->setText(text); // the action's caption; the button shows its icon
    });
    Label17 = newLabel(Rectangle17, "Label17", QStringLiteral("Tarvik - winemakers calculation tool"), 16);
    setToolLabelStyle(Label17);
    placeAt(Label17, {53, 0, 322, 70});

    // Bottom bar: "Click to" and the Start tile.
    Rectangle16 = newRectangle(layMain, "Rectangle16", Colors::SeaGreen, false);
    placeAt(Rectangle16, {0, 538, 375, 70});
    Rectangle15 = newPushRectangle(Rectangle16, "Rectangle15", &TfrmTarvik::Rectangle15Click);
    // Ends at 365, 10 from the right edge; the "Click to" label stops at 280, 15 short of the
    // tile.
    placeAt(Rectangle15, {295, 10, 70, 50});
    Text21 = newText(Rectangle15, "Text21", QStringLiteral("Start"));
    placeAt(Text21, {0, 0, 70, 50});
    Text21->setFont(ControlStyle::font(20, Semibold));
    setTextColor(Text21, Colors::WhiteSmoke);
    Text21->setAlignment(Qt::AlignCenter);
    lblTitle1 = newLabel(Rectangle16, "lblTitle1", QStringLiteral("Click to"), 16);
    setToolLabelStyle(lblTitle1);
    lblTitle1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeAt(lblTitle1, {0, 0, 280, 70});

    // Between the bars: the turning logo and the shop's name.
    Viewport3D1 = newRectangle(layMain, "Viewport3D1", Colors::ForestGreen, false);
    placeAt(Viewport3D1, {0, 70, 375, 468});
    Viewport3D1->setHitTest(false);
    Image3D1 = new TImage3D(QStringLiteral(":/tarvik/pictures/shoplogo.svg"), Viewport3D1);
    Image3D1->setObjectName(QStringLiteral("Image3D1"));
    placeAt(Image3D1, {30, 30, 315, 408});
    Image3D1->setBackground(Colors::ForestGreen);
    TFloatAnimation::Settings turn;
    turn.startValue = 0;
    turn.stopValue = 360;
    turn.durationMs = 5000;
    turn.delayMs = 250;
    // InBounce swings back towards its start several times, each swing larger, before the main
    // turn. Run forward, it has covered about 0.23 of the way at half time, some 84 of the 360
    // degrees.
    turn.easing = QEasingCurve::InBounce;
    turn.inverse = true;
    FloatAnimation1 = new TFloatAnimation(
        turn, [image = Image3D1](double angle) { image->setRotationAngleY(angle); }, Image3D1);
    FloatAnimation1->setObjectName(QStringLiteral("FloatAnimation1"));
    // Tied to the image's visibility, as the page starts hidden and is not always the one in view.
    FloatAnimation1->tickOnlyWhileShown(Image3D1); // no frames for nobody

    Label16 = newLabel(Viewport3D1, "Label16", QStringLiteral("The best winemakers shop in Poland"), 16);
    Label16->setFont(ControlStyle::font(16, Semibold));
    setTextColor(Label16, Colors::White);
    Label16->setAlignment(Qt::AlignCenter);
    // The logo reaches down to 30 + 408 = 438, so both captions overlap it; being created after it
    // under the same parent, they are stacked on top.
    placeAt(Label16, {0, 412, 375, 23});
    Label18 = newLabel(Viewport3D1, "Label18", QStringLiteral("Halvorsk"), 20);
    // Replaces the whole font, so the size given to newLabel is repeated.
    Label18->setFont(ControlStyle::font(20, Semibold | Underline));
    setTextColor(Label18, Colors::White);
    Label18->setAlignment(Qt::AlignCenter);
    placeAt(Label18, {0, 435, 375, 23});
}

void TfrmTarvik::Rectangle15Click() {
    // A disabled action ignores the trigger, so disabling it also disables the tile's click.
    actDosageSO2->trigger();
}
