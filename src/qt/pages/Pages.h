#pragma once
// Each page of the main window lays out the widgets of its declared controls.
#include <QWidget>

#include "qt/ControlBinder.h"

namespace zw::qt {

void BuildTipPage(ControlBinder& binder);           // "Lottotipp"
void BuildCalculationPages(ControlBinder& binder);  // "Berechnung" with its four inner pages
void BuildDiagramPage(ControlBinder& binder);       // "Diagramm"
void BuildDatabasePage(ControlBinder& binder);      // "Datenbank"
void BuildInternetPage(ControlBinder& binder);      // "Internet-Optionen"
void BuildWheelPage(ControlBinder& binder);         // "Systeme"
void BuildBookPage(ControlBinder& binder);          // "Meine Scheine"

// "1. Ziehung" or "2. Ziehung" beside the draw in view on a night of two rounds, else empty.
QWidget* DrawRoundLabel(ControlBinder& binder, const char* objectName);

// "Gewinnchancen": the exact chances of the filled tip rows, following every change of the sheet.
QWidget* OddsPanelBox(ControlBinder& binder);

// A label and a control side by side, for form-like rows.
QWidget* Row(ControlBinder& binder, std::initializer_list<const char*> names, bool stretch = true);

}  // namespace zw::qt
