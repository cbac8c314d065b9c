/*
 * Builds the manual's QTextDocument from Markdown in a fixed order. Typeset first styles every
 * heading and ordinary block, then tables, then scales screenshots and adds their captions, reads
 * the title and finally inserts the table of contents. Captions and contents are inserted after
 * the styling loop, so they keep the formats they are given here. Headings, captioned images and
 * sentences that lead into a list carry kKeepWithNext, which Pagination reads. The contents lines
 * are returned with their headings so that Paginate can append the page numbers.
 */
#include "Typesetting.h"

#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace manual {

namespace {

const QString kTextFont = "DejaVu Sans";
const QString kCodeFont = "DejaVu Sans Mono";
constexpr double kTextPoints = 10;
constexpr double kCodePoints = 9;
const QColor kTextColour(0x22, 0x22, 0x22);
const QColor kHeadingColour(0x1f, 0x3a, 0x5f);
const QColor kCaptionColour(0x55, 0x55, 0x55);
const QColor kCodeBackground(0xf0, 0xf0, 0xf0);
const QColor kRuleColour(0x99, 0x99, 0x99);
const QColor kTableHeadBackground(0xe6, 0xec, 0xf3);

// Point size of the heading text, then the block's top and bottom margins in document units.
struct HeadingStyle {
    double points;
    double above;
    double below;
};

// Level 1 is the title, with no space above it. Levels 4 and deeper share the last style.
HeadingStyle headingStyle(int level) {
    switch (level) {
        case 1:
            return {24, 0, 16};
        case 2:
            return {16, 20, 8};
        case 3:
            return {13, 16, 6};
        default:
            return {11, 12, 4};
    }
}

// A fragment's span and format, copied out so that formats can be rewritten after the iteration
// has finished.
struct FragmentRange {
    int position;
    int length;
    QTextCharFormat format;
};

std::vector<FragmentRange> fragments(const QTextBlock& block) {
    std::vector<FragmentRange> ranges;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid())
            ranges.push_back({fragment.position(), fragment.length(), fragment.charFormat()});
    }
    return ranges;
}

// A paragraph of nothing but a screenshot.
bool isImageBlock(const QTextBlock& block) {
    const auto ranges = fragments(block);
    // An empty block has no fragments and counts as text, not as an image.
    return !ranges.empty() && std::all_of(ranges.begin(), ranges.end(), [](const auto& range) {
        return range.format.isImageFormat();
    });
}

