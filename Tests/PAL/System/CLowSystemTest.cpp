/*
 * The system layer is tested through its static interface: platform facts, application id,
 * background signal, debug output and the persistent key-value settings. Much of this state is
 * process-wide, so tests put back what they change or work under a writable root of their own. For
 * settings, a value goes in through SysSaveValue and is then checked twice, through SysLoadValue
 * and by opening the file behind it afresh. The key decides the file: the two token keys go to the
 * secrets file and the plain setting to the values file.
 */
#include "PAL/System/CLowSystem.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/System/CMorvaUserDefaults.h"
#include "PAL/System/CValueStore.h"

#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace
{
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

constexpr const char* kAccessToken = "Library::ESetting::OnlineAccessToken";
constexpr const char* kRefreshToken = "Library::ESetting::OnlineRefreshToken";
constexpr const char* kPlainSetting = "Library::ESetting::MapGuiVisible";

// Records every notification in order. The has_slots base drops the connection when the listener
// is destroyed, so the static signal keeps no pointer to a dead local object.
struct CBackgroundListener : sigslot::has_slots<>
{
    void OnChanged(bool background) { m_seen.push_back(background); }
    std::vector<bool> m_seen;
};

// Provides the va_list that SysDbgV needs, and lets a test pass a null format.
void DbgV(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    CLowSystem::SysDbgV(format, arguments);
    va_end(arguments);
}

TEST(CLowSystem, PlatformFacts)
{
    // The system the layer runs on, not the one it was first written for.
    EXPECT_EQ(CLowSystem::SysGetPlatformInfo(), 4);
    EXPECT_STREQ(CLowSystem::SysGetPlatformName(), "linux");
    EXPECT_FALSE(CLowSystem::SysIsRemoteSession());
    const char* version = CLowSystem::SysGetPlatformOSVersion();
    EXPECT_GT(std::strlen(version), 0u);
    EXPECT_LT(std::strlen(version), 64u);
    // Comparing pointers, not text: repeated calls return the same storage, so a caller may keep
    // the pointer.
    EXPECT_EQ(CLowSystem::SysGetPlatformOSVersion(), version);
}

TEST(CLowSystem, ApplicationIdComesFromTheHost)
{
    // An empty id counts as unset, and the getter then returns a fixed message instead of an empty
    // string.
    CLowSystem::SysSetApplicationId("");
    EXPECT_EQ(CLowSystem::SysGetApplicationId(), "Application id is not set!");
    CLowSystem::SysSetApplicationId("com.example.maps");
    EXPECT_EQ(CLowSystem::SysGetApplicationId(), "com.example.maps");
    // The id outlives this test, so it is returned to the unset state.
    CLowSystem::SysSetApplicationId("");
}

TEST(CLowSystem, BackgroundChangesAreSignalled)
{
    CBackgroundListener listener;
    CLowSystem::ms_backgroundStateChanged.connect(&listener, &CBackgroundListener::OnChanged);
    CLowSystem::SysSetRunningBackground(true);
    EXPECT_TRUE(CLowSystem::SysGetRunningBackground());
    CLowSystem::SysSetRunningBackground(false);
    EXPECT_FALSE(CLowSystem::SysGetRunningBackground());
    // Exactly one notification per change, each carrying the new state.
    EXPECT_EQ(listener.m_seen, (std::vector<bool>{true, false}));
}

TEST(CLowSystem, DebugOutput)
{
    // A text of 5000 characters must come out whole, and the short line after it must show nothing
    // left over from it.
    const std::string longText(5000, 'x');
    const char* noFormat = nullptr;
    CaptureStderr();
    CLowSystem::SysDbg("plain %d", 42);
    CLowSystem::SysDbg("$ dropped %d", 1);
    CLowSystem::SysDbg("100%% sure");
    CLowSystem::SysDbg("%s", "text with %s and %d inside");
    CLowSystem::SysDbg("%s", longText.c_str());
    CLowSystem::SysDbg("short again\n");
    DbgV(noFormat);
    // A line starting with '$' is dropped, a newline is added only where the text does not end in
    // one, and a null format writes nothing. Percent signs inside an argument are not expanded
    // again.
    EXPECT_EQ(GetCapturedStderr(), "plain 42\n100% sure\ntext with %s and %d inside\n" + longText + "\nshort again\n");
}

TEST(CLowSystem, DebugTextIsWrittenAsItIs)
{
    const std::string longText(5000, 'y');
    CaptureStderr();
    CLowSystem::SysDbgText("100% of %s");
    CLowSystem::SysDbgText("$ dropped");
    CLowSystem::SysDbgText(longText);
    CLowSystem::SysDbgText("ends\n");
    CLowSystem::SysDbgText("");
    // The text is never treated as a format, but the '$' rule and the newline rule still apply.
    // The empty text yields a bare newline, which is the last one here.
    EXPECT_EQ(GetCapturedStderr(), "100% of %s\n" + longText + "\nends\n\n");
}

// Made before a thread's first line, so destroyed after whatever the first line left behind on that thread.
struct LogsWhenDestroyed
{
    ~LogsWhenDestroyed() { CLowSystem::SysDbg("%s", "last words of a thread"); }
};

// A thread's last destructors still log whole lines (at exit, the static destructors run on the main thread after
// its thread-local objects are gone).
TEST(CLowSystem, DebugOutputFromAThreadsLastDestructors)
{
    CaptureStderr();
    std::thread(
        []
        {
            thread_local LogsWhenDestroyed last;
            static_cast<void>(last);
            CLowSystem::SysDbg("first line %d", 1);
        })
        .join();
    // Joining waits for the thread's thread-local destructors as well, so both lines have been
    // written by the time the output is collected.
    EXPECT_EQ(GetCapturedStderr(), "first line 1\nlast words of a thread\n");
}

// Gives each test its own bundle and writable folders, so stored values do not leak from one test
// into the next.
class CLowSystemValuesTest : public ::testing::Test
{
protected:
    // A fresh look at a store's file, as the next launch would see it.
    std::optional<std::string> OnDisk(const char* file, const std::string& key) const
    {
        // Opening a separate store bypasses anything the system layer holds in memory. Keys are
        // stored with this prefix, so a lookup without it would find nothing.
        return CValueStore(m_roots.Writable(file)).Get("__MorvaNaviSDK__" + key);
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};

TEST_F(CLowSystemValuesTest, ValuesRoundTripAndEmptyRemoves)
{
    CLowSystem::SysSaveValue(kPlainSetting, "1");
    EXPECT_EQ(CLowSystem::SysLoadValue(kPlainSetting), "1");
    EXPECT_EQ(OnDisk(CMorvaUserDefaults::ValuesFile, kPlainSetting), "1");

    CLowSystem::SysSaveValue(kPlainSetting, "");
    EXPECT_EQ(CLowSystem::SysLoadValue(kPlainSetting), "");
    // Saving an empty value removes the entry instead of storing an empty string. On loading, a
    // removed key and one never stored both give "".
    EXPECT_EQ(OnDisk(CMorvaUserDefaults::ValuesFile, kPlainSetting), std::nullopt);
    EXPECT_EQ(CLowSystem::SysLoadValue("Library::ESetting::NeverStored"), "");
}

TEST_F(CLowSystemValuesTest, ValuesSurviveARestart)
{
    CLowSystem::SysSaveValue(kPlainSetting, "kept");
    CLowSystem::SysSaveValue(kRefreshToken, "refresh");
    // Another writable root, then this one again: the stores are opened anew from their files.
    {
        const MorvaTest::ScopedMorvaRoots elsewhere;
        EXPECT_EQ(CLowSystem::SysLoadValue(kPlainSetting), "");
    }
    // The roots set up by the inner object are no use any more, so the fixture's own paths are put
    // in force again before loading.
    CMorvaWritable::setupMorvaPaths({.bundle = m_roots.Bundle(), .writable = m_roots.Writable(), .override = ""});
    EXPECT_EQ(CLowSystem::SysLoadValue(kPlainSetting), "kept");
    EXPECT_EQ(CLowSystem::SysLoadValue(kRefreshToken), "refresh");
}

TEST_F(CLowSystemValuesTest, TokensLiveOnlyInTheOwnerOnlySecretsFile)
{
    CLowSystem::SysSaveValue(kAccessToken, "access-secret");
    CLowSystem::SysSaveValue(kRefreshToken, "refresh-secret");
    CLowSystem::SysSaveValue(kPlainSetting, "1");
    EXPECT_EQ(CLowSystem::SysLoadValue(kAccessToken), "access-secret");

    EXPECT_EQ(OnDisk(CMorvaUserDefaults::SecretsFile, kAccessToken), "access-secret");
    EXPECT_EQ(OnDisk(CMorvaUserDefaults::SecretsFile, kRefreshToken), "refresh-secret");
    EXPECT_EQ(OnDisk(CMorvaUserDefaults::SecretsFile, kPlainSetting), std::nullopt);
    // Searches the raw file, not just its keys: both tokens contain the word "secret", so a copy
    // under any name would be found.
    EXPECT_EQ(m_roots.Folder().ReadFile("data/" + std::string(CMorvaUserDefaults::ValuesFile)).find("secret"),
              std::string::npos);
    struct stat status = {};
    ASSERT_EQ(stat(m_roots.Writable(CMorvaUserDefaults::SecretsFile).c_str(), &status), 0);
    // The mask removes the file type bits; what remains must be read and write for the owner
    // alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    CLowSystem::SysSaveValue(kAccessToken, "");
    EXPECT_EQ(OnDisk(CMorvaUserDefaults::SecretsFile, kAccessToken), std::nullopt);
}

TEST_F(CLowSystemValuesTest, ATokenLeftAmongThePlainValuesMovesToTheSecrets)
{
    {
        // The inner scope ends this store before the system layer reads the file, as if an earlier
        // run had written it.
        CValueStore earlierRelease(m_roots.Writable(CMorvaUserDefaults::ValuesFile));
        earlierRelease.Set("__MorvaNaviSDK__" + std::string(kAccessToken), "old-token");
    }
    // Loading alone triggers the move: the token is returned, written to the secrets file and
    // removed from the plain values.
    EXPECT_EQ(CLowSystem::SysLoadValue(kAccessToken), "old-token");
    EXPECT_EQ(OnDisk(CMorvaUserDefaults::ValuesFile, kAccessToken), std::nullopt);
    EXPECT_EQ(OnDisk(CMorvaUserDefaults::SecretsFile, kAccessToken), "old-token");
    // The plain entry is gone by now, so this second load has to be answered from the secrets.
    EXPECT_EQ(CLowSystem::SysLoadValue(kAccessToken), "old-token");
}
}  // namespace
