/*
 * Runs the bridge's lookups and its symbol naming against HostActivity, which plays the Java side.
 * install hands the activity's VM to JniBridge, lookups then run through its env, and the activity
 * logs the JNI steps, records calls and counts live local references for the checks. The VM is
 * static state shared by all tests here, so a test that needs one installs its own activity, and
 * the activity's destructor sets the VM back to null.
 */
#include "host/JniBridge.h"
#include "host/HostActivity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::HostActivity;
using host::JniBridge;
using host::JniMethodInfo;

TEST(JniBridge, WithoutVmEveryLookupFails) {
    JniBridge::setJavaVM(nullptr);
    EXPECT_EQ(JniBridge::getEnv(), nullptr);
    JniMethodInfo info;
    EXPECT_FALSE(JniBridge::getStaticMethodInfo(info, JniBridge::hostClassPath(), "showInterJni", "()V"));
    EXPECT_EQ(info.env, nullptr);
}

TEST(JniBridge, InstallHandsTheVmOverAndTheDestructorTakesItBack) {
    {
        HostActivity activity;
        activity.install();
        EXPECT_EQ(JniBridge::getJavaVM(), activity.vm());
        EXPECT_EQ(JniBridge::getEnv(), activity.env());
    }
    EXPECT_EQ(JniBridge::getJavaVM(), nullptr);
}

// After a successful lookup the class reference belongs to the caller, which is why the count of
// live references reaches 0 only once DeleteLocalRef has run.
TEST(JniBridge, LookupYieldsEnvClassAndMethod) {
    HostActivity activity;
    activity.install();
    JniMethodInfo info;
    ASSERT_TRUE(JniBridge::getStaticMethodInfo(info, JniBridge::hostClassPath(), "showBannerJni", "(I)V"));
    EXPECT_EQ(info.env, activity.env());
    ASSERT_NE(info.classID, nullptr);
    ASSERT_NE(info.methodID, nullptr);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, 1);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_EQ(activity.liveLocalRefs(), 0u);
    std::vector<host::HostCall> expected = {{"showBannerJni", "(I)V", {1}}};
    EXPECT_EQ(activity.calls(), expected);
}

TEST(JniBridge, FailedLookupsClearTheExceptionAndLeaveNoReference) {
    struct Case {
        const char* classPath;
        const char* method;
        const char* signature;
        std::vector<std::string> log;
    };
    // The cases keep bare pointers into this string, so it has to outlive them.
    const std::string cls = JniBridge::hostClassPath();
    const std::vector<Case> cases = {
        {"no/such/Activity", "showInterJni", "()V", {"FindClass no/such/Activity -> null"}},
        {cls.c_str(),
         "noSuchJni",
         "()V",
         {"FindClass " + cls, "GetStaticMethodID noSuchJni ()V -> null", "DeleteLocalRef class"}},
        {cls.c_str(),
         "showBannerJni",
         "(Z)V",
         {"FindClass " + cls, "GetStaticMethodID showBannerJni (Z)V -> null", "DeleteLocalRef class"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.classPath) + " " + c.method + c.signature);
        HostActivity activity;
        activity.install();
        JniMethodInfo info;
        EXPECT_FALSE(JniBridge::getStaticMethodInfo(info, c.classPath, c.method, c.signature));
        EXPECT_EQ(info.classID, nullptr);
        EXPECT_EQ(info.methodID, nullptr);
        EXPECT_FALSE(activity.env()->ExceptionCheck());
        EXPECT_EQ(activity.liveLocalRefs(), 0u);
        // The log also fixes the order of steps. A missing class ends the lookup after FindClass
        // with nothing to release, while a missing method still has to give back the class found
        // before it.
        EXPECT_EQ(activity.jniLog(), c.log);
    }
}

TEST(JniBridge, SymbolNamesFollowTheJniNamingRule) {
    struct Case {
        const char* classPath;
        const char* method;
        const char* symbol;
    };
    // A slash turns into "_" and an underscore into "_1". Other characters become "_0" and four
    // lowercase hex digits per UTF-16 unit: "$" is 0x24 and gives "_00024", and U+1F600 needs two
    // units, giving "_0d83d_0de00".
    const Case cases[] = {
        {"org/vantrel/host/HostActivity", "movieCallBack",
         "Java_org_vantrel_host_HostActivity_movieCallBack"},
        {"a/b_c/D", "m_x", "Java_a_b_1c_D_m_1x"},
        {"p/Outer$Inner", "m", "Java_p_Outer_00024Inner_m"},
        {"p/Caf\xC3\xA9", "m", "Java_p_Caf_000e9_m"},
        {"p/C", "\xF0\x9F\x98\x80", "Java_p_C__0d83d_0de00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::jniSymbolName(c.classPath, c.method), c.symbol) << c.classPath;
    }
}

// Two levels are needed because # takes its argument unexpanded; a single macro would yield the
// prefix macro's name instead of its value.
#define STRINGIFY_(x) #x
#define STRINGIFY(x) STRINGIFY_(x)

TEST(JniBridge, BuildTimePrefixMatchesTheClassPath) {
    EXPECT_EQ(std::string(STRINGIFY(VANTREL_HOST_JNI_PREFIX)) + "_x",
              host::jniSymbolName(JniBridge::hostClassPath(), "x"));
}

} // namespace
