#pragma once
// The number-selection dialog without a toolkit: one box per number 1..59 with a tick, a weight
// and a colour. The calculation shows the number pool in it, the tip sheet edits one row with it.
// Front ends show this state and forward the dialog's events to the methods below.
#include <array>
#include <string>
#include <string_view>

#include "form/Controls.h"
#include "form/Form1.h"
#include "form/ModalResult.h"

namespace zw {

enum class Form6Mode {
    Calculation,  // Abort and "Rechnen" (OK lies under it)
    Tip,          // Abort, "Zufall" and OK
};

enum class MouseButton { Left, Right, Middle };

class TForm6 {
public:
    static constexpr int kNumbers = 59;
    static constexpr int kTippreiheSize = 26;
    static constexpr int kTimerIntervalMs = 25;

    // A fresh dialog in its initial state: every box ticked, no weights, calculation mode.
    TForm6(const WindowDecl& declaration, TForm1& owner);
    TForm6(const TForm6&) = delete;
    TForm6& operator=(const TForm6&) = delete;

    TForm1& owner;  // the main window: platform, random generator
    ControlStore controls;
    std::string Caption = "Welche Zahlen für die Berechnung";
    std::string StatusBar1;

    std::array<int, kTippreiheSize + 1> Tippreihe{};  // [1..26]: the animation's numbers
    int Losgeht = 0;                                  // the first animation position still rolling
    bool Minus = false;  // set by a right-button release: ticks lower weights
    int MaxTipp = 0;     // the number of animation positions

    Control& CheckBox(int n);
    const Control& CheckBox(int n) const;
    bool Ticked(int n) const { return CheckBox(n).checked; }
    const std::string& Weight(int n) const;
    // Sets a weight as callers and list files do: taken as it is, no rule runs.
    void SetWeight(int n, std::string weight);
    // A change of the tick runs the tick rule, whether the user or the program makes it.
    void SetTicked(int n, bool ticked);
    void SetColour(int n, Colour colour) { CheckBox(n).colour = colour; }
    // Clears every box (each change runs the tick rule) and gives all the normal colour.
    void ClearAll();

    Form6Mode Mode() const;
    void SetMode(Form6Mode mode);
    bool TimerEnabled() const;

    // The result of a button of the bottom panel, or None for a button that does not close.
    static ModalResult ResultOf(std::string_view button);

    // Events.
    void CheckBox1Click(int n);                           // the tick rule
    void CheckBox17MouseDown(int n, MouseButton button);  // a mouse button released over box n
    void CheckBox1MouseMove(int n);                       // the status text for box n
    void SpeedButton1Click();                             // save the list
    void SpeedButton2Click();                             // load a list
    void BitBtn4Click();                                  // start, advance or stop the animation
    void Timer1Timer();                                   // every 25 ms while the animation runs
    void FormClose();                                     // the dialog closes in any way

private:
    void showWeight(int n);
    void setTimer(bool on);
    void tickRolled(int position);

    std::array<Control*, kNumbers + 1> m_boxes{};
    std::array<std::string, kNumbers + 1> m_weights{};
};

}  // namespace zw
