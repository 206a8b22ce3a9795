#pragma once
// Stand-in for the host activity on the desktop and in tests: a Java VM and JNI
// environment of our own that implement only what the bridge uses. It declares the
// host activity's static methods, records every call made to them and every JNI
// operation, and answers a call later by invoking one of the game's native methods
// from update(), which the frame loop calls on the engine's thread.

#include "host/JniBridge.h"

#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace host {

// One argument as the host saw it: int for I/Z/B/C/S, long long for J, double for
// F/D, the text of a string, or monostate for any other object (or null).
using HostValue = std::variant<std::monostate, int, long long, double, std::string>;

struct HostCall {
    std::string method;
    std::string signature;
    std::vector<HostValue> args;
};

// A call the host answered later: the host method and the native it called back.
struct HostAnswer {
    std::string method;
    std::string native;
};

bool operator==(const HostCall& a, const HostCall& b);
std::ostream& operator<<(std::ostream& out, const HostValue& value);
std::ostream& operator<<(std::ostream& out, const HostCall& call);

enum class MovieOutcome {
    Watched,  // the host calls movieCallBack
    NotShown, // the host calls movieNothingCallBack
    Silent,   // the host never answers
};

class HostActivity {
public:
    using NativeMethod = void (*)(JNIEnv*, jclass);

    // Declares the host activity's methods; `classPath` is the class it answers to.
    explicit HostActivity(std::string classPath = JniBridge::hostClassPath());
    ~HostActivity();
    HostActivity(const HostActivity&) = delete;
    HostActivity& operator=(const HostActivity&) = delete;

    // Hands this VM to the bridge the way the host does when it loads the library
    // (JNI_OnLoad). The destructor takes it back if it is still installed.
    void install();

    JavaVM* vm() { return &vm_.vm; }
    JNIEnv* env() { return &env_.env; }
    const std::string& classPath() const { return classPath_; }

    void declareMethod(const std::string& name, const std::string& signature);
    void removeMethod(const std::string& name);
    bool hasMethod(const std::string& name, const std::string& signature) const;

    // Every completed host call, oldest first.
    const std::vector<HostCall>& calls() const { return calls_; }
    // Every answer update() gave, oldest first (missing natives included).
    const std::vector<HostAnswer>& answered() const { return answered_; }
    std::vector<HostCall> callsTo(const std::string& method) const;
    // JNI operations in order, as "FindClass a/b/C", "GetStaticMethodID name sig",
    // "NewStringUTF text", "CallStaticVoidMethod name", "DeleteLocalRef class" and
    // "DeleteLocalRef string text" (failed lookups end in " -> null").
    const std::vector<std::string>& jniLog() const { return jniLog_; }
    void clearRecords();
    // Local references made and not yet deleted.
    size_t liveLocalRefs() const { return refs_.size(); }

    // A call to `hostMethod` makes the host call native method `nativeName` after
    // `delaySeconds` of update() time.
    void setAnswer(const std::string& hostMethod, const std::string& nativeName, double delaySeconds);
    void clearAnswer(const std::string& hostMethod);
    // What the host does with a reward movie ("showMovieJni"); silent by default.
    void setMovieOutcome(MovieOutcome outcome, double delaySeconds);
    size_t pendingAnswers() const { return pending_.size(); }

    // Advances the answer clock and calls the natives that are due, in order.
    void update(double dt);

    // A native of the game for `name` when the process does not export it (tests).
    void registerNative(const std::string& name, NativeMethod method);
    // Calls native method `name` of the host class as Java would: a registered one
    // first, else the exported symbol under the JNI naming rule. False when missing.
    bool callNative(const std::string& name);

private:
    struct EnvBox {
        JNIEnv env;
        HostActivity* owner;
    };
    struct VmBox {
        JavaVM vm;
        HostActivity* owner;
    };
    struct Ref {
        bool isClass = false;
        std::string text;
    };
    struct Method {
        std::string name;
        std::string signature;
        bool declared = true;
    };
    struct Answer {
        std::string nativeName;
        double delay = 0.0;
    };
    struct Pending {
        std::string hostMethod;
        std::string nativeName;
        double due = 0.0;
    };

    static HostActivity& of(JNIEnv* env);
    static HostActivity& of(JavaVM* vm);
    static void fillTraps(void* table, size_t bytes);

    static jint JNICALL getVersion(JNIEnv* env);
    static jclass JNICALL findClass(JNIEnv* env, const char* name);
    static jmethodID JNICALL getStaticMethodID(JNIEnv* env, jclass cls, const char* name, const char* sig);
    static void JNICALL callStaticVoidMethodV(JNIEnv* env, jclass cls, jmethodID id, va_list args);
    static void JNICALL callStaticVoidMethodA(JNIEnv* env, jclass cls, jmethodID id, const jvalue* args);
    static jstring JNICALL newStringUTF(JNIEnv* env, const char* text);
    static void JNICALL deleteLocalRef(JNIEnv* env, jobject ref);
    static jboolean JNICALL exceptionCheck(JNIEnv* env);
    static void JNICALL exceptionClear(JNIEnv* env);
    static jint JNICALL vmGetEnv(JavaVM* vm, void** env, jint version);
    static jint JNICALL vmAttach(JavaVM* vm, void** env, void* args);
    static jint JNICALL vmDetach(JavaVM* vm);

    jobject makeRef(bool isClass, std::string text);
    const Ref* findRef(jobject ref) const;
    std::unique_ptr<Ref> dropRef(jobject ref);
    const Method* findMethod(jmethodID id) const;
    // Records the call and schedules its answer; `next` yields the arguments in order.
    template <class Next> void call(jclass cls, jmethodID id, Next&& next);
    HostValue objectValue(jobject ref) const;

    std::string classPath_;
    JNINativeInterface_ table_{};
    JNIInvokeInterface_ invoke_{};
    EnvBox env_{};
    VmBox vm_{};
    bool installed_ = false;
    bool exceptionPending_ = false;

    std::deque<Method> methods_; // stable addresses: they are the method ids
    std::vector<std::unique_ptr<Ref>> refs_;
    std::vector<HostCall> calls_;
    std::vector<HostAnswer> answered_;
    std::vector<std::string> jniLog_;
    std::map<std::string, Answer> answers_;
    std::vector<Pending> pending_;
    std::map<std::string, NativeMethod> natives_;
    double clock_ = 0.0;
};

} // namespace host
