#pragma once
// The controls of a window as plain data: each window declares its controls once, in the order it
// defines them (the order language files follow), and a ControlStore holds their live state.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/Actions.h"

namespace zw {

enum class ControlKind {
    MenuItem,
    Label,
    Panel,
    Button,       // push button
    BitBtn,       // bitmap button
    SpeedButton,  // flat glyph button
    CheckBox,
    RadioButton,
    TabSheet,
    RadioGroup,
    Edit,    // plain single-line edit field
    UpDown,  // spin control attached to an edit field (its buddy)
    DatePicker,
    PageControl,
    StatusBar,
    Chart,
    Memo,
    Timer,
};

// Colours as 0xRRGGBB, plus the two system colours the program uses.
using Colour = std::uint32_t;
constexpr Colour kClWindow = 0xFF000005;      // the edit field's background
constexpr Colour kClWindowText = 0xFF000008;  // the normal text colour
constexpr Colour kClBtnFace = 0xFF00000F;
constexpr Colour kClInfoBk = 0xFF000018;  // the tooltip background
constexpr Colour kClRed = 0xFF0000;
constexpr Colour kClLime = 0x00FF00;
constexpr Colour kClYellow = 0xFFFF00;
constexpr Colour kClGreen = 0x008000;
constexpr Colour kClBlack = 0x000000;

struct ControlDecl {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    std::string_view parent;  // the page or container it sits on
    std::string_view caption;
    std::string_view hint;
    int value = 0;  // default checked state (0/1) or up-down position
    int min = 0;
    int max = 0;
    std::string_view buddy;     // up-down: the edit field that shows its position
    std::string_view shortcut;  // menu item, e.g. "Ctrl+A"
    // What the control's events run; the main window binds each action to its operation. A
    // click, and an up-down's mouse press, release and change.
    Action onClick = Action::None;
    Action onMouseDown = Action::None;
    Action onMouseUp = Action::None;
    Action onChanging = Action::None;

    // This declaration with a click action: Bit(...).Runs(Action::Label28Click).
    ControlDecl Runs(Action clickHandler) const {
        ControlDecl d = *this;
        d.onClick = clickHandler;
        return d;
    }
};

struct WindowDecl {
    std::string_view name;  // "Form1", "Form3", "Form6"
    std::vector<ControlDecl> controls;
};

struct Control {
    const ControlDecl* decl = nullptr;
    std::string caption;
    std::string hint;
    int charset = 1;  // DEFAULT_CHARSET; 0 Western, 204 Cyrillic ...
    bool checked = false;
    int position = 0;
    int min = 0;
    int max = 0;
    std::string text;  // edit fields
    Colour fontColour = kClWindowText;
    Colour colour = kClWindow;
    bool visible = true;
    bool enabled = true;
    double date = 0;  // date pickers
    double minDate = 0;

    std::string_view name() const { return decl->name; }
    ControlKind kind() const { return decl->kind; }
};

class ControlStore {
public:
    explicit ControlStore(const WindowDecl& window);
    ControlStore(const ControlStore&) = delete;
    ControlStore& operator=(const ControlStore&) = delete;

    std::string_view windowName() const { return m_window.name; }
    Control& operator[](std::string_view name);  // throws std::out_of_range for unknown names
    const Control& operator[](std::string_view name) const;
    Control* find(std::string_view name);
    const Control* find(std::string_view name) const;

    // In definition order.
    std::vector<Control>& all() { return m_controls; }
    const std::vector<Control>& all() const { return m_controls; }

private:
    const WindowDecl& m_window;
    std::vector<Control> m_controls;
    std::unordered_map<std::string_view, std::size_t> m_index;
};

}  // namespace zw
