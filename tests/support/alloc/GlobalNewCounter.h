#pragma once
// Counts every allocation through the global operator new. Linking a program that calls
// globalNews() replaces the global new and delete for the whole program (benchmarks).

namespace testsupport {

long long globalNews();

} // namespace testsupport
