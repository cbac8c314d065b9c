#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/pages/CoverageChart.h"
#include "qt/pages/FigureGrid.h"
#include "qt/pages/Pages.h"
#include "qt/pages/TextLabels.h"
#include "ui/WheelPage.h"

namespace zw::qt {

namespace {

// Lines of text on A4 pages, a new page when one is full.
bool WritePdf(const std::string& path, const std::vector<std::string>& lines) {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setTitle("Ziehwerk");
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QFont font("DejaVu Sans", 10);
    painter.setFont(font);
    const QRect page = painter.viewport().adjusted(150, 150, -150, -150);
    int y = page.top();
    for (const std::string& line : lines) {
        const QRect needed = painter.boundingRect(page.left(), y, page.width(), page.height(),
                                                  Qt::TextWordWrap, QString::fromStdString(line));
        const int height = std::max(needed.height(), painter.fontMetrics().height());
        if (y + height > page.bottom()) {
            writer.newPage();
            y = page.top();
        }
        painter.drawText(QRect(page.left(), y, page.width(), height), Qt::TextWordWrap,
                         QString::fromStdString(line));
        y += height;
    }
    return painter.end();
}

QWidget* poolGrid(ControlBinder& b, std::vector<QToolButton*>& buttons) {
    auto* grid = new QWidget;
    grid->setObjectName("WheelPoolGrid");
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // A chosen number must stand out at a glance, whatever the style draws for a checked button.
    grid->setStyleSheet(
        "QToolButton:checked { background-color: #2e7d32; color: white; font-weight: bold; "
        "border: 1px solid #1b5e20; border-radius: 3px; }");
    MainForm& main = b.main();
    for (int n = 1; n <= 59; ++n) {
        auto* button = new QToolButton;
        button->setObjectName(QString("WheelNumber%1").arg(n));
        button->setText(QString::number(n));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(30, 26);
        QObject::connect(button, &QToolButton::clicked, &b,
                         [&b, &main, n] { b.forward([&main, n] { main.wheels.Toggle(n); }); });
        layout->addWidget(button, (n - 1) / 10, (n - 1) % 10);
        buttons.push_back(button);
    }
    return grid;
}

QWidget* inputColumn(ControlBinder& b, std::vector<QToolButton*>& numbers, QLabel* poolText) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(b.widget("WheelPoolLabel"));
    layout->addWidget(poolGrid(b, numbers));
    layout->addWidget(Row(b, {"WheelFromSheet", "WheelFromPool"}));
    auto* poolRow = Row(b, {"WheelAll", "WheelClear"}, false);
    static_cast<QHBoxLayout*>(poolRow->layout())->addWidget(poolText, 1);
    layout->addWidget(poolRow);

    auto* guarantee = new QGroupBox;
    auto* form = new QGridLayout(guarantee);
    form->addWidget(b.widget("WheelGuaranteeLabel"), 0, 0);
    form->addWidget(b.widget("WheelTUpDown"), 0, 1);
    form->addWidget(b.widget("WheelIfLabel"), 0, 2);
    form->addWidget(b.widget("WheelPUpDown"), 1, 1);
    form->addWidget(b.widget("WheelOfLabel"), 1, 2);
    form->addWidget(b.widget("WheelKeysLabel"), 2, 0);
    form->addWidget(b.widget("WheelKeysEdit"), 2, 1, 1, 2);
    form->addWidget(b.widget("WheelSecondsLabel"), 3, 0);
    form->addWidget(b.widget("WheelSecondsUpDown"), 3, 1);
    // Beside the budget, so that the page keeps the window's height.
    form->addWidget(Row(b, {"WheelRowsLabel", "WheelRowsUpDown"}), 3, 2);
    form->setColumnStretch(2, 1);
    layout->addWidget(guarantee);
    layout->addWidget(Row(b, {"WheelBuild", "WheelCancel", "WheelPublished"}));
    return column;
}

QWidget* actionsBox(ControlBinder& b) {
    auto* box = new QGroupBox;
    auto* grid = new QGridLayout(box);
    const char* buttons[] = {"WheelVerify",   "WheelRepair",  "WheelLoad", "WheelSave",
                             "WheelSaveTips", "WheelToSheet", "WheelPrint"};
    for (int i = 0; i < 7; ++i)
        grid->addWidget(b.widget(buttons[i]), i / 2, i % 2);
    grid->addWidget(Row(b, {"WheelHistoryLabel", "WheelHistoryDate", "WheelHistory"}), 4, 0, 1, 2);
    return box;
}

// The figures: best class per draw for the wheel and as many random rows, and the value.
struct Figures {
    QWidget* box = nullptr;
    std::vector<QLabel*> cells;  // 8 lines of 3
    QLabel* value = nullptr;
};

Figures figuresBox() {
    Figures f;
    f.box = new QGroupBox;
    f.box->setObjectName("WheelFigures");
    auto* layout = new QVBoxLayout(f.box);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    f.cells = AddFigureCells(grid, 8, 3, "WheelCell");
    layout->addLayout(grid);
    f.value = SelectableLabel("WheelValue");
    layout->addWidget(f.value);
    layout->addStretch(1);
    return f;
}

}  // namespace

