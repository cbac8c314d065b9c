#include <gtest/gtest.h>

#include <algorithm>

#include "cli/Command.h"
#include "cli/ControlSetter.h"
#include "draws/Dates.h"
#include "draws/TippSchein.h"
#include "form/Form1Declaration.h"
#include "support/FakePlatform.h"
#include "ui/MainForm.h"
#include "ui/Settings.h"

namespace zw {
namespace {

struct Window {
    test::FakePlatform platform;
    MainForm main{platform, "/nonexistent/", "/nonexistent/settings.reg"};
};

// A value of the setting's kind that differs from the window's default and that start-up keeps
// (in range, a start date older than a week, a tip number unique in its row).
SettingValue otherValue(const Setting& s, MainForm& main) {
    const SettingValue now = CurrentValue(s, main.form, main.links);
    switch (s.kind) {
        case SettingKind::Bool:
            return !std::get<bool>(now);
        case SettingKind::Integer: {
            const int current = std::get<int>(now);
            if (s.min && s.max)
                return current == *s.min ? *s.max : *s.min;
            return current + 7;
        }
        case SettingKind::Text:
            if (const auto position = TipFieldPosition(s.name))
                return std::to_string(position->first * 4 + position->second + 1);
            if (const Control* upDown = main.form.UpDownOf(s.name))
                return std::to_string(upDown->position == upDown->min ? upDown->max : upDown->min);
            return "x-" + s.name;
        case SettingKind::Date:
            return static_cast<double>(*s.min + 100);
    }
    return {};
}

std::string asArgument(const SettingValue& value) {
    if (const bool* b = std::get_if<bool>(&value))
        return *b ? "1" : "0";
    if (const int* n = std::get_if<int>(&value))
        return std::to_string(*n);
    if (const double* d = std::get_if<double>(&value))
        return FormatIsoDate(*d);
    return std::get<std::string>(value);
}

TEST(SettingsTable, EveryStoredRowComesBackAfterARestart) {
    int stored = 0;
    for (const Setting& s : SettingsTable()) {
        if (s.storedAs.empty())
            continue;
        ++stored;
        Window first;
        const SettingValue value = otherValue(s, first.main);
        ApplyStoredValue(s, first.main.form, first.main.links, value);
        // Without a proxy host start-up puts the port back to 80.
        if (s.name == "ProxyPortEdit")
            first.main.form["ProxyHostEdit"].text = "proxy";
        SettingsStore store;
        WriteSettings(first.main.form, store, first.main.links);

        Window second;
        const SettingsStore back = SettingsStore::FromText(store.ToText());
        ReadSettingsBeforeLanguage(second.main.form, back, second.main.links);
        ReadSettingsAfterLanguage(second.main.form, back, second.main.links);
        EXPECT_EQ(CurrentValue(s, second.main.form, second.main.links), value) << s.name;
    }
    EXPECT_EQ(stored, 1 + 34 + 2 + 1 + 20 + 72 + 2 + 3 + 1 + 3 + 1 + 2 + 1);
}

TEST(SettingsTable, EverySettableRowIsSetByTheCommandLine) {
    for (const Setting& s : SettingsTable()) {
        Window w;
        const SettingValue value = otherValue(s, w.main);
        const std::string assignment = s.name + "=" + asArgument(value);
        if (!s.settable) {
            EXPECT_THROW(cli::SetControl(w.main, assignment), cli::UsageError) << s.name;
            continue;
        }
        cli::SetControl(w.main, assignment);
        EXPECT_EQ(CurrentValue(s, w.main.form, w.main.links), value) << s.name;
    }
}

TEST(SettingsTable, RangedRowsRefuseValuesOutsideTheirRange) {
    Window w;
    for (const Setting& s : SettingsTable()) {
        if (!s.settable || s.kind != SettingKind::Integer)
            continue;
        ASSERT_TRUE(s.min && s.max) << s.name;
        const SettingValue before = CurrentValue(s, w.main.form, w.main.links);
        EXPECT_THROW(cli::SetControl(w.main, s.name + "=" + std::to_string(*s.max + 1)),
                     cli::UsageError)
            << s.name;
        EXPECT_THROW(cli::SetControl(w.main, s.name + "=" + std::to_string(*s.min - 1)),
                     cli::UsageError)
            << s.name;
        EXPECT_EQ(CurrentValue(s, w.main.form, w.main.links), before) << s.name;
    }
    EXPECT_THROW(cli::SetControl(w.main, "DateTimePicker2=1994-11-18"), cli::UsageError);
}

// A setting kept for an up-down takes exactly the range the control declares: the window shows
// that range, start-up keeps a stored value within it and `--set` accepts its ends.
TEST(SettingsTable, EachUpDownSettingHasItsControlsDeclaredRange) {
    Window w;
    int held = 0;
    for (const Setting& s : SettingsTable()) {
        if (s.home != SettingHome::Control || s.kind != SettingKind::Integer)
            continue;
        const auto& controls = Form1Declaration().controls;
        const auto decl = std::ranges::find(controls, s.name, &ControlDecl::name);
        ASSERT_NE(decl, controls.end()) << s.name;
        ASSERT_EQ(decl->kind, ControlKind::UpDown) << s.name;
        ++held;
        EXPECT_EQ(s.min, decl->min) << s.name;
        EXPECT_EQ(s.max, decl->max) << s.name;
        for (const int end : {decl->min, decl->max}) {
            EXPECT_NO_THROW(cli::SetControl(w.main, s.name + "=" + std::to_string(end))) << s.name;
            EXPECT_EQ(w.main.form[s.name].position, end) << s.name;
        }
    }
    EXPECT_GT(held, 10);
}

// Settings files Ziehwerk stored before must stay readable: the names and kinds in the file
// never change, whatever the controls are called in the code.
TEST(SettingsTable, TheStoredNamesAndKindsStayAsTheyWere) {
    std::vector<std::pair<std::string, SettingKind>> expected;
    const auto add = [&](const std::string& name, SettingKind kind) {
        expected.push_back({name, kind});
    };
    add("Losnummer", SettingKind::Text);
    for (int n = 1; n <= 36; ++n)
        if (n != 21 && n != 33)
            add("Chekcbox" + std::to_string(n), SettingKind::Bool);
    add("height", SettingKind::Integer);
    add("width", SettingKind::Integer);
    add("Sprache", SettingKind::Integer);
    for (int n = 1; n <= 21; ++n)
        if (n != 19)
            add("UpDown" + std::to_string(n), SettingKind::Integer);
    for (const TippRow& row : kTippSchein)
        for (int field : row.fields)
            add(FieldName(field), SettingKind::Text);
    for (const char* name :
         {"ZWEIPREIS", "EINPREIS", "ProxyHostEdit", "ProxyPortEdit", "UpdateServer"})
        add(name, SettingKind::Text);
    add("HttpTimeout", SettingKind::Integer);
    for (const char* name : {"ProgramPage", "PartnerPage", "WebDomain"})
        add(name, SettingKind::Text);
    add("WheelSeconds", SettingKind::Integer);
    add("Jackpot", SettingKind::Text);
    add("SoldRows", SettingKind::Text);
    add("DateTimePicker2", SettingKind::Date);

    std::vector<std::pair<std::string, SettingKind>> actual;
    for (const Setting& s : SettingsTable())
        if (!s.storedAs.empty())
            actual.push_back({s.storedAs, s.kind});
    EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace zw
