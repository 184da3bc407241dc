/*
 * Builds the SO2 dosage page: the target field with its buttons on top, a grid of agents in the
 * middle, a link band at the bottom. The grid is driven by two tables walked in step, the core's
 * agents and the window's control names and members. Computed cells are registered in m_so2Cells,
 * which CalcValues later fills from the target. The build must run before connectSo2Handlers,
 * which dereferences the field and the info button made here.
 */
#include "AgentControls.h"
#include "uTarvik.h"

#include "CellLayout.h"
#include "Colors.h"
#include "ControlStyle.h"
#include "MyTEdit.h"
#include "ScaledLayout.h"
#include "So2Rules.h"
#include "widgets/TGridPanel.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"
#include "widgets/TText.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace ControlStyle;

using F = TfrmTarvik;
// Entry i belongs to so2::kAgents[i], so a reordering there has to be repeated here, or a button
// would open another agent's link. The array's size follows the core's table; an entry left out
// would hold null names and null member pointers, which the build loop uses unchecked.
const std::array<AgentControls, so2::kAgents.size()> kAgentControls = {{
    {"Rectangle19",
     "Label8",
     &F::Rectangle19,
     &F::RoundRect2Click,
     {"Text1", "Text2", "Text3"},
     {&F::Text1, &F::Text2, &F::Text3},
     "------",
     "Label28"},
    {"Rectangle20",
     "Label9",
     &F::Rectangle20,
     &F::RoundRect3Click,
     {"Text4", "Text5", "Text6"},
     {&F::Text4, &F::Text5, &F::Text6},
     "-------",
     "Label29"},
    {"Rectangle21",
     "Label10",
     &F::Rectangle21,
     &F::RoundRect4Click,
     {"Text7", "Text8", "Text9"},
     {&F::Text7, &F::Text8, &F::Text9},
     "",
     "Label30"},
    {"Rectangle22",
     "Label11",
     &F::Rectangle22,
     &F::RoundRect6Click,
     {"Text10", "Text11", "Text12"},
     {&F::Text10, &F::Text11, &F::Text12},
     "",
     "Label31"},
    {"Rectangle23",
     "Label12",
     &F::Rectangle23,
     &F::RoundRect7Click,
     {"Text13", "Text14", "Text15"},
     {&F::Text13, &F::Text14, &F::Text15},
     "",
     "Label32"},
    {"Rectangle24",
     "Label13",
     &F::Rectangle24,
     &F::RoundRect5Click,
     {"Text16", "Text17", "Text18"},
     {&F::Text16, &F::Text17, &F::Text18},
     "",
     "Label33"},
}};

