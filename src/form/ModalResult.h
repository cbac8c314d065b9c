#pragma once

namespace zw {

// How a modal dialog was closed.
enum class ModalResult {
    None,  // still open
    Ok,
    Cancel,  // the window was closed
    Abort,
    Retry,
};

}  // namespace zw
