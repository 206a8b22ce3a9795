#include "host/HostActivity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::HostActivity;
using host::HostCall;
using host::HostValue;
using host::MovieOutcome;

// A global because the natives are plain functions that get no pointer to the fixture.
std::vector<std::string> gNativeCalls;

// Never registered by a test: callNative has to find it through its exported JNI name.
extern "C" JNIEXPORT void JNICALL VANTREL_HOST_NATIVE(hostTestNative)(JNIEnv*, jclass) {
    gNativeCalls.push_back("exported");
}

void recordWatched(JNIEnv*, jclass) {
    gNativeCalls.push_back("movieCallBack");
}
void recordNothing(JNIEnv*, jclass) {
    gNativeCalls.push_back("movieNothingCallBack");
}

class HostActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        gNativeCalls.clear();
        activity.install();
        // Ties a method name to a function pointer, so that an answer given by name reaches the
        // recorder.
        activity.registerNative("movieCallBack", &recordWatched);
        activity.registerNative("movieNothingCallBack", &recordNothing);
    }

    // One host call the way the bridge's callers make it.
    void callHost(const char* name, const char* signature) {
        host::JniMethodInfo info;
        // On failure this leaves only the helper, before the unset class and method ids are used.
        ASSERT_TRUE(
            host::JniBridge::getStaticMethodInfo(info, activity.classPath().c_str(), name, signature));
        info.env->CallStaticVoidMethod(info.classID, info.methodID);
        // The lookup hands its caller a local reference to the class. Without this line the
        // liveLocalRefs() checks would not come back to 0.
        info.env->DeleteLocalRef(info.classID);
    }

    HostActivity activity;
};

TEST_F(HostActivityTest, DeclaresEveryHostMethod) {
    // One of each signature shape; the game's own tests reach every method.
    const char* const methods[][2] = {
        {"showMovieJni", "()V"},
        {"showBannerJni", "(I)V"},
        {"showTwitterJni", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"showLineJni", "(Ljava/lang/String;)V"},
        {"sendLocalPushDaysJni", "(Ljava/lang/String;D)V"},
    };
    for (const auto& m : methods) {
        EXPECT_TRUE(activity.hasMethod(m[0], m[1])) << m[0];
    }
    // Once removed, the method must be gone both from the activity's own list and for a lookup
    // through the bridge.
    activity.removeMethod("showMovieJni");
    EXPECT_FALSE(activity.hasMethod("showMovieJni", "()V"));
    host::JniMethodInfo info;
    EXPECT_FALSE(
        host::JniBridge::getStaticMethodInfo(info, activity.classPath().c_str(), "showMovieJni", "()V"));
}

TEST_F(HostActivityTest, RecordsArgumentsOfEveryTypeThroughBothCallForms) {
    // Eleven parameters: boolean, byte, char, short, int, long, float, double, int array, String
    // and Object. The arguments of both calls below must follow this order.
    activity.declareMethod("all", "(ZBCSIJFD[ILjava/lang/String;Ljava/lang/Object;)V");
    host::JniMethodInfo info;
    ASSERT_TRUE(host::JniBridge::getStaticMethodInfo(info, activity.classPath().c_str(), "all",
                                                     "(ZBCSIJFD[ILjava/lang/String;Ljava/lang/Object;)V"));
    JNIEnv* env = info.env;
    // The last letter is two bytes in UTF-8, so this also checks that text beyond ASCII comes
    // through unchanged.
    jstring text = env->NewStringUTF("caf\xC3\xA9");
    // Variadic arguments are promoted: the small integers arrive as int and 1.5f as double. The
    // receiver has to read them by the signature. The long is 2^40, which would be lost if only 32
    // bits were read.
    env->CallStaticVoidMethod(info.classID, info.methodID, JNI_TRUE, jbyte(-3), jchar(65), jshort(-7),
                              jint(42), jlong(1) << 40, 1.5f, 3600.25, nullptr, text, nullptr);
    // This form passes a union per argument with no promotion, so each entry must be set through
    // the member that fits its signature letter.
    jvalue args[11] = {};
    args[0].z = JNI_FALSE;
    args[1].b = 5;
    args[2].c = 66;
    args[3].s = 7;
    args[4].i = -42;
    args[5].j = -(jlong(1) << 40);
    args[6].f = -0.5f;
    args[7].d = 432000.0;
    args[8].l = nullptr;
    args[9].l = text;
    // A real object this time, yet the expected record is still empty: of the object types here,
    // only the String has its content recorded.
    args[10].l = info.classID;
    env->CallStaticVoidMethodA(info.classID, info.methodID, args);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(info.classID);

    const std::string sig = "(ZBCSIJFD[ILjava/lang/String;Ljava/lang/Object;)V";
    // The boolean and the integer types are compared as whole numbers, float and double as
    // floating-point values. 1.5 and 3600.25 are exact in binary, so equality is reliable.
    std::vector<HostValue> first = {1,
                                    -3,
                                    65,
                                    -7,
                                    42,
                                    (1LL << 40),
                                    1.5,
                                    3600.25,
                                    std::monostate{},
                                    std::string("caf\xC3\xA9"),
                                    std::monostate{}};
    std::vector<HostValue> second = {0,
                                     5,
                                     66,
                                     7,
                                     -42,
                                     -(1LL << 40),
                                     -0.5,
                                     432000.0,
                                     std::monostate{},
                                     std::string("caf\xC3\xA9"),
                                     std::monostate{}};
    std::vector<HostCall> expected = {{"all", sig, first}, {"all", sig, second}};
    EXPECT_EQ(activity.calls(), expected);
    EXPECT_EQ(activity.liveLocalRefs(), 0u);
    // The log keeps call order. Both call forms appear under the same name, and the first two
    // entries come from the bridge's lookup.
    std::vector<std::string> log = {"FindClass " + activity.classPath(),
                                    "GetStaticMethodID all " + sig,
                                    "NewStringUTF caf\xC3\xA9",
                                    "CallStaticVoidMethod all",
                                    "CallStaticVoidMethod all",
                                    "DeleteLocalRef string caf\xC3\xA9",
                                    "DeleteLocalRef class"};
    EXPECT_EQ(activity.jniLog(), log);
}

