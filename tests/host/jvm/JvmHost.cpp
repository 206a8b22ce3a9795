/*
 * Starts one Java VM lazily and offers small helpers for calling the host class. env creates
 * everything on first use, and the other functions go through it before touching the shared
 * pointers, so they can be called in any order. The JNIEnv belongs to the thread that created the
 * VM, so the helpers must be called from that thread. A failed start aborts the whole process,
 * since no later test could run.
 */
#include "JvmHost.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace jvmtest {

namespace {
JavaVM* gVm = nullptr;
JNIEnv* gEnv = nullptr;
jclass gHostClass = nullptr;

void start() {
    // The options point into this string, so it must stay alive until JNI_CreateJavaVM returns.
    std::string classPath = std::string("-Djava.class.path=") + HOST_CLASSES_DIR;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    // An option the VM does not know makes creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&gVm, &env, &args) != JNI_OK) {
        std::fprintf(stderr, "cannot create the Java VM\n");
        std::abort();
    }
    gEnv = static_cast<JNIEnv*>(env);
    jclass local = gEnv->FindClass(VANTREL_HOST_CLASS);
    if (local == nullptr) {
        gEnv->ExceptionDescribe();
        std::abort();
    }
    // The class is kept for later calls, so it needs a global reference; the local one can then
    // go.
    gHostClass = static_cast<jclass>(gEnv->NewGlobalRef(local));
    gEnv->DeleteLocalRef(local);
    jmethodID load = gEnv->GetStaticMethodID(gHostClass, "load", "(Ljava/lang/String;)V");
    jstring path = gEnv->NewStringUTF(GAME_LIBRARY_PATH);
    gEnv->CallStaticVoidMethod(gHostClass, load, path);
    gEnv->DeleteLocalRef(path);
    // An exception thrown while loading the library shows up here, and not as a puzzling failure
    // in the first test.
    if (gEnv->ExceptionCheck()) {
        gEnv->ExceptionDescribe();
        std::abort();
    }
}
} // namespace

JNIEnv* env() {
    if (gEnv == nullptr) {
        start();
    }
    return gEnv;
}

JavaVM* vm() {
    env();
    return gVm;
}

jclass hostClass() {
    env();
    return gHostClass;
}

std::vector<std::string> takeCalls() {
    JNIEnv* e = env();
    jmethodID take = e->GetStaticMethodID(gHostClass, "takeCalls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(gHostClass, take));
    std::vector<std::string> calls;
    // A null array counts as empty.
    jsize count = array ? e->GetArrayLength(array) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto text = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        const char* chars = e->GetStringUTFChars(text, nullptr);
        // The text is copied before its characters are released. Freeing each local reference per
        // pass keeps the table from growing with the list.
        calls.emplace_back(chars);
        e->ReleaseStringUTFChars(text, chars);
        e->DeleteLocalRef(text);
    }
    e->DeleteLocalRef(array);
    return calls;
}

// ASSERT_NE and FAIL need a void function and leave only this one: the calling test carries on
// with the failure recorded. ExceptionDescribe also clears the exception, so later calls still
// work.
void callJava(const char* method) {
    JNIEnv* e = env();
    jmethodID id = e->GetStaticMethodID(gHostClass, method, "()V");
    ASSERT_NE(id, nullptr) << method;
    e->CallStaticVoidMethod(gHostClass, id);
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        FAIL() << method << " threw";
    }
}

bool takeException() {
    JNIEnv* e = env();
    if (!e->ExceptionCheck()) {
        return false;
    }
    e->ExceptionClear();
    return true;
}

} // namespace jvmtest
