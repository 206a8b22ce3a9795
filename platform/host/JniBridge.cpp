/*
 * Keeps one process-wide JavaVM pointer, set by JNI_OnLoad, and derives the calling thread's
 * environment from it for each lookup. Failed lookups clear their own exception and release their
 * class reference. Exceptions thrown by a host call are left to clearException, which the caller
 * runs afterwards. Apart from that, it builds exported native symbol names, which need no VM.
 */
#include "host/JniBridge.h"

#include "system/System.h"

#include <cstdio>

namespace host {

namespace {
// Null until setJavaVM() runs, and null again if it is passed null; getEnv() then returns null
// too.
JavaVM* gJavaVM = nullptr;

void clearPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    }
}

// The throwable's toString(), or "" when that fails too.
std::string describe(JNIEnv* env, jthrowable thrown) {
    std::string text;
    jclass type = env->GetObjectClass(thrown);
    // Each step runs only if the one before gave a result, because these calls must not be given
    // null or made with an exception pending.
    jmethodID toString = type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
    auto string = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
    // toString() is Java code and can throw as well; that exception has to go before the next JNI
    // call.
    clearPendingException(env);
    if (string) {
        if (const char* chars = env->GetStringUTFChars(string, nullptr)) {
            text = chars;
            env->ReleaseStringUTFChars(string, chars);
        }
        clearPendingException(env);
        env->DeleteLocalRef(string);
    }
    if (type) {
        env->DeleteLocalRef(type);
    }
    return text;
}

// One character of a class path or method name in the JNI naming rule.
void appendMangled(std::string& out, char16_t c) {
    if (c == '/') {
        out += '_';
    } else if (c == '_') {
        // '/' already becomes a plain '_', so a real underscore needs an escape to stay distinct.
        out += "_1";
    } else if (c == ';') {
        out += "_2";
    } else if (c == '[') {
        out += "_3";
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        out += static_cast<char>(c);
    } else {
        char buf[8];
        // Four lowercase hex digits: '$' (0x24) becomes "_00024".
        std::snprintf(buf, sizeof buf, "_0%04x", static_cast<unsigned>(c));
        out += buf;
    }
}

void appendMangledUtf8(std::string& out, const std::string& text) {
    // Decodes UTF-8 because the escapes are per UTF-16 unit, not per byte: C3 A9 gives (0x03 << 6)
    // | 0x29 = 0xE9, which is written as "_000e9".
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        char32_t c = byte;
        size_t length = 1;
        if (byte >= 0xF0) {
            c = byte & 0x07;
            length = 4;
        } else if (byte >= 0xE0) {
            c = byte & 0x0F;
            length = 3;
        } else if (byte >= 0xC0) {
            c = byte & 0x1F;
            length = 2;
        }
        for (size_t k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += length;
        if (c > 0xFFFF) { // a surrogate pair in UTF-16, each half escaped
            // U+1F600 leaves 0xF600, which splits into D83D and DE00 and is written as
            // "_0d83d_0de00".
            c -= 0x10000;
            appendMangled(out, static_cast<char16_t>(0xD800 + (c >> 10)));
            appendMangled(out, static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            appendMangled(out, static_cast<char16_t>(c));
        }
    }
}
} // namespace

void JniBridge::setJavaVM(JavaVM* vm) {
    gJavaVM = vm;
}

JavaVM* JniBridge::getJavaVM() {
    return gJavaVM;
}

JNIEnv* JniBridge::getEnv() {
    if (gJavaVM == nullptr) {
        return nullptr;
    }
    void* env = nullptr;
    jint status = gJavaVM->GetEnv(&env, JNI_VERSION_1_6);
    // An environment belongs to one thread, so it is fetched anew on each call, and a thread the
    // VM does not know is attached first.
    if (status == JNI_EDETACHED) {
        if (gJavaVM->AttachCurrentThread(&env, nullptr) != JNI_OK) {
            return nullptr;
        }
    } else if (status != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool JniBridge::getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature) {
    // Reset first, so a failed lookup never leaves the caller with values from an earlier one.
    info = JniMethodInfo{};
    if (classPath == nullptr || methodName == nullptr || signature == nullptr) {
        return false;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return false;
    }
    jclass classID = env->FindClass(classPath);
    if (classID == nullptr) {
        // A failed FindClass or GetStaticMethodID leaves a Java exception pending, which would
        // upset the caller's next JNI call.
        clearPendingException(env);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (methodID == nullptr) {
        clearPendingException(env);
        env->DeleteLocalRef(classID);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

bool JniBridge::clearException(JNIEnv* env, const char* what) {
    if (env == nullptr || !env->ExceptionCheck()) {
        return false;
    }
    // The throwable is fetched before clearing, which would lose it, and described after, since
    // describe() makes JNI calls of its own.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    const std::string text = thrown ? describe(env, thrown) : std::string();
    if (thrown) {
        env->DeleteLocalRef(thrown);
    }
    const std::string line = std::string(what ? what : "a host call") + " threw " +
                             (text.empty() ? std::string("an exception") : text) + "; cleared";
    sys::logWrite(sys::LogWarn, "host", line.c_str());
    return true;
}

const char* JniBridge::hostClassPath() {
    return VANTREL_HOST_CLASS;
}

std::string jniSymbolName(const std::string& classPath, const std::string& method) {
    // Class "a/b/C" with method "my_call" gives "Java_a_b_C_my_1call".
    std::string out = "Java_";
    appendMangledUtf8(out, classPath);
    out += '_';
    appendMangledUtf8(out, method);
    return out;
}

} // namespace host

// The VM hands itself over when the host loads the game's library.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    host::JniBridge::setJavaVM(vm);
    // The returned value tells the VM which JNI version the library needs; getEnv() asks for the
    // same one.
    return JNI_VERSION_1_6;
}
