#pragma once
// A main window and a fresh number-selection dialog for tests of the dialog model.
#include "form/Form1Declaration.h"
#include "form/Form6Declaration.h"
#include "generator/Form6.h"
#include "support/FakePlatform.h"

namespace zw::test {

struct Form6Fixture {
    FakePlatform platform;
    TForm1 form{Form1Declaration(), platform};
    TForm6 dialog{Form6Declaration(), form};
};

}  // namespace zw::test
