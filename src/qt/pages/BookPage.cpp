#include <QAbstractItemView>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "qt/pages/Pages.h"
#include "qt/pages/TextLabels.h"
#include "ui/BookPageView.h"

namespace zw::qt {

namespace {

// A serial day (days since 30.12.1899) as milliseconds since 1970 for the date axis.
qreal Millis(int day) {
    return static_cast<qreal>(day - 25569) * 86'400'000.0;
}

QWidget* inputBox(ControlBinder& b) {
    auto* box = new QGroupBox;
    auto* grid = new QGridLayout(box);
    grid->addWidget(b.widget("BookFromLabel"), 0, 0);
    grid->addWidget(b.widget("BookFromDate"), 0, 1);
    grid->addWidget(b.widget("BookDrawsLabel"), 1, 0);
    grid->addWidget(b.widget("BookDrawsUpDown"), 1, 1);
    grid->addWidget(Row(b, {"BookWednesday", "BookSaturday"}), 2, 1);
    grid->addWidget(b.widget("BookRoundLabel"), 3, 0);
    grid->addWidget(b.widget("BookRoundUpDown"), 3, 1);
    grid->addWidget(b.widget("BookPriceLabel"), 4, 0);
    grid->addWidget(b.widget("BookPriceEdit"), 4, 1);
    grid->addWidget(b.widget("BookNoteLabel"), 5, 0);
    grid->addWidget(b.widget("BookNoteEdit"), 5, 1);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* actionsBox(ControlBinder& b) {
    auto* box = new QGroupBox;
    auto* layout = new QVBoxLayout(box);
    for (const char* name : {"BookAddSheet", "BookAddWheel", "BookAddTipFile", "BookRemove",
                             "BookCheck", "BookExport", "BookImport"})
        layout->addWidget(b.widget(name));
    return box;
}

struct Chart {
    QChartView* view = nullptr;
    QLineSeries* paid = nullptr;
    QLineSeries* won = nullptr;
    QLineSeries* expected = nullptr;
    QDateTimeAxis* x = nullptr;
    QValueAxis* y = nullptr;
};

Chart makeChart() {
    Chart c;
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    c.paid = new QLineSeries;
    c.won = new QLineSeries;
    c.expected = new QLineSeries;
    c.paid->setColor(QColor("#c62828"));
    c.won->setColor(QColor("#2e7d32"));
    QPen dashed(QColor("#1565c0"));
    dashed.setStyle(Qt::DashLine);
    dashed.setWidth(2);
    c.expected->setPen(dashed);
    for (QLineSeries* s : {c.paid, c.won, c.expected})
        chart->addSeries(s);
    c.x = new QDateTimeAxis;
    c.x->setFormat("MM.yyyy");
    c.y = new QValueAxis;
    c.y->setLabelFormat("%.0f");
    chart->addAxis(c.x, Qt::AlignBottom);
    chart->addAxis(c.y, Qt::AlignLeft);
    for (QLineSeries* s : {c.paid, c.won, c.expected}) {
        s->attachAxis(c.x);
        s->attachAxis(c.y);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    c.view = new QChartView(chart);
    c.view->setObjectName("BookChart");
    c.view->setRenderHint(QPainter::Antialiasing);
    c.view->setMinimumHeight(260);
    return c;
}

void showChart(const Chart& c, const BookPageView& view) {
    c.view->chart()->setTitle(QString::fromStdString(view.chartTitle));
    c.paid->setName(QString::fromStdString(view.paidName));
    c.won->setName(QString::fromStdString(view.wonName));
    c.expected->setName(QString::fromStdString(view.expectedName));
    QList<QPointF> paid, won, expected;
    double top = 1;
    for (const book::BalancePoint& p : view.points) {
        const qreal x = Millis(p.day);
        paid.append({x, p.paidGbp});
        won.append({x, p.wonGbp});
        expected.append({x, p.expectedGbp});
        top = std::max({top, p.paidGbp, p.wonGbp, p.expectedGbp});
    }
    c.paid->replace(paid);
    c.won->replace(won);
    c.expected->replace(expected);
    c.view->setVisible(!view.points.empty());
    if (view.points.empty())
        return;
    const int first = view.points.front().day;
    const int last = std::max(view.points.back().day, first + 7);
    c.x->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Millis(first)), Qt::UTC),
                  QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Millis(last)), Qt::UTC));
    // Days for a short book, months for a long one.
    c.x->setFormat(last - first < 200 ? "dd.MM.yy" : "MM.yyyy");
    c.y->setRange(0, top * 1.05);
    c.y->applyNiceNumbers();
}

}  // namespace

void BuildBookPage(ControlBinder& b) {
    MainForm& main = b.main();
    auto* page = b.widget(kBookPageName);
    auto* layout = new QHBoxLayout(page);

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(inputBox(b));
    leftLayout->addWidget(actionsBox(b));
    auto* status = SelectableLabel("BookStatus");
    leftLayout->addWidget(status);
    leftLayout->addStretch(1);
    layout->addWidget(left);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* table = new QTableWidget(0, 11);
    table->setObjectName("BookTickets");
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    // Every column as wide as its longest text; the note takes what is left.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    rightLayout->addWidget(table, 1);
    auto* balance = SelectableLabel("BookBalance");
    rightLayout->addWidget(balance);
    const Chart chart = makeChart();
    rightLayout->addWidget(chart.view, 1);
    layout->addWidget(right, 1);

    auto ids = std::make_shared<std::vector<std::int64_t>>();
    QObject::connect(table, &QTableWidget::itemSelectionChanged, page, [table, ids, &main] {
        const int row = table->currentRow();
        main.book.selected = row >= 0 && row < static_cast<int>(ids->size())
                                 ? (*ids)[static_cast<std::size_t>(row)]
                                 : 0;
    });
    // Opening the page checks the book against the draws as they are now.
    auto* pages = b.as<QTabWidget>("PageControl1");
    QObject::connect(pages, &QTabWidget::currentChanged, page, [&b, &main, page, pages](int) {
        if (pages->currentWidget() != page)
            return;
        // The window keeps the model's page in view at every refresh: it is this one now.
        main.form.ActivePage = kBookPageName;
        b.forward([&main] { main.book.Refresh(); });
    });

    b.onRefresh([=, &main] {
        const BookPageView view = ComputeBookView(main.form, main.book);
        QStringList header;
        for (const std::string& h : view.header)
            header << QString::fromStdString(h);
        table->setHorizontalHeaderLabels(header);
        if (*ids != view.ids || table->rowCount() != static_cast<int>(view.cells.size())) {
            const QSignalBlocker blocker(table);
            table->setRowCount(static_cast<int>(view.cells.size()));
            *ids = view.ids;
        }
        for (std::size_t r = 0; r < view.cells.size(); ++r)
            for (std::size_t c = 0; c < view.cells[r].size(); ++c) {
                const QString text = QString::fromStdString(view.cells[r][c]);
                auto* item = table->item(static_cast<int>(r), static_cast<int>(c));
                if (!item)
                    table->setItem(static_cast<int>(r), static_cast<int>(c),
                                   new QTableWidgetItem(text));
                else if (item->text() != text)
                    item->setText(text);
            }
        ShowLines(balance, view.balance);
        ShowText(status, view.status);
        showChart(chart, view);
    });
}

}  // namespace zw::qt
