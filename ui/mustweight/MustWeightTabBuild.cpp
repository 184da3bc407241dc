/*
 * Builds the page of the sugar tab: a choice of scale, the field for the reading with its clear
 * and step buttons, a grid of results and a bottom band. The result rows come from two tables
 * walked with one index, mustweight::kResults for the names and kResultControls for the controls,
 * window members and click handlers. Widgets stored in members stay reachable after the build, and
 * m_resultCells pairs each result with the text that shows its figure.
 */
#include "ResultControls.h"
#include "uTarvik.h"

#include "CellLayout.h"
#include "Colors.h"
#include "ControlStyle.h"
#include "MustWeightRules.h"
#include "MyTEdit.h"
#include "ScaledLayout.h"
#include "widgets/TComboBox.h"
#include "widgets/TGridPanel.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"
#include "widgets/TText.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace ControlStyle;

using F = TfrmTarvik;
// Entry i belongs to mustweight::kResults[i], so both tables must keep the same order. The size
// comes from kResults: a row too many here does not compile, but a missing one does and leaves
// null member pointers that buildSugarTab would write through.
const std::array<ResultControls, mustweight::kResults.size()> kResultControls = {{
    {"Rectangle35", "Label34", &F::Rectangle35, &F::Rectangle35Click, "Rectangle28", "txtBrix", &F::txtBrix},
    {"Rectangle36", "Label14", &F::Rectangle36, &F::Rectangle36Click, "Rectangle29", "txtCNM", &F::txtCNM},
    {"Rectangle37", "Label22", &F::Rectangle37, &F::Rectangle37Click, "Rectangle30", "txtKMW", &F::txtKMW},
    {"Rectangle38", "Label23", &F::Rectangle38, &F::Rectangle38Click, "Rectangle31", "txtOE", &F::txtOE},
    {"Rectangle39", "Label24", &F::Rectangle39, &F::Rectangle39Click, "Rectangle32", "txtBLG", &F::txtBLG},
    {"Rectangle40", "Label25", &F::Rectangle40, &F::Rectangle40Click, "Rectangle33", "txtAlc", &F::txtAlc},
}};

