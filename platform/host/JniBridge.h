#pragma once
// The engine's bridge to the host activity: the Java VM handed over at JNI_OnLoad, the
// JNI environment of the calling thread and the lookup of the host's static methods.

#include <jni.h>

#include <string>

// Name of a native method of the host activity class under the JNI naming rule, for
// definitions: `extern "C" JNIEXPORT void JNICALL VANTREL_HOST_NATIVE(movieCallBack)(JNIEnv*, jclass)`.
#define VANTREL_HOST_NATIVE(name) VANTREL_HOST_NATIVE_JOIN_(VANTREL_HOST_JNI_PREFIX, name)
#define VANTREL_HOST_NATIVE_JOIN_(prefix, name) VANTREL_HOST_NATIVE_PASTE_(prefix, name)
#define VANTREL_HOST_NATIVE_PASTE_(prefix, name) prefix##_##name

namespace host {

// What a successful lookup yields. The class reference is a local reference: the
// caller deletes it after the call.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniBridge {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The environment of the calling thread, attaching it when the VM does not know it
    // yet; null without a VM or when attaching fails.
    static JNIEnv* getEnv();

    // Looks up a static method of `classPath` ("a/b/C"). False, with any pending Java
    // exception cleared and nothing left to delete, when the VM, the class or the
    // method is missing.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature);

    // Clears the Java exception pending after a call into Java and logs it as thrown by
    // `what`; true when there was one. No JNI call may follow with an exception pending
    // (CheckJNI aborts the app on a phone), so every call into Java is followed by this.
    static bool clearException(JNIEnv* env, const char* what);

    // The host activity class of this build.
    static const char* hostClassPath();
};

// The exported symbol of native method `method` of class `classPath` under the JNI
// naming rule (short form, no signature).
std::string jniSymbolName(const std::string& classPath, const std::string& method);

} // namespace host
