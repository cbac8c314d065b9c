#pragma once
// Turns the manual's Markdown into a styled QTextDocument: headings, paragraphs, lists, tables,
// screenshots at one common scale with their captions, and a table of contents before the first
// chapter.
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>
#include <vector>

#include "PageGeometry.h"

namespace manual {

// Set on a block that must not end a page apart from the block after it: a heading, a
// screenshot above its caption, a sentence that introduces a list.
constexpr int kKeepWithNext = QTextFormat::UserProperty + 1;

struct ContentsLine {
    QTextBlock heading;  // the heading the line names
    QTextBlock line;     // the line in the table of contents, which receives the page number
};

struct Manual {
    std::unique_ptr<QTextDocument> document;
    QString title;  // the first heading
    std::vector<ContentsLine> contents;
};

// Image paths are taken relative to imageFolder. Throws std::runtime_error when an image cannot
// be read: a manual without its pictures is not written.
Manual Typeset(const QString& markdown, const QString& imageFolder, const QString& contentsTitle,
               const PageGeometry& page);

}  // namespace manual
