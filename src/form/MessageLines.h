#pragma once
// The numbered texts every operation composes its messages from (the hidden memo "Memo2").
#include <string>
#include <vector>

namespace zw {

class MessageLines {
public:
    MessageLines();  // the German lines by default
    static constexpr int kCount = 56;

    // Line n; a line beyond the end (after a short message file) is empty.
    const std::string& line(int n) const;
    std::size_t size() const { return m_lines.size(); }
    void replaceAll(std::vector<std::string> lines);
    const std::vector<std::string>& all() const { return m_lines; }

    static std::vector<std::string> defaults();

private:
    std::vector<std::string> m_lines;
};

}  // namespace zw
