// ziehwerk-manual: typesets the manual's Markdown with its screenshots into a PDF for A4 paper:
// the title, a table of contents with page numbers, then the chapters, with page numbers below.
//
//   ziehwerk-manual MARKDOWN PDF
//
// Images are found relative to the Markdown file; a missing one stops the tool, so a manual is
// never written without its pictures. A file named *.de.md gets a German table of contents.
// Runs without a display (offscreen).
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "Pagination.h"
#include "PdfOutput.h"
#include "Typesetting.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The document's unit is then the 96 dpi pixel of PageGeometry, whatever the screen says.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ziehwerk-manual MARKDOWN PDF\n");
        return 2;
    }
    const QString markdownPath = QString::fromLocal8Bit(argv[1]);
    const QString pdfPath = QString::fromLocal8Bit(argv[2]);
    QFile source(markdownPath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "ziehwerk-manual: cannot read %s\n", argv[1]);
        return 1;
    }
    const QFileInfo info(markdownPath);
    const bool german = info.fileName().endsWith(".de.md");
    try {
        const manual::PageGeometry page;
        manual::Manual typeset =
            manual::Typeset(QString::fromUtf8(source.readAll()), info.absolutePath(),
                            german ? "Inhalt" : "Contents", page);
        manual::Paginate(typeset, page);
        manual::WritePdf(typeset, page, pdfPath);
        std::printf("%s: %d pages\n", argv[2], typeset.document->pageCount());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ziehwerk-manual: %s\n", error.what());
        return 1;
    }
    return 0;
}
