#pragma once
// The desktop program's log as the tests read it: "SECONDS KIND TEXT" a line.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace desktop_test {

struct LogLine {
    double time = 0.0;
    std::string kind;
    std::string text;
};

// A line still being written (no newline yet) is left for the next read.
inline std::vector<LogLine> readLog(const std::filesystem::path& path) {
    std::vector<LogLine> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof()) {
            break;
        }
        std::istringstream words(line);
        LogLine entry;
        words >> entry.time >> entry.kind;
        std::getline(words >> std::ws, entry.text);
        out.push_back(entry);
    }
    return out;
}

// The first line of `kind` whose text starts with `text`, from `from` on; -1 when none.
inline int find(const std::vector<LogLine>& log, const std::string& kind, const std::string& text,
                int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(log.size()); ++i) {
        if (log[i].kind == kind && log[i].text.rfind(text, 0) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace desktop_test
