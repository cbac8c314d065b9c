#include "generator/CalculationSettings.h"

namespace zw {

namespace {
constexpr int kNumbersPerRow = 6;
}

void UpDown15MouseDown(TForm1& form) {
    form.UpDown(15).max = kNumbersPerRow - form.Pos(16);
}

void UpDown16MouseDown(TForm1& form) {
    form.UpDown(16).max = kNumbersPerRow - form.Pos(15);
}

void UpDown3MouseDown(TForm1& form) {
    form.UpDown(9).max = form.Pos(3);
    form.UpDown(3).min = form.Pos(9);
}

void UpDown9MouseUp(TForm1& form) {
    form.UpDown(3).min = form.Pos(9);
}

}  // namespace zw
