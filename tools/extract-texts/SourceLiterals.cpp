/*
 * Scans C++ source text once, left to right, and collects each string literal with its text, the
 * line it starts on and the statement text just before it. One cursor and one line counter move
 * forward only through advanceTo, so every skip keeps the line count right. Comments, preprocessor
 * lines with their backslash continuations, character literals and whole identifiers are stepped
 * over. A literal that follows another with only blanks or comments between them is appended to
 * the earlier one.
 */
#include "SourceLiterals.h"

#include <cctype>

namespace zw::tools {

namespace {

class Lexer {
public:
    explicit Lexer(const std::string& s) : m_s(s) {}

    std::vector<SourceLiteral> run() {
        std::vector<SourceLiteral> found;
        bool joinable = false;  // only blanks and comments since the last literal
        while (m_at < m_s.size()) {
            const char c = m_s[m_at];
            if (startsWith("//")) {
                skipTo('\n');
            } else if (startsWith("/*")) {
                const auto end = m_s.find("*/", m_at + 2);
                advanceTo(end == std::string::npos ? m_s.size() : end + 2);
            } else if (c == '#' && atLineStart()) {
                skipPreprocessorLine();
                joinable = false;
            } else if (c == '"' || startsWith("R\"") || startsWith("u8\"") || startsWith("u8R\"")) {
                const int line = m_line;
                const std::size_t start = m_at;
                std::string text = literal();
                // For "ab" "cd" one entry "abcd" results, keeping the line and the preceding
                // statement text of "ab".
                if (joinable && !found.empty()) {
                    found.back().text += text;
                } else {
                    found.push_back({std::move(text), line, statementBefore(start)});
                }
                joinable = true;
                continue;
            } else if (c == '\'') {
                charLiteral();
                joinable = false;
                continue;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                advanceTo(m_at + 1);
                continue;
            } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
                // A whole identifier: a literal's prefix (R, u8) is only ever one at its start.
                std::size_t end = m_at;
                while (end < m_s.size() &&
                       (std::isalnum(static_cast<unsigned char>(m_s[end])) || m_s[end] == '_'))
                    ++end;
                advanceTo(end);
                joinable = false;
            } else {
                advanceTo(m_at + 1);
                joinable = false;
            }
        }
        return found;
    }

private:
    bool startsWith(const char* prefix) const {
        return m_s.compare(m_at, std::char_traits<char>::length(prefix), prefix) == 0;
    }

    // Moves the cursor up to to, never past the end of the text, and counts each newline it passes
    // so m_line stays in step.
    void advanceTo(std::size_t to) {
        for (; m_at < to && m_at < m_s.size(); ++m_at)
            if (m_s[m_at] == '\n')
                ++m_line;
    }

    void skipTo(char c) {
        const auto end = m_s.find(c, m_at);
        advanceTo(end == std::string::npos ? m_s.size() : end);
    }

    bool atLineStart() const {
        // Walks back from the cursor: only blanks and tabs may stand before it on its line, and
        // the start of the text counts as a line start.
        for (std::size_t i = m_at; i-- > 0;) {
            if (m_s[i] == '\n')
                return true;
            if (m_s[i] != ' ' && m_s[i] != '\t')
                return false;
        }
        return true;
    }

    void skipPreprocessorLine() {
        while (m_at < m_s.size() && m_s[m_at] != '\n') {
            if (m_s[m_at] == '\\' && m_at + 1 < m_s.size() && m_s[m_at + 1] == '\n')
                advanceTo(m_at + 2);
            else
                advanceTo(m_at + 1);
        }
    }

    std::string statementBefore(std::size_t start) const {
        std::size_t from = start;
        // Stops after a ';', '{' or '}', or after 120 characters, whichever comes first.
        while (from > 0 && start - from < 120 && m_s[from - 1] != ';' && m_s[from - 1] != '{' &&
               m_s[from - 1] != '}')
            --from;
        return m_s.substr(from, start - from);
    }

    std::string literal() {
        if (startsWith("u8"))
            advanceTo(m_at + 2);
        if (startsWith("R\""))
            return rawLiteral();
        advanceTo(m_at + 1);  // the opening quote
        std::string text;
        // A literal with no closing quote ends at the newline, which the closing step below then
        // consumes.
        while (m_at < m_s.size() && m_s[m_at] != '"' && m_s[m_at] != '\n') {
            char c = m_s[m_at];
            if (c == '\\' && m_at + 1 < m_s.size()) {
                const char e = m_s[m_at + 1];
                c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == '0' ? '\0' : e;
                advanceTo(m_at + 2);
            } else {
                advanceTo(m_at + 1);
            }
            text += c;
        }
        advanceTo(m_at + 1);  // the closing quote
        return text;
    }

    std::string rawLiteral() {
        advanceTo(m_at + 2);
        const auto open = m_s.find('(', m_at);
        // The delimiter is the text between R" and the parenthesis, so R"x(a)x" closes at )x" and
        // gives the text a.
        const std::string close = ")" + m_s.substr(m_at, open - m_at) + "\"";
        const auto end = m_s.find(close, open);
        // With no closing delimiter the text is empty and the cursor moves to the end of the
        // source.
        std::string text = m_s.substr(open + 1, end == std::string::npos ? 0 : end - open - 1);
        advanceTo(end == std::string::npos ? m_s.size() : end + close.size());
        return text;
    }

    void charLiteral() {
        advanceTo(m_at + 1);
        while (m_at < m_s.size() && m_s[m_at] != '\'' && m_s[m_at] != '\n')
            advanceTo(m_at + (m_s[m_at] == '\\' ? 2 : 1));
        advanceTo(m_at + 1);
    }

    // Holds a reference, so the source string must outlive the Lexer; SourceLiterals builds and
    // runs it within one expression.
    const std::string& m_s;
    std::size_t m_at = 0;
    int m_line = 1;
};

}  // namespace

std::vector<SourceLiteral> SourceLiterals(const std::string& source) {
    return Lexer(source).run();
}

}  // namespace zw::tools