// TabItem32 must exist before this runs. One call per window: m_resultCells is appended to and not
// cleared here.
void TfrmTarvik::buildSugarTab() {
    TRectangle* page = newRectangle(TabItem32, "Rectangle43", Colors::ForestGreen, false);
    placeAt(page, {0, 0, 375, 509});

    ComboBox1 = new TComboBox(page);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    placeAt(ComboBox1, {20, 10, 335, 32});
    ComboBox1->setFont(ControlStyle::font(13));
    // Another scale converts the reading as the field shows it.
    ComboBox1->setPressTraits(TPressTraits::KeepsItsOwnRule);
    for (const mustweight::ScaleRule& scale : mustweight::kScales) {
        // Taken before the item is added, so it is the new item's own position: 0 for the first
        // scale. The callback keeps it to set that item's text.
        const int index = ComboBox1->count();
        ComboBox1->addItem(QString());
        translate(ComboBox1, QString::fromLatin1(scale.key),
                  [combo = ComboBox1, index](const QString& text) { combo->setItemText(index, text); });
    }
    ComboBox1->setCurrentIndex(mustweight::kDefaultScale);

    edtSugar = new TEdit(page);
    edtSugar->setObjectName(QStringLiteral("edtSugar"));
    // Both decimal marks are listed, point and comma; a minus sign is not.
    edtSugar->setFilterChar(QStringLiteral("0123456789.,"));
    edtSugar->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edtSugar->setFont(ControlStyle::font(20));
    edtSugar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeAt(edtSugar, {10, 61, 180, 32});
    translate(edtSugar, QStringLiteral("Put value there"),
              [edit = edtSugar](const QString& text) { edit->setPlaceholderText(text); });

    SpeedButton15 =
        newSpeedButton(page, "SpeedButton15", QStringLiteral("deletetoolbutton"), actClearSugar, "Clear");
    placeAt(SpeedButton15, {211, 52, 48, 50});
    SpeedButton15->setPressTraits(TPressTraits::KeepsItsOwnRule); // it replaces the reading
    SpeedButton13 =
        newSpeedButton(page, "SpeedButton13", QStringLiteral("arrowdowntoolbutton"), actDownSugar, "Down 1");
    placeAt(SpeedButton13, {279, 52, 48, 50});
    SpeedButton14 =
        newSpeedButton(page, "SpeedButton14", QStringLiteral("arrowuptoolbutton"), actUpSugar, "Up 1");
    // The step buttons touch each other and end at the page's right edge: 279 + 48 = 327, 327 + 48
    // = 375.
    placeAt(SpeedButton14, {327, 52, 48, 50});

    auto* Layout3 = new QWidget(page);
    Layout3->setObjectName(QStringLiteral("Layout3"));
    // Ends where the bottom band begins, 102 + 359 = 461, and that band's 48 fills the page's 509.
    // Changing one height means moving the other.
    placeAt(Layout3, {0, 102, 375, 359});
    // One header row and six result rows, adding up to 100: 7 + 6 × 15.5. Another result needs
    // another height here.
    GridPanelLayout2 = new TGridPanel({54.758, 45.242}, {7, 15.5, 15.5, 15.5, 15.5, 15.5, 15.5}, Layout3);
    GridPanelLayout2->setObjectName(QStringLiteral("GridPanelLayout2"));
    placeAt(GridPanelLayout2, {10, 15, 355, 329});

    QLabel* scaleHeader = newLabel(nullptr, "Label19", QStringLiteral("Scale"), 11);
    scaleHeader->setAlignment(Qt::AlignCenter);
    GridPanelLayout2->setCell(0, 0, scaleHeader);
    TRectangle* resultHeaderCell = newRectangle(nullptr, "Rectangle27", Colors::Green, false);
    QLabel* resultHeader = newLabel(resultHeaderCell, "Label21", QStringLiteral("Result *"), 11);
    resultHeader->setAlignment(Qt::AlignCenter);
    fillWith(resultHeaderCell, resultHeader);
    GridPanelLayout2->setCell(0, 1, resultHeaderCell);

    // Grid row 0 holds the headers, so row 1 shows entry 0 of both tables: Rectangle35 and
    // txtBrix.
    for (int row = 1; row <= static_cast<int>(mustweight::kResults.size()); ++row) {
        // Must stay a reference: its address goes into m_resultCells below, and a copy's would
        // dangle once the iteration ends.
        const mustweight::Result& result = mustweight::kResults[row - 1];
        const ResultControls& controls = kResultControls[row - 1];
        TRectangle* button =
            newNamedPushRectangle(controls.button, controls.label, result.name, controls.click);
        this->*controls.buttonField = button;
        GridPanelLayout2->setCell(row, 0, cellWith(button, QMargins(5, 3, 5, 3)));

        TRectangle* cell = newRectangle(nullptr, controls.box, Colors::Green, false);
        TText* value = newText(cell, controls.cell, QString());
        value->setBackground(Colors::Green);
        value->setAlignment(Qt::AlignCenter);
        value->setFont(ControlStyle::font(16, Semibold));
        setTextColor(value, Colors::Wheat);
        fillWith(cell, value, QMargins(5, 5, 5, 5));
        this->*controls.cellField = value;
        m_resultCells.push_back({&result, value});
        nameFigure(value, result.name, {QStringLiteral("Result *")});
        GridPanelLayout2->setCell(row, 1, cell);
    }

    // Bottom band: footnote, the shop's address and the info button.
    auto* bottom = new QWidget(page);
    bottom->setObjectName(QStringLiteral("Layout6"));
    placeAt(bottom, {0, 461, 375, 48});
    QLabel* footnote =
        newLabel(bottom, "Label1", QStringLiteral("* - values are calculated for grapes must at 20°C"), 11);
    footnote->setFont(ControlStyle::font(11, Italic));
    setTextColor(footnote, Colors::Red);
    footnote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The footnote spans the whole band at its top, and Label3 and Button3 are placed over the
    // same area; as later siblings they stack above it.
    placeAt(footnote, {0, 0, 375, 48});
    Label3 = newLabel(bottom, "Label3", QStringLiteral("LinkStrona"), 14);
    setTextColor(Label3, Colors::WhiteSmoke);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeAt(Label3, {0, 0, 312, 48});
    Button3 = newSpeedButton(bottom, "Button3", QStringLiteral("infotoolbutton"), nullptr, "Shop's page");
    placeAt(Button3, {317, 0, 48, 48});
    translate(Button3, QStringLiteral("Button3"),
              [button = Button3](const QString& text) { button->setText(text); });
}
