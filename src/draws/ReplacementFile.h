#pragma once
// The one way the program replaces a file: a complete new copy is written under a unique name in
// the same folder (created exclusively, so nothing planted there is followed or shared with
// another process), flushed to the disk and renamed over the old file in one step. Until the
// rename the old file is untouched; a failure removes the copy and says why.
#include <string>
#include <string_view>

namespace zw {

class ReplacementFile {
public:
    // Checks the file to replace (WriteTarget) and creates the copy with the old file's mode.
    explicit ReplacementFile(const std::string& path);
    ~ReplacementFile();  // removes the copy unless committed
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void write(std::string_view data);
    // Flushes the copy and puts it in the place of the old file.
    void commit();

    const std::string& target() const { return m_target; }
    const std::string& temporary() const { return m_temporary; }

private:
    [[noreturn]] void fail(int errorNumber);

    std::string m_path;       // as the caller named it, for messages
    std::string m_target;     // the file that is replaced (a link's target)
    std::string m_temporary;  // the copy
    int m_fd = -1;
    off_t m_written = 0;
    bool m_committed = false;
};

// A unique name for a copy beside target; RemoveStaleTemporaries recognises it.
std::string TemporaryNameFor(const std::string& target);

// Removes copies of ours in folder that a process left which no longer runs (killed, crashed,
// power lost). Copies of a running process stay. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);

// Flushes a folder's entries, so that a rename in it survives a power loss.
void SyncFolder(const std::string& folder);

}  // namespace zw
