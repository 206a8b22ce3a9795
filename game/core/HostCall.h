#pragma once
// One call of a static void method of the host activity: a silent no-op when the
// method cannot be found. String arguments become JNI strings made in argument order
// after the lookup and deleted after the class reference, in the same order. A Java
// exception the host method throws (or a string that could not be made) is logged and
// cleared before the next JNI call.

#include "host/JniBridge.h"

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace hostcall {

template <class... Args> void callStaticVoid(const char* method, const char* signature, const Args&... args) {
    host::JniMethodInfo info;
    if (!host::JniBridge::getStaticMethodInfo(info, host::JniBridge::hostClassPath(), method, signature)) {
        return;
    }
    JNIEnv* env = info.env;
    std::vector<jstring> strings;
    auto toJni = [&](const auto& arg) {
        if constexpr (std::is_same_v<std::decay_t<decltype(arg)>, std::string>) {
            jstring made = env->NewStringUTF(arg.c_str());
            strings.push_back(made);
            return made;
        } else {
            return arg;
        }
    };
    (void)toJni; // no arguments
    // A braced list evaluates in order, so the strings are made in argument order.
    std::tuple<decltype(toJni(args))...> jniArgs{toJni(args)...};
    if (!host::JniBridge::clearException(env, method)) {
        std::apply([&](auto... a) { env->CallStaticVoidMethod(info.classID, info.methodID, a...); }, jniArgs);
        host::JniBridge::clearException(env, method);
    }
    env->DeleteLocalRef(info.classID);
    for (jstring made : strings) {
        if (made != nullptr) {
            env->DeleteLocalRef(made);
        }
    }
}

} // namespace hostcall
