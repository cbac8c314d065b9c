// ziehwerk-manual: typesets the manual's Markdown (docs/manual.<lang>.md) with its screenshots
// into a PDF: a title page line, a table of contents naming every section, then the text.
//
//   ziehwerk-manual MARKDOWN PDF
//
// Images are found relative to the Markdown file; a missing one is reported and left out.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <cstdio>

namespace {

constexpr double kMarginMm = 20;

// The headings of level 2 and 3, indented by level, as Markdown list lines.
QString contents(const QString& markdown, const QString& title) {
    QString list = "## " + title + "\n\n";
    for (const QString& line : markdown.split('\n')) {
        if (line.startsWith("### "))
            list += "    - " + line.mid(4) + "\n";
        else if (line.startsWith("## "))
            list += "- " + line.mid(3) + "\n";
    }
    return list + "\n";
}

// Screenshots keep their proportions and fit the text width.
void fitImages(QTextDocument& document, const QString& folder, double textWidth) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image(folder + "/" + format.name());
            if (image.isNull()) {
                std::fprintf(stderr, "ziehwerk-manual: missing image %s\n",
                             qPrintable(format.name()));
                continue;
            }
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
            const double width = std::min<double>(image.width(), textWidth);
            format.setWidth(width);
            format.setHeight(width * image.height() / image.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ziehwerk-manual MARKDOWN PDF\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "ziehwerk-manual: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString markdown = QString::fromUtf8(source.readAll());
    const bool german = QFileInfo(source).fileName().contains(".de.");

    // The title line stays first; the table of contents follows it.
    const qsizetype firstBreak = markdown.indexOf('\n');
    const QString titleLine = markdown.left(firstBreak);
    const QString body = markdown.mid(firstBreak + 1);
    const QString full = titleLine + "\n\n" + contents(body, german ? "Inhalt" : "Contents") + body;

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                          QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(titleLine.mid(2));
    writer.setCreator("ziehwerk-manual");

    QTextDocument document;
    QFont font("DejaVu Sans");
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(full);
    const double textWidth =
        writer.pageLayout().paintRectPixels(writer.resolution()).width() * 0.95;
    // Images are measured in the document's own units, which print() scales to the page.
    fitImages(document, QFileInfo(source).absolutePath(), textWidth * 72.0 / writer.resolution());
    document.print(&writer);
    return 0;
}
