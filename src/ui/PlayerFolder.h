#pragma once
// The installed program's folder of the player's files, made ready at start-up.
#include <string>

namespace zw {

struct TForm1;

// Creates Home when it is missing, makes sure the program can write there, and at the first start
// puts a copy of the bundled database (bundledDatabase) in place, saying so. A folder that cannot
// be made or written, or a missing bundled database, is said with its path; the database is then
// not made, and false tells the caller that the program cannot start. An old 16-byte database in
// Home is converted by the start-up as always, so no copy is made beside it.
bool PreparePlayerFolder(TForm1& form, const std::string& bundledDatabase);

}  // namespace zw
