#pragma once
// Lays the manual out on its pages: a heading, a screenshot or a sentence that introduces a list
// never ends a page apart from what follows it, and the table of contents gets page numbers.
#include "PageGeometry.h"
#include "Typesetting.h"

namespace manual {

void Paginate(Manual& manual, const PageGeometry& page);

// The page (from 0) on which the block's first line is printed.
int PageOf(const QTextBlock& block, double pageHeight);

}  // namespace manual
