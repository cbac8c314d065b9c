#include <gtest/gtest.h>

#include <set>

#include "form/Form1Declaration.h"
#include "support/FakePlatform.h"
#include "ui/MainForm.h"

// The main window's controls name their operations by action, and each page binds the actions of
// its controls: every action has one operation and one control at least that runs it.
namespace zw {
namespace {

std::set<Action> ActionsTheControlsName() {
    std::set<Action> named;
    for (const ControlDecl& decl : Form1Declaration().controls)
        for (const Action action :
             {decl.onClick, decl.onMouseDown, decl.onMouseUp, decl.onChanging})
            if (action != Action::None)
                named.insert(action);
    return named;
}

TEST(ActionBinding, EveryActionHasAnOperationAndAControlThatRunsIt) {
    test::FakePlatform platform;
    const MainForm main(platform, "/nonexistent/", "/nonexistent/settings.reg");
    const std::set<Action> named = ActionsTheControlsName();
    for (std::size_t i = 1; i < kActionCount; ++i) {
        const auto action = static_cast<Action>(i);
        EXPECT_NE(main.actions().find(action), nullptr) << "action " << i << " has no operation";
        EXPECT_TRUE(named.contains(action)) << "no control runs action " << i;
    }
}

TEST(ActionBinding, AnActionIsBoundOnce) {
    ActionTable table;
    table.add(Action::CloseWindow, [] {});
    EXPECT_THROW(table.add(Action::CloseWindow, [] {}), std::logic_error);
    EXPECT_THROW(table.add(Action::None, [] {}), std::logic_error);
}

}  // namespace
}  // namespace zw
