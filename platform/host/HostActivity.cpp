/*
 * Builds JNI function tables whose entries lead back to the HostActivity that owns them, so bridge
 * code runs unchanged without a Java VM. A call through the environment is resolved to a method
 * entry and a class reference, its arguments are decoded by the method's descriptor, and the
 * result is recorded. If an answer is set for that method, the call also queues a pending entry,
 * and update() later turns it into a native call. Method ids and object references are addresses
 * of entries held here, so they mean nothing to another instance.
 */
#include "host/HostActivity.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <ostream>

namespace host {

namespace {

// The host activity's static methods, as the host declares them.
const char* const kHostMethods[][2] = {
    {"showInterJni", "()V"},
    {"showAdMobInterJni", "()V"},
    {"showMovieJni", "()V"},
    {"showBannerJni", "(I)V"},
    {"showTwitterJni", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"showFacebookJni", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"showLineJni", "(Ljava/lang/String;)V"},
    {"showReviewJni", "()V"},
    {"showMangaJni", "()V"},
    {"showAppiraterJni", "()V"},
    {"makeVibrationJni", "()V"},
    {"sendLocalPushBubbleJni", "(Ljava/lang/String;D)V"},
    {"sendLocalPushFeverJni", "(Ljava/lang/String;D)V"},
    {"sendLocalPushTouchJni", "(Ljava/lang/String;D)V"},
    {"sendLocalPushDaysJni", "(Ljava/lang/String;D)V"},
    {"cancelLocalPushJni", "()V"},
};

// Any JNI function the stand-in does not implement lands here.
void JNICALL trap() {
    std::fputs("host stand-in: a JNI function it does not implement was called\n", stderr);
    std::abort();
}

// The argument type codes of a method descriptor, one per argument: the first
// character of each ('L' and '[' for objects).
std::string argumentCodes(const std::string& signature) {
    // "(Ljava/lang/String;D)V" gives "LD", and "([[IJ)V" gives "[J": an array counts as one
    // argument whatever its depth or element type.
    std::string codes;
    // A descriptor that is empty or does not start with '(' puts the scan at its end, so it yields
    // no codes.
    size_t i = signature.empty() || signature[0] != '(' ? signature.size() : 1;
    while (i < signature.size() && signature[i] != ')') {
        char code = signature[i];
        while (i < signature.size() && signature[i] == '[') {
            code = '[';
            ++i;
        }
        if (i < signature.size() && signature[i] == 'L') {
            size_t end = signature.find(';', i);
            // A class name without its ';' ends the scan instead of running past the string.
            i = end == std::string::npos ? signature.size() : end + 1;
            if (code != '[') {
                code = 'L';
            }
        } else {
            ++i;
        }
        codes += code;
    }
    return codes;
}

} // namespace

bool operator==(const HostCall& a, const HostCall& b) {
    // HostValue equality includes the held type, so an int 1 and a long long 1 make two calls
    // differ.
    return a.method == b.method && a.signature == b.signature && a.args == b.args;
}

std::ostream& operator<<(std::ostream& out, const HostValue& value) {
    // The suffixes keep the types apart in test output: 5 prints as 5 for an int, 5L for a long
    // long and 5D for a double.
    if (std::holds_alternative<int>(value)) {
        out << std::get<int>(value);
    } else if (std::holds_alternative<long long>(value)) {
        out << std::get<long long>(value) << "L";
    } else if (std::holds_alternative<double>(value)) {
        out << std::get<double>(value) << "D";
    } else if (std::holds_alternative<std::string>(value)) {
        out << '"' << std::get<std::string>(value) << '"';
    } else {
        out << "object";
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const HostCall& call) {
    // The signature stays in the text, so overloads can be told apart: showBannerJni called with 1
    // prints as showBannerJni(I)V(1).
    out << call.method << call.signature << "(";
    for (size_t i = 0; i < call.args.size(); ++i) {
        out << (i ? ", " : "") << call.args[i];
    }
    return out << ")";
}

HostActivity::HostActivity(std::string classPath) : classPath_(std::move(classPath)) {
    // The traps go in first and the implemented functions then overwrite their slots; the other
    // way round, the traps would wipe them out.
    fillTraps(&table_, sizeof table_);
    table_.GetVersion = &getVersion;
    table_.FindClass = &findClass;
    table_.GetStaticMethodID = &getStaticMethodID;
    // The variadic CallStaticVoidMethod of the C++ JNIEnv wrapper forwards to this V entry, so its
    // own slot can stay a trap.
    table_.CallStaticVoidMethodV = &callStaticVoidMethodV;
    table_.CallStaticVoidMethodA = &callStaticVoidMethodA;
    table_.NewStringUTF = &newStringUTF;
    table_.DeleteLocalRef = &deleteLocalRef;
    table_.ExceptionCheck = &exceptionCheck;
    table_.ExceptionClear = &exceptionClear;
    fillTraps(&invoke_, sizeof invoke_);
    invoke_.GetEnv = &vmGetEnv;
    invoke_.AttachCurrentThread = &vmAttach;
    invoke_.DetachCurrentThread = &vmDetach;
    // The environment and VM point into this object, and the owner fields point back to it. That
    // is why a HostActivity must stay at one address and cannot be copied.
    env_.env.functions = &table_;
    env_.owner = this;
    vm_.vm.functions = &invoke_;
    vm_.owner = this;
    for (const auto& method : kHostMethods) {
        declareMethod(method[0], method[1]);
    }
}

HostActivity::~HostActivity() {
    // The bridge may have been given another VM since install(); that one must stay in place.
    if (installed_ && JniBridge::getJavaVM() == vm()) {
        JniBridge::setJavaVM(nullptr);
    }
}

// Treats the table as a row of pointer-sized slots and copies the trap's address into each,
// reserved ones included, so an unimplemented function stops with a message instead of jumping
// through null.
void HostActivity::fillTraps(void* table, size_t bytes) {
    auto* slot = reinterpret_cast<void*>(&trap);
    auto* out = static_cast<unsigned char*>(table);
    for (size_t at = 0; at + sizeof slot <= bytes; at += sizeof slot) {
        std::memcpy(out + at, &slot, sizeof slot);
    }
}

void HostActivity::install() {
    // JNI_OnLoad stores the VM in JniBridge, so from here on JniBridge::getEnv() returns this
    // object's environment.
    JNI_OnLoad(vm(), nullptr);
    installed_ = true;
}

HostActivity& HostActivity::of(JNIEnv* env) {
    // The JNIEnv is the first member of its EnvBox, so both share one address and the cast reaches
    // the owner. Moving another member in front of it would break this; VmBox relies on the same
    // layout.
    return *reinterpret_cast<EnvBox*>(env)->owner;
}

HostActivity& HostActivity::of(JavaVM* vm) {
    return *reinterpret_cast<VmBox*>(vm)->owner;
}

// Declaring a removed method again revives its old entry, so ids handed out earlier keep referring
// to it and no duplicate appears.
void HostActivity::declareMethod(const std::string& name, const std::string& signature) {
    for (auto& method : methods_) {
        if (method.name == name && method.signature == signature) {
            method.declared = true;
            return;
        }
    }
    methods_.push_back(Method{name, signature, true});
}

// Hides every overload of the name from lookups but keeps the entries, because their addresses may
// be in use as method ids. A call through an id obtained earlier is still recorded.
void HostActivity::removeMethod(const std::string& name) {
    for (auto& method : methods_) {
        if (method.name == name) {
            method.declared = false;
        }
    }
}

bool HostActivity::hasMethod(const std::string& name, const std::string& signature) const {
    return std::any_of(methods_.begin(), methods_.end(), [&](const Method& method) {
        return method.declared && method.name == name && method.signature == signature;
    });
}

std::vector<HostCall> HostActivity::callsTo(const std::string& method) const {
    std::vector<HostCall> found;
    for (const auto& call : calls_) {
        if (call.method == method) {
            found.push_back(call);
        }
    }
    return found;
}

// Empties just the three logs. Pending answers, configured answers, live references and the clock
// carry on.
void HostActivity::clearRecords() {
    calls_.clear();
    answered_.clear();
    jniLog_.clear();
}

void HostActivity::setAnswer(const std::string& hostMethod, const std::string& nativeName,
                             double delaySeconds) {
    // Answers are keyed by name alone, so overloads share one, and a second setting replaces the
    // first. Calls already pending hold their own copy of the native name and due time and are not
    // affected.
    answers_[hostMethod] = Answer{nativeName, delaySeconds};
}

void HostActivity::clearAnswer(const std::string& hostMethod) {
    answers_.erase(hostMethod);
}

void HostActivity::setMovieOutcome(MovieOutcome outcome, double delaySeconds) {
    switch (outcome) {
    case MovieOutcome::Watched:
        setAnswer("showMovieJni", "movieCallBack", delaySeconds);
        break;
    case MovieOutcome::NotShown:
        setAnswer("showMovieJni", "movieNothingCallBack", delaySeconds);
        break;
    case MovieOutcome::Silent:
        // An answer that is already pending still arrives; this stops later calls from scheduling
        // one.
        clearAnswer("showMovieJni");
        break;
    }
}

void HostActivity::update(double dt) {
    clock_ += dt;
    // Natives may call the host again and schedule more answers: take the due ones first.
    auto keep = std::stable_partition(pending_.begin(), pending_.end(),
                                      [&](const Pending& p) { return p.due > clock_ + 1e-9; });
    // Due answers run in the order their calls were made, not by due time: of two calls with
    // delays 2 and 1, a single update(3) answers the first one first. An answer scheduled by a
    // native during the loop waits for the next update(), even with a delay of 0.
    std::vector<Pending> due(std::make_move_iterator(keep), std::make_move_iterator(pending_.end()));
    pending_.erase(keep, pending_.end());
    for (const Pending& answer : due) {
        // Logged before the native runs, so the native already finds its own answer in answered().
        answered_.push_back(HostAnswer{answer.hostMethod, answer.nativeName});
        callNative(answer.nativeName);
    }
}

void HostActivity::registerNative(const std::string& name, NativeMethod method) {
    natives_[name] = method;
}

bool HostActivity::callNative(const std::string& name) {
    NativeMethod method = nullptr;
    auto found = natives_.find(name);
    if (found != natives_.end()) {
        method = found->second;
    } else {
        std::string symbol = jniSymbolName(classPath_, name);
        // RTLD_DEFAULT searches the symbols visible in the running process, so a native linked
        // into the executable is found only if it is exported dynamically.
        void* address = dlsym(RTLD_DEFAULT, symbol.c_str());
        method = reinterpret_cast<NativeMethod>(address);
    }
    if (method == nullptr) {
        return false;
    }
    // The class reference Java passes for a static native; not part of the JNI record.
    auto cls = static_cast<jclass>(makeRef(true, classPath_));
    method(env(), cls);
    // Dropped directly to keep DeleteLocalRef out of the log. If the native already deleted the
    // reference, nothing is found and nothing happens.
    dropRef(cls);
    return true;
}

jobject HostActivity::makeRef(bool isClass, std::string text) {
    // The handle is the address of the heap-allocated Ref, which stays put when the vector grows
    // or other references are erased.
    refs_.push_back(std::make_unique<Ref>(Ref{isClass, std::move(text)}));
    return reinterpret_cast<jobject>(refs_.back().get());
}

const HostActivity::Ref* HostActivity::findRef(jobject ref) const {
    // Compares addresses without dereferencing the handle, so null or an unknown value simply
    // gives nullptr.
    for (const auto& r : refs_) {
        if (reinterpret_cast<jobject>(r.get()) == ref) {
            return r.get();
        }
    }
    return nullptr;
}

const HostActivity::Method* HostActivity::findMethod(jmethodID id) const {
    // Ignores the declared flag on purpose of lookup by id: an id stays valid after
    // removeMethod().
    for (const auto& method : methods_) {
        if (reinterpret_cast<jmethodID>(const_cast<Method*>(&method)) == id) {
            return &method;
        }
    }
    return nullptr;
}

HostValue HostActivity::objectValue(jobject ref) const {
    const Ref* r = findRef(ref);
    // Text is copied out at the time of the call, so the caller may delete the string reference
    // right afterwards. Null, unknown and class references become monostate.
    if (r != nullptr && !r->isClass) {
        return r->text;
    }
    return std::monostate{};
}

template <class Next> void HostActivity::call(jclass cls, jmethodID id, Next&& next) {
    const Method* method = findMethod(id);
    const Ref* classRef = findRef(cls);
    // A bad id or class leaves a log line but no HostCall and no answer, and the arguments are not
    // read.
    if (method == nullptr || classRef == nullptr || !classRef->isClass) {
        jniLog_.push_back("CallStaticVoidMethod <bad id or class>");
        return;
    }
    HostCall record{method->name, method->signature, {}};
    // next() must run exactly once per code and in this order, since both callers step through
    // their argument list as a side effect.
    for (char code : argumentCodes(method->signature)) {
        record.args.push_back(next(code));
    }
    jniLog_.push_back("CallStaticVoidMethod " + method->name);
    calls_.push_back(record);
    auto answer = answers_.find(method->name);
    if (answer != answers_.end()) {
        // The due time is absolute: a call at clock 2.0 with a delay of 1.5 is due at 3.5.
        pending_.push_back(Pending{method->name, answer->second.nativeName, clock_ + answer->second.delay});
    }
}

jint JNICALL HostActivity::getVersion(JNIEnv*) {
    return JNI_VERSION_1_6;
}

jclass JNICALL HostActivity::findClass(JNIEnv* env, const char* name) {
    HostActivity& self = of(env);
    std::string path = name ? name : "";
    // The path must match exactly, slashes included. A miss leaves an exception pending as a real
    // VM would, so the caller has to clear it.
    if (path != self.classPath_) {
        self.jniLog_.push_back("FindClass " + path + " -> null");
        self.exceptionPending_ = true;
        return nullptr;
    }
    self.jniLog_.push_back("FindClass " + path);
    return static_cast<jclass>(self.makeRef(true, path));
}

jmethodID JNICALL HostActivity::getStaticMethodID(JNIEnv* env, jclass cls, const char* name,
                                                  const char* sig) {
    HostActivity& self = of(env);
    std::string entry = std::string("GetStaticMethodID ") + (name ? name : "") + " " + (sig ? sig : "");
    const Ref* classRef = self.findRef(cls);
    if (classRef != nullptr && classRef->isClass && name != nullptr && sig != nullptr) {
        for (auto& method : self.methods_) {
            if (method.declared && method.name == name && method.signature == sig) {
                self.jniLog_.push_back(entry);
                // The entry's address serves as the id. It stays valid because methods_ is a deque
                // that only grows at the end.
                return reinterpret_cast<jmethodID>(&method);
            }
        }
    }
    self.jniLog_.push_back(entry + " -> null");
    self.exceptionPending_ = true;
    return nullptr;
}

void JNICALL HostActivity::callStaticVoidMethodV(JNIEnv* env, jclass cls, jmethodID id, va_list args) {
    HostActivity& self = of(env);
    va_list copy;
    // Reading from a copy leaves the caller's list alone and gives the lambda a true local va_list
    // to capture, whatever type the platform uses for it.
    va_copy(copy, args);
    self.call(cls, id, [&](char code) -> HostValue {
        switch (code) {
        case 'J':
            return static_cast<long long>(va_arg(copy, jlong));
        case 'F':
        case 'D':
            return va_arg(copy, double); // floats arrive promoted
        case 'L':
        case '[':
            return self.objectValue(va_arg(copy, jobject));
        default:
            return va_arg(copy, int); // Z B C S I arrive promoted
        }
    });
    va_end(copy);
}

void JNICALL HostActivity::callStaticVoidMethodA(JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) {
    HostActivity& self = of(env);
    size_t at = 0;
    self.call(cls, id, [&](char code) -> HostValue {
        // A jvalue is a union with no type tag, so the descriptor's code decides which member to
        // read. Small integers widen to int and floats to double, matching what the va_list
        // version records.
        const jvalue& v = args[at++];
        switch (code) {
        case 'Z':
            return static_cast<int>(v.z);
        case 'B':
            return static_cast<int>(v.b);
        case 'C':
            return static_cast<int>(v.c);
        case 'S':
            return static_cast<int>(v.s);
        case 'J':
            return static_cast<long long>(v.j);
        case 'F':
            return static_cast<double>(v.f);
        case 'D':
            return v.d;
        case 'L':
        case '[':
            return self.objectValue(v.l);
        default:
            return static_cast<int>(v.i);
        }
    });
}

jstring JNICALL HostActivity::newStringUTF(JNIEnv* env, const char* text) {
    HostActivity& self = of(env);
    // A null text gives a null string, with no log line and no exception.
    if (text == nullptr) {
        return nullptr;
    }
    self.jniLog_.push_back(std::string("NewStringUTF ") + text);
    return static_cast<jstring>(self.makeRef(false, text));
}

// Hands ownership to the caller, so the reference leaves the live count while its kind and text
// can still be read for the log.
std::unique_ptr<HostActivity::Ref> HostActivity::dropRef(jobject ref) {
    auto it = std::find_if(refs_.begin(), refs_.end(), [&](const std::unique_ptr<Ref>& r) {
        return reinterpret_cast<jobject>(r.get()) == ref;
    });
    if (it == refs_.end()) {
        return nullptr;
    }
    std::unique_ptr<Ref> dropped = std::move(*it);
    refs_.erase(it);
    return dropped;
}

void JNICALL HostActivity::deleteLocalRef(JNIEnv* env, jobject ref) {
    HostActivity& self = of(env);
    if (ref == nullptr) {
        return;
    }
    std::unique_ptr<Ref> dropped = self.dropRef(ref);
    if (!dropped) {
        // Deleting a reference twice ends up here, which makes the mistake visible in the log.
        self.jniLog_.push_back("DeleteLocalRef <unknown>");
        return;
    }
    self.jniLog_.push_back(dropped->isClass ? std::string("DeleteLocalRef class")
                                            : "DeleteLocalRef string " + dropped->text);
}

jboolean JNICALL HostActivity::exceptionCheck(JNIEnv* env) {
    return of(env).exceptionPending_ ? JNI_TRUE : JNI_FALSE;
}

void JNICALL HostActivity::exceptionClear(JNIEnv* env) {
    of(env).exceptionPending_ = false;
}

jint JNICALL HostActivity::vmGetEnv(JavaVM* vm, void** env, jint) {
    *env = of(vm).env();
    // Any thread and any requested version get the same environment, so JniBridge::getEnv() never
    // takes its attach path with this VM.
    return JNI_OK;
}

jint JNICALL HostActivity::vmAttach(JavaVM* vm, void** env, void*) {
    *env = of(vm).env();
    return JNI_OK;
}

jint JNICALL HostActivity::vmDetach(JavaVM*) {
    return JNI_OK;
}

} // namespace host