void BuildWheelPage(ControlBinder& b) {
    MainForm& main = b.main();
    main.wheels.writePdf = WritePdf;
    auto* page = b.widget("TabSheet11");
    auto* layout = new QHBoxLayout(page);

    std::vector<QToolButton*> numbers;
    auto* poolText = new QLabel;
    poolText->setObjectName("WheelPoolText");
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(inputColumn(b, numbers, poolText));
    auto* progress = new QProgressBar;
    progress->setObjectName("WheelProgress");
    progress->setTextVisible(false);
    auto* progressText = SelectableLabel("WheelProgressText");
    leftLayout->addWidget(progress);
    leftLayout->addWidget(progressText);
    leftLayout->addWidget(actionsBox(b));
    leftLayout->addStretch(1);
    layout->addWidget(left);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* preview = SelectableLabel("WheelPreview");
    rightLayout->addWidget(preview);
    auto* summary = SelectableLabel("WheelSummary");
    rightLayout->addWidget(summary);
    auto* results = new QHBoxLayout;
    auto* table = new QTableWidget(0, 1);
    table->setObjectName("WheelRows");
    table->horizontalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setMinimumWidth(table->fontMetrics().horizontalAdvance("00 - 00 - 00 - 00 - 00 - 00") +
                           90);
    results->addWidget(table, 1);
    const Figures figures = figuresBox();
    auto* chart = new CoverageChart;
    auto* figuresColumn = new QVBoxLayout;
    figuresColumn->addWidget(figures.box);
    figuresColumn->addWidget(chart, 1);
    results->addLayout(figuresColumn, 1);
    rightLayout->addLayout(results, 1);
    auto* status = SelectableLabel("WheelStatus");
    rightLayout->addWidget(status);
    layout->addWidget(right, 1);

    // The worker is asked at a human rate while it runs; its result is taken as an event.
    auto* timer = new QTimer(page);
    timer->setInterval(100);
    auto show = [=, &main] {
        const WheelPageView view = ComputeWheelView(main.form, main.wheels);
        for (int n = 1; n <= 59; ++n)
            numbers[static_cast<std::size_t>(n - 1)]->setChecked(main.wheels.pool &
                                                                 (std::uint64_t{1} << n));
        ShowText(poolText, view.poolText);
        const WheelProgress running = main.wheels.Progress();
        progress->setVisible(running.running);
        if (running.running && (running.checking || running.budget <= 0)) {
            progress->setRange(0, 0);
        } else if (running.running) {
            progress->setRange(0, static_cast<int>(running.budget * 10));
            progress->setValue(std::min(static_cast<int>(running.elapsed * 10),
                                        static_cast<int>(running.budget * 10)));
        }
        ShowText(progressText, view.progress);
        ShowLines(preview, view.preview);
        ShowLines(summary, view.summary);
        if (table->rowCount() != static_cast<int>(view.rows.size()) ||
            (!view.rows.empty() &&
             table->item(0, 0)->text() != QString::fromStdString(view.rows.front()))) {
            table->setRowCount(static_cast<int>(view.rows.size()));
            for (std::size_t r = 0; r < view.rows.size(); ++r)
                table->setItem(static_cast<int>(r), 0,
                               new QTableWidgetItem(QString::fromStdString(view.rows[r])));
        }
        figures.box->setVisible(!view.lines.empty() || !view.expectedValue.empty());
        for (int column = 0; column < 3; ++column)
            ShowText(figures.cells[static_cast<std::size_t>(column)],
                     view.header[static_cast<std::size_t>(column)]);
        for (std::size_t line = 0; line < 7; ++line) {
            const WheelFigureLine none;
            const WheelFigureLine& figure = line < view.lines.size() ? view.lines[line] : none;
            ShowText(figures.cells[(line + 1) * 3], figure.label);
            ShowText(figures.cells[(line + 1) * 3 + 1], figure.ours);
            ShowText(figures.cells[(line + 1) * 3 + 2], figure.random);
        }
        ShowText(figures.value, view.expectedValue);
        chart->show(view.curve, view.curveTitle, view.curveRowsAxis, view.curveShareAxis);
        ShowText(status, main.wheels.status);
        if ((running.running || main.wheels.Curve().Running()) && !timer->isActive())
            timer->start();
    };
    QObject::connect(timer, &QTimer::timeout, page, [=, &b, &main] {
        bool taken = false;
        if (main.wheels.Running())
            main.Run([&] { taken = main.wheels.Poll(); });
        if (!taken && (main.wheels.Running() || main.wheels.Curve().Running())) {
            show();
            return;
        }
        timer->stop();
        b.refresh();
    });
    b.onRefresh(show);
}

}  // namespace zw::qt