// The parent tab item and the actions for clear, down and up have to exist already, as they are
// passed on here. Cells are only appended to m_so2Cells, so a second call would register a second
// set.
void TfrmTarvik::buildSo2Tab() {
    auto* page = newRectangle(TabItem31, "So2Page", Colors::ForestGreen, false);
    placeAt(page, {0, 0, 375, 509});

    // Top band: the target with its unit, then clear, down and up.
    Layout1 = new QWidget(page);
    Layout1->setObjectName(QStringLiteral("Layout1"));
    placeAt(Layout1, {0, 0, 375, 50});
    Label15 = newLabel(Layout1, "Label15", QStringLiteral("to get free SO2"), 11);
    Label15->setAlignment(Qt::AlignCenter);
    Label15->setWordWrap(true);
    placeAt(Label15, {10, 0, 47, 50});

    Edit1 = new TEdit(Layout1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Separators are let through although the target is whole: Edit1Validate reads such a text as
    // the nearest whole number and rewrites it.
    Edit1->setFilterChar(QString::fromLatin1(so2::kTargetDigits) +
                             QString::fromLatin1(so2::kTargetSeparators),
                         QString::fromLatin1(so2::kTargetSeparators));
    // OnValidate is not connected yet, so this text computes nothing; the figures stay blank until
    // a later validation or CalcValues call.
    Edit1->setText(QString::fromLatin1(so2::kDefaultTargetText));
    // Asks for the number pad, which suffices for a whole target; the filter above still takes a
    // separator from other keyboards.
    Edit1->setInputMethodHints(Qt::ImhDigitsOnly);
    Edit1->setFont(ControlStyle::font(20));
    Edit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeAt(Edit1, {61, 0, 96, 50});
    translate(Edit1, QStringLiteral("Put value there"),
              [edit = Edit1](const QString& text) { edit->setPlaceholderText(text); });
    Label2 = newLabel(Layout1, "Label2", QStringLiteral("mg/l"), 14);
    placeAt(Label2, {162, 0, 45, 50});

    SpeedButton9 =
        newSpeedButton(Layout1, "SpeedButton9", QStringLiteral("deletetoolbutton"), actClear, "Clear");
    // The three buttons stand edge to edge, 48 wide each: 221, 269 and 317, ending at 365, which
    // leaves 10 to the page's right edge.
    placeAt(SpeedButton9, {221, 0, 48, 50});
    SpeedButton9->setPressTraits(TPressTraits::KeepsItsOwnRule); // it replaces the target
    SpeedButton7 =
        newSpeedButton(Layout1, "SpeedButton7", QStringLiteral("arrowdowntoolbutton"), actDown, "Down 1");
    placeAt(SpeedButton7, {269, 0, 48, 50});
    SpeedButton8 =
        newSpeedButton(Layout1, "SpeedButton8", QStringLiteral("arrowuptoolbutton"), actUp, "Up 1");
    placeAt(SpeedButton8, {317, 0, 48, 50});

    // Bottom band: the shop's address and the info button.
    Layout7 = new QWidget(page);
    Layout7->setObjectName(QStringLiteral("Layout7"));
    placeAt(Layout7, {0, 461, 375, 48});
    // No action is passed, because connectSo2Handlers sets this button's OnClick itself, with
    // error reporting around the call.
    Button4 = newSpeedButton(Layout7, "Button4", QStringLiteral("infotoolbutton"), nullptr, "Shop's page");
    placeAt(Button4, {317, 0, 48, 48});
    translate(Button4, QStringLiteral("Button3"),
              [button = Button4](const QString& text) { button->setText(text); });
    Label26 = newLabel(Layout7, "Label26", QStringLiteral("LinkStrona"), 14);
    setTextColor(Label26, Colors::WhiteSmoke);
    Label26->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeAt(Label26, {0, 0, 312, 48});

    // The result grid: one row an agent.
    GridPanelLayout1 = new TGridPanel({35.7706223672381, 21.5211275816946, 21.358396298811, 21.3498537522563},
                                      {14.4846535965914, 14.4219414750847, 14.3646129538138, 14.3009100449171,
                                       14.2244451549678, 14.1469825477593, 14.0564542268659},
                                      page);
    GridPanelLayout1->setObjectName(QStringLiteral("GridPanelLayout1"));
    // Leaves 15 between the grid and either band: the top one ends at 50, and 65 + 381 = 446
    // against 461. The column shares and the row shares each add up to 100; the seven rows are the
    // header and six agents.
    placeAt(GridPanelLayout1, {10, 65, 355, 381});

    // Made without a parent, since the label is handed straight to a grid cell or to a green
    // rectangle.
    auto header = [this](const char* name, const char* baseText) {
        QLabel* label = newLabel(nullptr, name, QString::fromUtf8(baseText), 11);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        return label;
    };
    // Used for the dose and cation columns; the agent and volume columns show the page's own
    // colour, which makes the stripes.
    auto greenCell = [this](const char* name, QWidget* content) {
        TRectangle* cell = newRectangle(nullptr, name, Colors::Green, false);
        fillWith(cell, content);
        return cell;
    };
    GridPanelLayout1->setCell(0, 0, header("Name", "Agent"));
    GridPanelLayout1->setCell(0, 1, greenCell("DoseHeaderCell", header("dosage", "dosage per 100l")));
    GridPanelLayout1->setCell(0, 2, header("Label6", "volume dosage per 100l"));
    GridPanelLayout1->setCell(0, 3, greenCell("CationHeaderCell", header("Label7", "add")));

    // Grid row 0 is the header, so agent rows start at 1 and both tables are read at row - 1.
    for (int row = 1; row <= static_cast<int>(so2::kAgents.size()); ++row) {
        // Must stay a reference: m_so2Cells keeps pointers to this agent's figures after the loop,
        // and those of a local copy would dangle.
        const so2::Agent& agent = so2::kAgents[row - 1];
        const AgentControls& controls = kAgentControls[row - 1];
        TRectangle* button =
            newNamedPushRectangle(controls.button, controls.label, agent.name, controls.click);
        // Stores the button in the window's own member named by the table, Rectangle19 for the
        // first row.
        this->*controls.buttonField = button;
        GridPanelLayout1->setCell(row, 0, cellWith(button, QMargins(5, 3, 5, 3)));

        // Dose, volume, cation.
        int column = 0;
        // This order has to match cells, cellFields and headers, which are all indexed by column -
        // 1.
        for (const so2::Figure* figure : {&agent.dose, &agent.volume, &agent.cation}) {
            ++column;
            // A figure that is computed starts empty; one without a compute function shows the
            // row's placeholder for good, as CalcValues never visits it.
            const QString noFigure = QString::fromLatin1(figure->compute ? "" : controls.noVolume);
            TText* value = newText(nullptr, controls.cells[column - 1], noFigure);
            // The background repeats that of the cell behind it.
            value->setBackground(column == 2 ? Colors::ForestGreen : Colors::Green);
            value->setAlignment(Qt::AlignCenter);
            value->setFont(ControlStyle::font(column == 3 ? 11 : 13, Semibold));
            this->*controls.cellFields[column - 1] = value;
            // The cation column passes two parts, "add" and the cation's name, because its cation
            // differs from agent to agent while the column header does not.
            const QStringList headers[] = {{QStringLiteral("dosage per 100l")},
                                           {QStringLiteral("volume dosage per 100l")},
                                           {QStringLiteral("add"), QString::fromUtf8(agent.cationName)}};
            nameFigure(value, agent.name, headers[column - 1]);
            if (figure->compute) {
                setTextColor(value, Colors::Wheat);
                // CalcValues calls compute without testing it, so only figures that have one may
                // be registered.
                m_so2Cells.push_back({figure, value});
            } else {
                // A powder has no volume: read as a word, not as dashes.
                translate(value, QStringLiteral("none"),
                          [value](const QString& none) { value->setSpokenText(none); });
            }
            QWidget* content = value;
            if (column == 3) {
                // The cation's name stands small above its figure.
                content = new QWidget;
                // The layout reparents the figure to the wrapper, so the cell receives both labels
                // as one widget.
                auto* stack = new QVBoxLayout(content); // caption over figure
                stack->setContentsMargins(0, 2, 0, 2);
                stack->setSpacing(0);
                QLabel* caption =
                    newLabel(content, controls.cationLabel, QString::fromUtf8(agent.cationName), 10);
                caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
                stack->addWidget(caption);
                stack->addWidget(value);
            }
            if (column == 2) {
                // No side margins: "266.80 ml" needs the whole column.
                GridPanelLayout1->setCell(row, column, cellWith(content, QMargins()));
            } else {
                // Numbers run over all three columns: row 1 dose is ResultCell1, row 2 cation is 3
                // * 1 + 3 = 6. Volume cells get no rectangle, so 2, 5, 8 and so on are skipped.
                const QString cellName = QStringLiteral("ResultCell%1").arg(3 * (row - 1) + column);
                // The Latin-1 bytes live only until this statement ends, so the name must not be
                // kept as a pointer.
                GridPanelLayout1->setCell(row, column, greenCell(cellName.toLatin1().constData(), content));
            }
        }
    }
}
