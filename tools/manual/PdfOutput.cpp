/*
 * Prints each page of the paginated document as a slice of one long layout: WritePdf scales
 * document units to the writer's resolution, then shifts and clips the layout so that only page
 * N's band of text height lands inside the top and left margins. It draws the footer afterwards in
 * the writer's own pixels. All output goes through a QSaveFile, so the target is replaced only
 * when commit succeeds after the painter has ended.
 */
#include "PdfOutput.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <stdexcept>

namespace manual {

namespace {

// Grey for the footer's rule and its text.
const QColor kFooterColour(0x66, 0x66, 0x66);

// Drawn in the writer's own pixels, so that the font's point size is that of the paper.
void drawFooter(QPainter& painter, const QPdfWriter& writer, const PageGeometry& page,
                const QString& title, int number) {
    // Writer pixels per millimetre, which turns the page's millimetre measures into footer
    // positions.
    const double perMm = writer.resolution() / 25.4;
    const double left = page.leftMm * perMm;
    const double right = (page.widthMm - page.rightMm) * perMm;
    // The rule lies 5 mm below the bottom edge of the text area, at 278 mm from the top of an A4
    // sheet.
    const double rule = (page.heightMm - page.bottomMm + 5) * perMm;
    // The text baseline sits 13 mm above the lower edge, at 284 mm, which puts it below the rule.
    const double baseline = (page.heightMm - page.footerMm) * perMm;
    painter.save();
    painter.setPen(QPen(kFooterColour, 0.1 * perMm));
    painter.drawLine(QPointF(left, rule), QPointF(right, rule));
    QFont font("DejaVu Sans");
    font.setPointSizeF(8);
    painter.setFont(font);
    const QString pageNumber = QString::number(number);
    painter.drawText(QPointF(left, baseline), title);
    // The number is right-aligned: it starts its own advance width to the left of the right
    // margin.
    painter.drawText(QPointF(right - painter.fontMetrics().horizontalAdvance(pageNumber), baseline),
                     pageNumber);
    painter.restore();
}

}  // namespace

void WritePdf(const Manual& manual, const PageGeometry& page, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Margins are zero because the translate below places the text area itself.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(manual.title);
    writer.setCreator("ziehwerk-manual");

    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("cannot start a PDF in " + path.toStdString());
    const QTextDocument& document = *manual.document;
    // Document units are 96 dpi pixels, so at 1200 dpi this scale would be 12.5.
    const double scale = writer.resolution() / kUnitsPerInch;
    const double height = page.textHeight();
    // pageCount comes from the page size Paginate set, which is the text area only.
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0)
            writer.newPage();
        painter.save();
        painter.scale(scale, scale);
        // Moves the document up by the pages before this one. For index 2 and a text height of
        // about 956 units, the band starting at y≈1912 lands at the top margin.
        painter.translate(page.leftMm * kUnitsPerMm, page.topMm * kUnitsPerMm - index * height);
        // The area is given in document coordinates, in which this page's band runs from index ×
        // height down one height.
        const QRectF area(0, index * height, page.textWidth(), height);
        painter.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        // Drawn after restore, so the footer avoids both the document scale and the clip. The
        // first page has none, and the first footer reads 2.
        if (index > 0)
            drawFooter(painter, writer, page, manual.title, index + 1);
    }
    painter.end();
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
}

}  // namespace manual
