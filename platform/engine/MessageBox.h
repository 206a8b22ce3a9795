#pragma once
// A message box: recorded for the tests and the desktop host; it never blocks.

#include <string>
#include <vector>

namespace engine {

struct MessageBoxEntry {
    std::string message;
    std::string title;
};

void MessageBox(const char* message, const char* title);
void MessageBox(const std::string& message, const std::string& title);

// Every message box shown so far, oldest first.
const std::vector<MessageBoxEntry>& recordedMessageBoxes();
void clearRecordedMessageBoxes();

} // namespace engine
