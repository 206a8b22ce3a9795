#pragma once
// The process's one real Java VM, with the Java host activity on its class path and the
// game's shared library loaded through it (so JNI_OnLoad runs as on the device).

#include <jni.h>

#include <string>
#include <vector>

namespace jvmtest {

// Creates the VM and loads the library on first use; fails the test when it cannot.
JNIEnv* env();
JavaVM* vm();
// A global reference to the host activity class.
jclass hostClass();
// The host calls Java recorded since the last take, as "name(arg|arg)".
std::vector<std::string> takeCalls();
// Runs a static void no-argument method of the host activity class.
void callJava(const char* method);
// True, and clears it, when a Java exception is pending.
bool takeException();

} // namespace jvmtest
