#pragma once
// The JSON shapes of the command-line contract.
#include <nlohmann/json.hpp>

#include "draws/Ziehung.h"
#include "form/Form1.h"

namespace zw::cli {

std::string ColourText(Colour colour);   // "#rrggbb", "window", "series"
nlohmann::json SheetJson(TForm1& form);  // the twelve rows
nlohmann::json ViewJson(TForm1& form);   // the draw in view
nlohmann::json StatistikJson(const TForm1& form);
nlohmann::json DrawJson(const TZiehung& draw);  // date, numbers, bonus
std::string DrawLine(const TZiehung& draw);     // "dd.mm.yyyy n n n n n n  B: b"

// Every text in the object (values and keys) as valid UTF-8: CSV cells, paths, arguments and
// settings may hold any bytes, and the JSON printer would abort on them. Stray bytes are taken
// from the Windows-1252 code page, so a Latin-1 "ü" still reads "ü".
nlohmann::json WithValidUtf8(const nlohmann::json& value);
// The object printed as the contract wants it: indented, always valid UTF-8.
std::string JsonText(const nlohmann::json& value);

}  // namespace zw::cli
