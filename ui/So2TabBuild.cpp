/*
 * Builds the SO2 page as a fixed layout of three bands: the target field with its buttons, the
 * grid of agents, and a footer with a label and an info button. The widgets are stored in form
 * members, through which connectSo2Handlers attaches behaviour and CalcValues writes the results,
 * so the page must be built before either runs. TabItem31 and the clear, down and up actions must
 * exist beforehand, as they are passed in here. Three tables, for agents, result labels and cation
 * captions, drive the grid and have to keep the same row order.
 */
#include "uTarvik.h"

#include "CellLayout.h"
#include "Colors.h"
#include "ControlStyle.h"
#include "MyTEdit.h"
#include "widgets/TGridPanel.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace ControlStyle;

void TfrmTarvik::buildSo2Tab() {
    auto* page = newRectangle(TabItem31, "So2Page", Colors::ForestGreen, false);
    // The bands fill the height of 509: the top one ends at 50, the grid runs from 65 to 446 and
    // the footer from 461 to 509, which leaves gaps of 15.
    page->setGeometry(0, 0, 375, 509);

    // Top band: the target with its unit, then clear, down and up.
    Layout1 = new QWidget(page);
    Layout1->setObjectName(QStringLiteral("Layout1"));
    Layout1->setGeometry(0, 0, 375, 50);
    Label15 = newLabel(Layout1, "Label15", QStringLiteral("to get free SO2"), 11);
    Label15->setAlignment(Qt::AlignCenter);
    Label15->setWordWrap(true);
    Label15->setGeometry(10, 0, 47, 50);

    Edit1 = new TEdit(Layout1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Only digits can be typed, so neither a sign nor a decimal separator gets in. The range from
    // 1 to 400 is left to validation.
    Edit1->setFilterChar(QStringLiteral("0123456789"));
    // The same start value that actClearExecute restores; keep the two equal.
    Edit1->setText(QStringLiteral("30"));
    Edit1->setInputMethodHints(Qt::ImhDigitsOnly);
    Edit1->setFont(ControlStyle::font(20));
    Edit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit1->setGeometry(61, 0, 96, 50);
    translate(Edit1, QStringLiteral("Put value there"),
              [edit = Edit1](const QString& text) { edit->setPlaceholderText(text); });
    Label2 = newLabel(Layout1, "Label2", QStringLiteral("mg/l"), 14);
    Label2->setGeometry(162, 0, 45, 50);

    // The three buttons adjoin, each 48 wide: 221, 269 and 317, ending at 365 and leaving a margin
    // of 10.
    SpeedButton9 = newSpeedButton(Layout1, "SpeedButton9", QStringLiteral("deletetoolbutton"), actClear);
    SpeedButton9->setGeometry(221, 0, 48, 50);
    SpeedButton7 = newSpeedButton(Layout1, "SpeedButton7", QStringLiteral("arrowdowntoolbutton"), actDown);
    SpeedButton7->setGeometry(269, 0, 48, 50);
    SpeedButton8 = newSpeedButton(Layout1, "SpeedButton8", QStringLiteral("arrowuptoolbutton"), actUp);
    SpeedButton8->setGeometry(317, 0, 48, 50);

    // Bottom band: the shop's address and the info button.
    Layout7 = new QWidget(page);
    Layout7->setObjectName(QStringLiteral("Layout7"));
    Layout7->setGeometry(0, 461, 375, 48);
    // Takes no action, unlike the buttons above; connectSo2Handlers gives it its click through
    // OnClick.
    Button4 = newSpeedButton(Layout7, "Button4", QStringLiteral("infotoolbutton"), nullptr);
    Button4->setGeometry(317, 0, 48, 48);
    translate(Button4, QStringLiteral("Button3"),
              [button = Button4](const QString& text) { button->setText(text); });
    Label26 = newLabel(Layout7, "Label26", QStringLiteral("LinkStrona"), 14);
    setTextColor(Label26, Colors::WhiteSmoke);
    Label26->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Right-aligned text ends at 312, 5 short of the button at 317.
    Label26->setGeometry(0, 0, 312, 48);

    // The result grid: one row an agent.
    GridPanelLayout1 = new TGridPanel({35.7706223672381, 21.5211275816946, 21.358396298811, 21.3498537522563},
                                      {14.4846535965914, 14.4219414750847, 14.3646129538138, 14.3009100449171,
                                       14.2244451549678, 14.1469825477593, 14.0564542268659},
                                      page);
    GridPanelLayout1->setObjectName(QStringLiteral("GridPanelLayout1"));
    // The four column shares and the seven row shares each add up to about 100. Row 0 holds the
    // headers and rows 1 to 6 the agents.
    GridPanelLayout1->setGeometry(10, 65, 355, 381);

    // The label is made without a parent and gets its place when it is handed to setCell or
    // greenCell.
    auto header = [this](const char* name, const char* baseText) {
        QLabel* label = newLabel(nullptr, name, QString::fromUtf8(baseText), 11);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        return label;
    };
    // Used for columns 1 and 3, in the header and in the result rows alike, so that green columns
    // alternate with plain ones.
    auto greenCell = [this](const char* name, QWidget* content) {
        TRectangle* cell = newRectangle(nullptr, name, Colors::Green, false);
        fillWith(cell, content);
        return cell;
    };
    GridPanelLayout1->setCell(0, 0, header("Name", "Agent"));
    GridPanelLayout1->setCell(0, 1, greenCell("DoseHeaderCell", header("dosage", "dosage per 100l")));
    GridPanelLayout1->setCell(0, 2, header("Label6", "volume dosage per 100l"));
    GridPanelLayout1->setCell(0, 3, greenCell("CationHeaderCell", header("Label7", "add")));

    struct AgentRow {
        // The address of the form's member, so the loop below can store the new button in it.
        TRectangle** button;
        const char* buttonName;
        const char* labelName;
        const char* agent;
        void (TfrmTarvik::*click)();
    };
    // Position decides the grid row: entry 0 goes to row 1. Moving an agent means moving its
    // entries in cells and cationCaptions as well, and its labels in CalcValues.
    const AgentRow agents[] = {
        {&Rectangle19, "Rectangle19", "Label8", "PELLOR Potassium Metabisulfite",
         &TfrmTarvik::RoundRect2Click},
        {&Rectangle20, "Rectangle20", "Label9", "FIZZANE", &TfrmTarvik::RoundRect3Click},
        {&Rectangle21, "Rectangle21", "Label10", "KREMAX M 15%", &TfrmTarvik::RoundRect4Click},
        {&Rectangle22, "Rectangle22", "Label11", "KREMAX A 15%", &TfrmTarvik::RoundRect6Click},
        {&Rectangle23, "Rectangle23", "Label12", "DRAVION 40%", &TfrmTarvik::RoundRect7Click},
        {&Rectangle24, "Rectangle24", "Label13", "LUMEDRA C 63%", &TfrmTarvik::RoundRect5Click},
    };
    for (int row = 1; row <= 6; ++row) {
        const AgentRow& agent = agents[row - 1];
        TRectangle* button =
            newNamedPushRectangle(agent.buttonName, agent.labelName, agent.agent, agent.click);
        *agent.button = button;
        GridPanelLayout1->setCell(row, 0, cellWith(button, QMargins(5, 3, 5, 3)));
    }

    // Result cells, row by row: dose, volume, cation.
    QLabel** cells[6][3] = {{&Text1, &Text2, &Text3},    {&Text4, &Text5, &Text6},
                            {&Text7, &Text8, &Text9},    {&Text10, &Text11, &Text12},
                            {&Text13, &Text14, &Text15}, {&Text16, &Text17, &Text18}};
    // Must agree with CalcValues, which fills the third column with potassium for the first three
    // agents and ammonium for the last three.
    const char* cationCaptions[6][2] = {{"Label28", "potassium"}, {"Label29", "potassium"},
                                        {"Label30", "potassium"}, {"Label31", "ammonium"},
                                        {"Label32", "ammonium"},  {"Label33", "ammonium"}};
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 3; ++column) {
            // Numbers run along the rows, three to a row: row 4, column 2 gives 3 * 3 + 2 = 11, so
            // Text11, the same label that cells[3][1] points to.
            const QString name = QStringLiteral("Text%1").arg((row - 1) * 3 + column);
            // The Latin-1 bytes are a temporary that lives only until the end of this statement.
            QLabel* value = newText(nullptr, name.toLatin1().constData(), QString());
            value->setAlignment(Qt::AlignCenter);
            value->setFont(ControlStyle::font(column == 3 ? 11 : 13, Semibold));
            *cells[row - 1][column - 1] = value;
            // What goes into the grid cell: the figure itself, or in column 3 a wrapper holding
            // caption and figure.
            QWidget* content = value;
            if (column == 3) {
                // The cation's name stands small above its figure.
                content = new QWidget;
                auto* stack = new QVBoxLayout(content); // caption over figure
                stack->setContentsMargins(0, 2, 0, 2);
                stack->setSpacing(0);
                QLabel* caption = newLabel(content, cationCaptions[row - 1][0],
                                           QString::fromUtf8(cationCaptions[row - 1][1]), 10);
                caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
                // The order of adding sets the order on screen, caption first. Adding the figure
                // also makes it a child of the wrapper, so both move into the cell together.
                stack->addWidget(caption);
                stack->addWidget(value);
            }
            if (column == 2) {
                // No side margins: "266.80 ml" needs the whole column.
                GridPanelLayout1->setCell(row, column, cellWith(content, QMargins()));
            } else {
                // Column 2 gets no such cell, so the names skip numbers: ResultCell1, ResultCell3,
                // ResultCell4, ResultCell6 and so on.
                const QString cellName = QStringLiteral("ResultCell%1").arg((row - 1) * 3 + column);
                GridPanelLayout1->setCell(row, column, greenCell(cellName.toLatin1().constData(), content));
            }
        }
    }
    // Has to follow the loop that fills these pointers, since the list copies their values. Text2
    // and Text5 are left out because they show no computed figure.
    for (QLabel* computed : {Text1, Text3, Text4, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
                             Text14, Text15, Text16, Text17, Text18})
        setTextColor(computed, Colors::Wheat);
    // These two stay as they are: CalcValues never writes to them.
    Text2->setText(QStringLiteral("------"));
    Text5->setText(QStringLiteral("-------"));
}
