#pragma once
// Each part of the main window binds the actions its controls name to their operations; the main
// window puts the parts together. A new button's operation goes beside its page's others.
namespace zw {

class ActionTable;
class MainForm;

void AddFrameHandlers(ActionTable& table, MainForm& main);  // the menu, the frame, the links
void AddTipPageHandlers(ActionTable& table, MainForm& main);
void AddDatabasePageHandlers(ActionTable& table, MainForm& main);
void AddCalculationPageHandlers(ActionTable& table, MainForm& main);  // the spin fields
void AddStatisticsHandlers(ActionTable& table, MainForm& main);       // every page's diagrams
void AddWheelPageHandlers(ActionTable& table, MainForm& main);
void AddBookPageHandlers(ActionTable& table, MainForm& main);

}  // namespace zw
