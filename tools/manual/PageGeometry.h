#pragma once
// The printed page of the manual: A4 with its margins, in the document's own unit, the pixel of
// a 96 dpi screen, in which QTextDocument lays out text and images.

namespace manual {

constexpr double kUnitsPerInch = 96.0;
constexpr double kUnitsPerMm = kUnitsPerInch / 25.4;

struct PageGeometry {
    double widthMm = 210;
    double heightMm = 297;
    double leftMm = 22;
    double rightMm = 22;
    double topMm = 20;
    double bottomMm = 24;
    // The page number sits this far above the lower edge of the paper.
    double footerMm = 13;

    double textWidth() const { return (widthMm - leftMm - rightMm) * kUnitsPerMm; }
    double textHeight() const { return (heightMm - topMm - bottomMm) * kUnitsPerMm; }
};

}  // namespace manual
