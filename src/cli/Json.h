#pragma once
// The JSON shapes of the command-line contract.
#include <nlohmann/json.hpp>

#include "core/Form1.h"

namespace zw::cli {

std::string ColourText(Colour colour);   // "#rrggbb", "window", "series"
nlohmann::json SheetJson(TForm1& form);  // the twelve rows
nlohmann::json ViewJson(TForm1& form);   // the draw in view
nlohmann::json StatistikJson(const TForm1& form);

}  // namespace zw::cli
