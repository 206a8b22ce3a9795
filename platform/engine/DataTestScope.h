#pragma once
// For tests: a fresh writable directory and clean data services for the life of the scope.
// On entry it points the writable path at a new temporary folder, empties the settings store,
// the audio engine and the message-box record; on exit it does so again, sets the writable
// path back to its default and deletes the folder.

#include <string>

namespace engine {
namespace test {

class DataTestScope {
public:
    DataTestScope();
    DataTestScope(const DataTestScope&) = delete;
    DataTestScope& operator=(const DataTestScope&) = delete;
    ~DataTestScope();

    // The temporary writable folder, with a trailing separator.
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

} // namespace test
} // namespace engine
