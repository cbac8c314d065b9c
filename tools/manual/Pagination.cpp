#include "Pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>

namespace manual {

namespace {

// Moves the first block that ends a page apart from its successor to the next page; false when
// there is none.
bool breakOneStrandedBlock(QTextDocument& document, double pageHeight) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (!format.boolProperty(kKeepWithNext) || !block.next().isValid() ||
            format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue;
        if (PageOf(block, pageHeight) == PageOf(block.next(), pageHeight))
            continue;
        QTextBlockFormat broken = format;
        broken.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(broken);
        return true;
    }
    return false;
}

}  // namespace

int PageOf(const QTextBlock& block, double pageHeight) {
    const QTextDocument* document = block.document();
    // Lines in a table are placed relative to their cell: take the table's top instead.
    if (QTextTable* table = QTextCursor(block).currentTable())
        return static_cast<int>((document->documentLayout()->frameBoundingRect(table).top() + 1) /
                                pageHeight);
    // The middle of the first line: a line never straddles two pages, its top edge may.
    const QTextLayout* layout = block.layout();
    double y = layout->position().y();
    if (layout->lineCount() > 0)
        y += layout->lineAt(0).y() + layout->lineAt(0).height() / 2;
    return static_cast<int>(y / pageHeight);
}

void Paginate(Manual& manual, const PageGeometry& page) {
    QTextDocument& document = *manual.document;
    document.setPageSize(QSizeF(page.textWidth(), page.textHeight()));
    document.documentLayout()->documentSize();
    // Each break can only push later blocks down, so this ends; the bound is a safeguard.
    for (int pass = 0; pass < 200 && breakOneStrandedBlock(document, page.textHeight()); ++pass)
        document.documentLayout()->documentSize();

    // The contents sit on the pages before the first chapter, which begins a page of its own,
    // so their numbers cannot move a heading.
    for (const ContentsLine& line : manual.contents) {
        QTextCursor cursor(line.line);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QString::number(PageOf(line.heading, page.textHeight()) + 1));
    }
}

}  // namespace manual
