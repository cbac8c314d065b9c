#include <vector>

#include "ui/ActionTable.h"
#include "ui/MainForm.h"
#include "ui/PageHandlers.h"

namespace zw {

void AddBookPageHandlers(ActionTable& table, MainForm& main) {
    BookPage& book = main.book;
    table.add(Action::AddSheetToBook, [&book] { book.AddFromSheet(); });
    // The rows of the wheel on the page "Systeme", none while it holds no wheel.
    table.add(Action::AddWheelToBook, [&main] {
        std::vector<odds::RowMask> rows;
        if (main.wheels.Result())
            rows.assign(main.wheels.Result()->rows.begin(), main.wheels.Result()->rows.end());
        main.book.AddFromWheel(rows);
    });
    table.add(Action::AddTipFileToBook, [&book] { book.AddFromTipFile(); });
    table.add(Action::RemoveFromBook, [&book] { book.RemoveSelected(); });
    table.add(Action::CheckBook, [&book] { book.Refresh(); });
    table.add(Action::ExportBook, [&book] { book.ExportAsked(); });
    table.add(Action::ImportBook, [&book] { book.ImportAsked(); });
}

}  // namespace zw