// Rewrites the character format of every fragment of a block; collected first, because a new
// format may merge fragments.
template <typename Change>
void restyleCharacters(QTextDocument& document, const QTextBlock& block, Change change) {
    QTextCursor cursor(&document);
    // Taken by value: the change edits a copy, which is then applied to the fragment's original
    // span.
    for (FragmentRange range : fragments(block)) {
        change(range.format);
        cursor.setPosition(range.position);
        cursor.setPosition(range.position + range.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(range.format);
    }
}

void setBlockFormat(const QTextBlock& block, const QTextBlockFormat& format) {
    QTextCursor(block).setBlockFormat(format);
}

void styleHeading(QTextDocument& document, const QTextBlock& block) {
    const HeadingStyle style = headingStyle(block.blockFormat().headingLevel());
    restyleCharacters(document, block, [&](QTextCharFormat& format) {
        // Cleared so that only the point size set here decides the heading's size.
        format.clearProperty(QTextFormat::FontSizeAdjustment);
        format.setFontPointSize(style.points);
        format.setFontWeight(QFont::Bold);
        format.setForeground(kHeadingColour);
    });
    QTextBlockFormat format = block.blockFormat();
    format.setTopMargin(style.above);
    format.setBottomMargin(style.below);
    // Keeps the heading on the same page as its first paragraph.
    format.setProperty(kKeepWithNext, true);
    setBlockFormat(block, format);
}

void styleText(QTextDocument& document, const QTextBlock& block) {
    restyleCharacters(document, block, [](QTextCharFormat& format) {
        // A colour that is already set on the fragment is left as it is.
        if (!format.hasProperty(QTextFormat::ForegroundBrush))
            format.setForeground(kTextColour);
        // Fixed-pitch fragments, that is inline code, get the code font, size and a grey
        // background.
        if (format.fontFixedPitch()) {
            format.setFontFamilies(QStringList{kCodeFont});
            format.setFontPointSize(kCodePoints);
            format.setBackground(kCodeBackground);
        }
    });
    QTextBlockFormat format = block.blockFormat();
    // Paragraph spacing comes from bottom margins only.
    format.setTopMargin(0);
    if (QTextCursor(block).currentTable()) {
        // The cell padding spaces table rows already.
        format.setBottomMargin(0);
        format.setLineHeight(110, QTextBlockFormat::ProportionalHeight);
        setBlockFormat(block, format);
        return;
    }
    format.setLineHeight(120, QTextBlockFormat::ProportionalHeight);
    const QTextList* list = block.textList();
    // itemNumber counts from 0. In a three-item list, items 0 and 1 get 3 units below them and
    // item 2 gets 7, like a paragraph.
    const bool lastOfList = list && list->itemNumber(block) == list->count() - 1;
    format.setBottomMargin(list && !lastOfList ? 3 : 7);
    // A sentence ending in ':' directly before a list stays on the list's page.
    if (!list && block.text().endsWith(':') && block.next().textList())
        format.setProperty(kKeepWithNext, true);
    setBlockFormat(block, format);
}

// A screenshot with a thin grey frame, so that a window's light edge does not fade into the
// paper.
QImage readImage(const QString& folder, const QString& name) {
    // A relative name is joined to the Markdown's folder; anything else is used as given.
    const QString path = QUrl(name).isRelative() ? folder + "/" + name : name;
    const QImage image(path);
    if (image.isNull())
        throw std::runtime_error("cannot read the image " + path.toStdString());
    // Two pixels larger and filled with the rule colour, so the picture drawn at (1,1) leaves a
    // one-pixel frame.
    QImage framed(image.width() + 2, image.height() + 2, QImage::Format_RGB32);
    framed.fill(kRuleColour);
    QPainter painter(&framed);
    painter.drawImage(1, 1, image);
    return framed;
}

// Every screenshot is drawn at the one scale at which the widest fits the text width, so text
// in a dialog has the same size as text in the window.
void placeImages(QTextDocument& document, const QString& folder, double textWidth) {
    // Keyed by name: an image used several times is read and registered once.
    std::map<QString, QImage> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (const FragmentRange& range : fragments(block))
            if (range.format.isImageFormat()) {
                const QString name = range.format.toImageFormat().name();
                if (!images.count(name))
                    images[name] = readImage(folder, name);
            }
    // Starting at 1 keeps the division defined when there are no images, which gives a scale of 1.
    int widest = 1;
    for (const auto& [name, image] : images) {
        widest = std::max(widest, image.width());
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    // Never enlarges. Example: a text width of about 627 units and a widest framed image of 1202
    // px give a scale of about 0.52 for every image.
    const double scale = std::min(1.0, textWidth / widest);

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!isImageBlock(block))
            continue;
        QString caption;
        restyleCharacters(document, block, [&](QTextCharFormat& format) {
            QTextImageFormat image = format.toImageFormat();
            // Each name was loaded in the first loop, so this lookup finds the picture.
            const QImage& picture = images[image.name()];
            image.setWidth(picture.width() * scale);
            image.setHeight(picture.height() * scale);
            // The Markdown alt text becomes the caption.
            caption = image.property(QTextFormat::ImageAltText).toString();
            format = image;
        });
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(Qt::AlignHCenter);
        format.setTopMargin(4);
        format.setBottomMargin(caption.isEmpty() ? 10 : 3);
        // Only a captioned image is kept with the block after it, which is its caption.
        format.setProperty(kKeepWithNext, !caption.isEmpty());
        setBlockFormat(block, format);
        if (caption.isEmpty())
            continue;
        QTextBlockFormat captionFormat;
        captionFormat.setAlignment(Qt::AlignHCenter);
        captionFormat.setBottomMargin(12);
        QTextCharFormat captionText;
        captionText.setFontItalic(true);
        captionText.setFontPointSize(kCodePoints);
        captionText.setForeground(kCaptionColour);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertBlock(captionFormat, captionText);
        cursor.insertText(caption);
        // Moves on from the new caption block, so the next pass starts at the block that followed
        // the image.
        block = cursor.block();
    }
}

