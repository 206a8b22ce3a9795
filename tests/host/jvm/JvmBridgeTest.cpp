/*
 * Checks JniBridge against a real VM: the library holds the VM that jvmtest created, a lookup
 * leads to a working call, and failed lookups leave the thread usable. jvmtest starts the VM on
 * first use, so these tests need no set-up of their own.
 */
#include "JvmHost.h"

#include "host/JniBridge.h"

#include <gtest/gtest.h>

namespace {

using host::JniBridge;
using host::JniMethodInfo;

TEST(JvmBridge, TheLoadedLibraryGotTheVmAtJniOnLoad) {
    ASSERT_NE(jvmtest::env(), nullptr);
    EXPECT_EQ(JniBridge::getJavaVM(), jvmtest::vm());
    EXPECT_EQ(JniBridge::getEnv(), jvmtest::env());
}

TEST(JvmBridge, LookupReachesTheJavaMethod) {
    jvmtest::takeCalls();
    JniMethodInfo info;
    ASSERT_TRUE(JniBridge::getStaticMethodInfo(info, JniBridge::hostClassPath(), "showBannerJni", "(I)V"));
    info.env->CallStaticVoidMethod(info.classID, info.methodID, 1);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_FALSE(jvmtest::takeException());
    EXPECT_EQ(jvmtest::takeCalls(), std::vector<std::string>{"showBannerJni(1)"});
}

TEST(JvmBridge, FailedLookupsLeaveNoPendingException) {
    // The last two name methods that exist with other parameters, so the signature alone makes
    // them fail.
    const char* const cases[][3] = {
        {"no/such/Activity", "showInterJni", "()V"},
        {JniBridge::hostClassPath(), "noSuchJni", "()V"},
        {JniBridge::hostClassPath(), "showBannerJni", "(Z)V"},
        {JniBridge::hostClassPath(), "showTwitterJni", "(Ljava/lang/String;)V"},
    };
    for (const auto& c : cases) {
        JniMethodInfo info;
        EXPECT_FALSE(JniBridge::getStaticMethodInfo(info, c[0], c[1], c[2])) << c[0] << " " << c[1] << c[2];
        // A real VM raises an error for a failed lookup, and few JNI functions may be called while
        // one is pending.
        EXPECT_FALSE(jvmtest::takeException()) << c[1];
    }
    EXPECT_TRUE(jvmtest::takeCalls().empty());
}

} // namespace