TEST_F(HostActivityTest, AnswersTheMovieAfterItsDelay) {
    struct Case {
        MovieOutcome outcome;
        std::vector<std::string> natives;
    };
    const Case cases[] = {
        {MovieOutcome::Watched, {"movieCallBack"}},
        {MovieOutcome::NotShown, {"movieNothingCallBack"}},
        {MovieOutcome::Silent, {}},
    };
    for (const auto& c : cases) {
        gNativeCalls.clear();
        activity.clearRecords();
        activity.setMovieOutcome(c.outcome, 2.0);
        callHost("showMovieJni", "()V");
        // Half of the two-second delay, so nothing may have been answered yet.
        activity.update(1.0);
        EXPECT_TRUE(gNativeCalls.empty());
        // Sixty steps of 1/60 make up the second half. That sum may be slightly off in binary, so
        // the answer must not depend on reaching 2.0 exactly.
        for (int frame = 0; frame < 60; ++frame) {
            activity.update(1.0 / 60.0); // exactly due on the last frame
        }
        EXPECT_EQ(gNativeCalls, c.natives);
        // Far more time passes, to show that an answer is used up once given.
        activity.update(10.0);
        EXPECT_EQ(gNativeCalls, c.natives) << "answered once";
        ASSERT_EQ(activity.answered().size(), c.natives.size());
        for (size_t i = 0; i < c.natives.size(); ++i) {
            EXPECT_EQ(activity.answered()[i].method, "showMovieJni");
            EXPECT_EQ(activity.answered()[i].native, c.natives[i]);
        }
        // Holds for the silent outcome too: it leaves nothing waiting.
        EXPECT_EQ(activity.pendingAnswers(), 0u);
        EXPECT_EQ(activity.liveLocalRefs(), 0u);
    }
}

// Runs inside update() and makes a new host call from there. It is a plain function with no access
// to the fixture, so it asks the bridge for the class path.
void askAgain(JNIEnv* env, jclass) {
    gNativeCalls.push_back("again");
    host::JniMethodInfo info;
    if (host::JniBridge::getStaticMethodInfo(info, host::JniBridge::hostClassPath(), "showMovieJni", "()V")) {
        env->CallStaticVoidMethod(info.classID, info.methodID);
        env->DeleteLocalRef(info.classID);
    }
}

TEST_F(HostActivityTest, ANativeThatCallsTheHostAgainIsAnsweredOnALaterUpdate) {
    activity.registerNative("again", &askAgain);
    // A delay of zero makes the answer due on the next update, not during the call itself.
    activity.setAnswer("showMovieJni", "again", 0.0);
    callHost("showMovieJni", "()V");
    activity.update(0.0);
    // The call made by the native stays pending. If the same update answered it too, the zero
    // delay would keep the two calling each other without end.
    EXPECT_EQ(gNativeCalls.size(), 1u);
    EXPECT_EQ(activity.pendingAnswers(), 1u);
    activity.update(0.0);
    EXPECT_EQ(gNativeCalls.size(), 2u);
    // One call from the test and one from each of the two runs of the native.
    EXPECT_EQ(activity.callsTo("showMovieJni").size(), 3u);
}

TEST_F(HostActivityTest, FindsExportedNativesByTheirJniName) {
    EXPECT_TRUE(activity.callNative("hostTestNative"));
    EXPECT_FALSE(activity.callNative("noSuchNative"));
    EXPECT_EQ(gNativeCalls, std::vector<std::string>{"exported"});
    EXPECT_EQ(activity.liveLocalRefs(), 0u);
}

TEST_F(HostActivityTest, AnUnimplementedJniFunctionStopsTheProgram) {
    // The death test runs the statement in a child process and looks for the text in its error
    // output, so the test program itself goes on.
    EXPECT_DEATH(activity.env()->GetObjectClass(nullptr), "does not implement");
}

} // namespace
