/*
 * Appends each message to one process-wide list that callers can read back and clear.
 */
#include "engine/MessageBox.h"

namespace engine {

namespace {

std::vector<MessageBoxEntry>& entries() {
    static std::vector<MessageBoxEntry> list;
    return list;
}

} // namespace

void MessageBox(const char* message, const char* title) {
    // Null pointers become empty strings here, since building a std::string from null is
    // undefined.
    MessageBox(std::string(message ? message : ""), std::string(title ? title : ""));
}

void MessageBox(const std::string& message, const std::string& title) {
    entries().push_back(MessageBoxEntry{message, title});
}

const std::vector<MessageBoxEntry>& recordedMessageBoxes() {
    // This is the live list, not a copy: later messages and a clear show through the reference.
    return entries();
}

void clearRecordedMessageBoxes() {
    entries().clear();
}

} // namespace engine
