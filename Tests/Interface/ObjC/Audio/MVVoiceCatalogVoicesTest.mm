// The Objective-C voice catalogue over the public catalogue of the test voices and the content server on the
// loopback: what the application's calls leave speaking, and how a failed server list completes.
#import "ObjC/Audio/MVVoiceCatalog.h"

#include "Interface/ObjC/Audio/VoiceCatalogVoices.h"
#include "Support/ObjC/ObjCTest.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace
{
class MVVoiceCatalogVoicesTest : public MorvaTest::ObjCTest
{
protected:
    void TearDown() override
    {
        [m_catalog release];
        ObjCTest::TearDown();
    }

    // The list's task and packages, once its completion came (kept in the test's pool, not the delivery's).
    std::pair<MVAsyncTask*, NSArray*> Available()
    {
        std::optional<std::pair<MVAsyncTask*, NSArray*>> answer;
        [m_catalog getAvailableVoicePackagesWithCompletion:[&](MVAsyncTask* task, NSArray* packages)
                                                           { answer.emplace([task retain], [packages retain]); }];
        EXPECT_TRUE(RunMainQueueUntil([&] { return answer.has_value(); }));
        if (!answer)
            return {nil, nil};
        return {[answer->first autorelease], [answer->second autorelease]};
    }

    InterfaceTest::CVoiceCatalogVoices m_voices;
    MVVoiceCatalog* m_catalog = [[MVVoiceCatalog alloc] initSingleton];
};

// A sample leaves the voice that speaks as it was, and a voice that is not on the device is neither sampled nor made
// the one that speaks.
TEST_F(MVVoiceCatalogVoicesTest, ASampleLeavesTheVoiceThatSpeaks)
{
    m_voices.ServeVoiceList(R"({"path":"de-rec/info2.ini","size":10,"crc":"1"})");
    NSArray* const packages = Available().second;
    ASSERT_EQ([packages count], 3u);
    MVVoicePackage* const speech = [packages objectAtIndex:0];
    MVVoicePackage* const recording = [packages objectAtIndex:1];
    MVVoicePackage* const absent = [packages objectAtIndex:2];
    EXPECT_EQ([absent status], MVVoicePackageStatusNotInstalled);

    [m_catalog setCurrentVoice:recording];
    [m_catalog playSample:speech];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (m_voices.Speaking() != "eng-rec" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(m_voices.Speaking(), "eng-rec");
    [m_catalog playSample:absent];
    [m_catalog setCurrentVoice:absent];
    EXPECT_EQ(m_voices.Speaking(), "eng-rec");
}

// A server list that failed still lists the voices on the device, and its task tells of the failure.
TEST_F(MVVoiceCatalogVoicesTest, AFailedServerListCompletesWithItsFailure)
{
    m_voices.FailVoiceList();
    const auto [task, packages] = Available();
    ASSERT_NE(task, nil);
    EXPECT_NE([task status], MVTaskStatusSuccess);
    EXPECT_NE([task status], MVTaskStatusNotCompleted);
    EXPECT_EQ([packages count], 2u);
}
}  // namespace
