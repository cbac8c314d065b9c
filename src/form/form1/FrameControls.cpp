/*
 * Builds the outer layout that the other declaration functions hang their controls on.
 * PageControl1 sits under Form1 with five top pages, and PageControl2 sits inside TabSheet6
 * (Berechnung) with four sub-pages. Each page control is pushed before the pages that name it as
 * parent. The page names set here, such as TabSheet1 and TabSheet2, are the parents used by the
 * page functions.
 */
#include "form/DeclarationBuilder.h"
#include "form/Form1Declaration.h"

namespace zw {

using namespace decl;

// The page control with its five pages, the status bar, the stop button and the hidden memos.
void DeclareFrame(std::vector<ControlDecl>& out) {
    out.push_back(Make("PageControl1", ControlKind::PageControl, "Form1"));
    out.push_back(Page("TabSheet1", "PageControl1", "Lottotipp"));
    out.push_back(Page("TabSheet6", "PageControl1", "Berechnung"));
    out.push_back(Page("TabSheet5", "PageControl1", "Diagramm"));
    out.push_back(Page("TabSheet2", "PageControl1", "Datenbank"));
    out.push_back(Page("TabSheet3", "PageControl1", "Internet-Optionen"));
    out.push_back(Make("PageControl2", ControlKind::PageControl, "TabSheet6"));
    out.push_back(Page("TabSheet8", "PageControl2", "Statistisch"));
    out.push_back(Page("TabSheet9", "PageControl2", "Schein Optimierung"));
    out.push_back(Page("TabSheet7", "PageControl2", "Mathematisch"));
    out.push_back(Page("TabSheet10", "PageControl2", "Allgemein"));
    out.push_back(Make("StatusBar1", ControlKind::StatusBar, "Form1"));
    // Stopp runs HideStopButton and Abbrechen runs CancelAnalysis: these are two controls with two
    // separate actions, both placed directly on Form1.
    ControlDecl stop =
        Speed("SpeedButton8", "Form1", "Stopp", "Stoppt das Einlesen").Runs(Action::HideStopButton);
    out.push_back(stop);
    out.push_back(
        Bit("AbbrechenButton", "Form1", "Abbrechen", "Bricht die laufende Analyse ab (Esc)")
            .Runs(Action::CancelAnalysis));
    out.push_back(Make("Memo2", ControlKind::Memo, "Form1"));
}

}  // namespace zw