void styleTables(QTextDocument& document) {
    // Only tables that are direct children of the root frame are styled.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.5);
        format.setBorderBrush(kRuleColour);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // The first row is the header row, which the layout repeats on each page the table spans.
        format.setHeaderRowCount(1);
        format.setTopMargin(4);
        format.setBottomMargin(10);
        table->setFormat(format);
        // Header cells are marked by their background only.
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat head = cell.format();
            head.setBackground(kTableHeadBackground);
            cell.setFormat(head);
        }
    }
}

// The table of contents goes before the first chapter, and the first chapter begins a page.
std::vector<ContentsLine> insertContents(QTextDocument& document, const QString& title,
                                         double textWidth) {
    // Level 1, the title, is left out of the contents.
    std::vector<QTextBlock> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() >= 2)
            headings.push_back(block);
    // Without chapters there is no contents and no page break.
    if (headings.empty())
        return {};

    // The contents go after the block that precedes the first chapter.
    QTextCursor cursor(headings.front().previous());
    cursor.movePosition(QTextCursor::EndOfBlock);
    const HeadingStyle style = headingStyle(2);
    QTextBlockFormat titleFormat;
    titleFormat.setTopMargin(style.above);
    titleFormat.setBottomMargin(style.below);
    titleFormat.setProperty(kKeepWithNext, true);
    QTextCharFormat titleText;
    titleText.setFontPointSize(style.points);
    titleText.setFontWeight(QFont::Bold);
    titleText.setForeground(kHeadingColour);
    cursor.insertBlock(titleFormat, titleText);
    cursor.insertText(title);

    std::vector<ContentsLine> lines;
    for (const QTextBlock& heading : headings) {
        const int level = heading.blockFormat().headingLevel();
        // Each level below 2 is indented by 18 units: level 3 by 18, level 4 by 36.
        const double indent = (level - 2) * 18.0;
        QTextBlockFormat format;
        format.setLeftMargin(indent);
        format.setTopMargin(level == 2 ? 7 : 2);
        format.setBottomMargin(1);
        // The tab stop is shortened by the indent, so every level's page number ends at the same
        // right edge.
        format.setTabPositions({QTextOption::Tab(textWidth - indent, QTextOption::RightTab)});
        QTextCharFormat text;
        text.setFontPointSize(kTextPoints);
        text.setFontWeight(level == 2 ? QFont::Bold : QFont::Normal);
        text.setForeground(kTextColour);
        cursor.insertBlock(format, text);
        // The trailing tab is where Paginate appends the page number, at the end of the block.
        cursor.insertText(heading.text() + "\t");
        lines.push_back({heading, cursor.block()});
    }

    // The first chapter starts a new page. It needs no top margin at the top of a page.
    QTextBlockFormat chapter = headings.front().blockFormat();
    chapter.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    chapter.setTopMargin(0);
    QTextCursor(headings.front()).setBlockFormat(chapter);
    return lines;
}

}  // namespace

// The markdown is parsed, styled, illustrated and given a contents listing in that order.
Manual Typeset(const QString& markdown, const QString& imageFolder, const QString& contentsTitle,
               const PageGeometry& page) {
    Manual manual;
    manual.document = std::make_unique<QTextDocument>();
    QTextDocument& document = *manual.document;
    QFont font(kTextFont);
    font.setPointSizeF(kTextPoints);
    document.setDefaultFont(font);
    // Page margins come from PageGeometry, not from the document.
    document.setDocumentMargin(0);
    document.setMarkdown(markdown);

    // Runs before any caption or contents block exists, so those are not restyled.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            styleHeading(document, block);
        else if (!isImageBlock(block))
            styleText(document, block);
    }
    styleTables(document);
    placeImages(document, imageFolder, page.textWidth());
    // Read before the contents are inserted. This is the first block's text, normally the level-1
    // heading.
    manual.title = document.begin().text();
    manual.contents = insertContents(document, contentsTitle, page.textWidth());
    return manual;
}

}  // namespace manual
