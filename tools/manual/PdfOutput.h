#pragma once
// Prints the paginated manual into a PDF: the text area of each page and, from the second page
// on, a footer with the title and the page number.
#include <QString>

#include "PageGeometry.h"
#include "Typesetting.h"

namespace manual {

// Writes the whole file or leaves an existing one as it was; throws std::runtime_error.
void WritePdf(const Manual& manual, const PageGeometry& page, const QString& path);

}  // namespace manual
