#import "ObjC/Audio/MVAudioManager.h"

#include "Core/Audio/AudioServiceLocators.h"
#include "Interface/ObjC/Audio/AudioManagerEngine.h"

#include "Support/ObjC/ObjCTest.h"

#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

// Notes the statuses it is told.
@interface MVAudioManagerTestDelegate : NSObject <MVAudioManagerDelegate>
{
@public
    std::vector<MVAudioPlayStatus> statuses;
}
@end

@implementation MVAudioManagerTestDelegate
- (void)audioManager:(MVAudioManager*)manager didChangeStatus:(MVAudioPlayStatus)status
{
    if (manager != nil)
        statuses.push_back(status);
}
@end

@interface MVAudioFileOutputOfItsOwn : MVAudioFileOutput
@end
@implementation MVAudioFileOutputOfItsOwn
@end

namespace
{
using Morva::Audio::AudioManager;

// A manager that keeps what it is given.
class CTestManager : public AudioManager
{
public:
    void PlayOutput(Morva::Audio::AudioOutput* output) override
    {
        if (const auto* files = dynamic_cast<Morva::Audio::AudioFileOutput*>(output))
            played.push_back(files->Files());
        else if (const auto* text = dynamic_cast<Morva::Audio::AudioTTSOutput*>(output))
            played.push_back({"text: " + text->Text()});
    }
    void SkipCurrentOutput() override { commands.push_back("skip"); }
    void StopOutputAndClearQueue() override { commands.push_back("stop"); }
    void ClearQueue() override { commands.push_back("clear"); }
    void SetManageAudioSession(bool manage) override { commands.push_back(manage ? "manage" : "leave"); }
    void SetPlaybackMode(EAudioPlaybackMode mode) override
    {
        commands.push_back("mode " + std::to_string(static_cast<int>(mode)));
    }
    void SetAudioRoute(EAudioRoute route) override
    {
        commands.push_back("route " + std::to_string(static_cast<int>(route)));
    }
    EAudioRoute GetAudioRoute() const override { return EAudioRoute::Default; }
    void RedirectTextOutput(TextRedirect&& callback) override { text = std::move(callback); }
    void RedirectPCMOutput(PCMRedirect&& callback) override { pcm = std::move(callback); }

    std::vector<std::list<std::string>> played;
    std::vector<std::string> commands;
    TextRedirect text;
    PCMRedirect pcm;
};

class MVAudioManagerTest : public MorvaTest::ObjCTest
{
protected:
    void SetUp() override { Morva::Audio::ProvideAudioManager(m_sdk); }
    void TearDown() override
    {
        Morva::Audio::ProvideAudioManager(nullptr);
        ObjCTest::TearDown();
    }

    std::shared_ptr<CTestManager> m_sdk = std::make_shared<CTestManager>();
};

// A new manager sets the default route, a managed session and music mixed in; values the framework does not know
// reach it as those and are kept as they were set.
TEST_F(MVAudioManagerTest, SettingsReachTheFrameworkKnown)
{
    MVAudioManager* const audio = [[[MVAudioManager alloc] initSingleton] autorelease];
    EXPECT_EQ(m_sdk->commands, (std::vector<std::string>{"route 0", "manage", "mode 1"}));
    m_sdk->commands.clear();
    [audio setAudioRoute:static_cast<MVAudioRoute>(7)];
    [audio setPlaybackMode:static_cast<MVAudioPlaybackMode>(5)];
    [audio setAudioRoute:MVAudioRouteBluetoothHFP];
    [audio setPlaybackMode:MVAudioPlaybackModePauseMusic];
    [audio setManagesAudioSession:NO];
    [audio skipCurrentOutput];
    [audio stopOutputAndClearQueue];
    [audio clearQueue];
    EXPECT_EQ(m_sdk->commands,
              (std::vector<std::string>{"route 0", "mode 1", "route 2", "mode 0", "leave", "skip", "stop", "clear"}));
    EXPECT_EQ([audio audioRoute], MVAudioRouteBluetoothHFP);
    EXPECT_EQ([audio playbackMode], MVAudioPlaybackModePauseMusic);
    EXPECT_FALSE([audio managesAudioSession]);
    [audio setAudioRoute:static_cast<MVAudioRoute>(7)];
    EXPECT_EQ([audio audioRoute], 7);
    EXPECT_EQ([MVAudioManager sharedAudioManager], nil);  // the framework does not run
}

// Files reach the framework as "file://" paths, texts as they are; any other output is refused.
TEST_F(MVAudioManagerTest, OnlyTheTwoOutputsPlay)
{
    MVAudioManager* const audio = [[[MVAudioManager alloc] initSingleton] autorelease];
    NSArray* const files = [NSArray arrayWithObjects:@"/sounds/a.ogg", @"file:///sounds/b.wav", nil];
    [audio playOutput:[[[MVAudioFileOutput alloc] initWithFiles:files] autorelease]];
    [audio playOutput:[[[MVAudioTTSOutput alloc] initWithText:@"Gr\u00fc\u00dfe"] autorelease]];
    [audio playOutput:[[[MVAudioTTSOutput alloc] initWithText:nil] autorelease]];
    EXPECT_EQ(m_sdk->played, (std::vector<std::list<std::string>>{{"file:///sounds/a.ogg", "file:///sounds/b.wav"},
                                                                  {"text: Gr\xC3\xBC\xC3\x9F"
                                                                   "e"},
                                                                  {"text: "}}));
    MVAudioFileOutputOfItsOwn* const own = [[[MVAudioFileOutputOfItsOwn alloc] initWithFiles:files] autorelease];
    for (MVAudioOutput* const output : {static_cast<MVAudioOutput*>(own), static_cast<MVAudioOutput*>(nil),
                                        static_cast<MVAudioOutput*>([[MVAudioOutput new] autorelease])})
    {
        const MorvaTest::Raised raised = MorvaTest::CatchRaised([&] { [audio playOutput:output]; });
        EXPECT_EQ(raised.name, "NSInvalidArgumentException");
        EXPECT_EQ(raised.reason, "Unknown audio output class");
    }
    EXPECT_EQ(m_sdk->played.size(), 3u);
}

// The statuses reach the delegate while the manager lives; none reaches a manager that has gone.
TEST_F(MVAudioManagerTest, StatusesReachTheDelegate)
{
    MVAudioManagerTestDelegate* const delegate = [[MVAudioManagerTestDelegate new] autorelease];
    MVAudioManager* const audio = [[MVAudioManager alloc] initSingleton];
    {
        // The deliveries' pool, as the main queue has one each.
        ObjCRuntime::AutoreleasePool pool;
        m_sdk->PlayStatusChanged.emit(AudioManager::EPlayStatus::Started);
        [audio setDelegate:delegate];
        m_sdk->PlayStatusChanged.emit(AudioManager::EPlayStatus::Started);
        m_sdk->PlayStatusChanged.emit(AudioManager::EPlayStatus::Failed);
        m_sdk->PlayStatusChanged.emit(static_cast<AudioManager::EPlayStatus>(9));
    }
    [audio release];
    m_sdk->PlayStatusChanged.emit(AudioManager::EPlayStatus::Finished);
    EXPECT_EQ(delegate->statuses, (std::vector<MVAudioPlayStatus>{MVAudioPlayStatusStarted, MVAudioPlayStatusFailed,
                                                                  MVAudioPlayStatusFinished}));
}

// Redirected texts and buffers reach the blocks; the buffers' bytes are the framework's, kept as long as the data
// lives; nil switches a redirect off.
TEST_F(MVAudioManagerTest, RedirectsReachTheBlocks)
{
    MVAudioManager* const audio = [[[MVAudioManager alloc] initSingleton] autorelease];
    std::vector<std::string> texts;
    [audio redirectTTSOutput:[&](NSString* text) { texts.push_back(text != nil ? MorvaTest::Text(text) : "(nil)"); }];
    m_sdk->text("Keep left");
    m_sdk->text("\xff\xfe");
    EXPECT_EQ(texts, (std::vector<std::string>{"Keep left", "(nil)"}));

    NSData* kept = nil;
    std::vector<NSUInteger> rates;
    [audio redirectPCMOutput:[&](NSArray* buffers)
           {
               for (NSUInteger i = 0; i < [buffers count]; ++i)
                   rates.push_back([[buffers objectAtIndex:i] samplesPerSecond]);
               kept = [[[buffers objectAtIndex:0] data] retain];
           }];
    auto first = std::make_shared<Morva::Audio::PCMData>();
    first->data = {1, 2, 3, 4};
    first->samplesPerSecond = 22050;
    auto second = std::make_shared<Morva::Audio::PCMData>();
    second->samplesPerSecond = 8000;
    const std::uint8_t* const bytes = first->data.data();
    {
        ObjCRuntime::AutoreleasePool pool;
        m_sdk->pcm({first, second});
    }
    first.reset();
    EXPECT_EQ(rates, (std::vector<NSUInteger>{22050, 8000}));
    ASSERT_EQ([kept length], 4u);
    EXPECT_EQ(static_cast<const std::uint8_t*>([kept bytes]), bytes);
    EXPECT_EQ(std::memcmp([kept bytes], "\x01\x02\x03\x04", 4), 0);
    [kept release];

    [audio redirectTTSOutput:nullptr];
    [audio redirectPCMOutput:nullptr];
    EXPECT_FALSE(m_sdk->text);
    EXPECT_FALSE(m_sdk->pcm);
}

// Over the engine's audio module: a sound handed to the PCM block is the application's to play, heard for its length
// before the next is handed over, and the delegate hears its run start and finish as for a played sound.
class MVAudioManagerOverTheEngineTest : public MorvaTest::ObjCTest
{
protected:
    InterfaceTest::CAudioManagerEngine m_engine;
};

TEST_F(MVAudioManagerOverTheEngineTest, ARedirectedSoundIsHeardForItsLength)
{
    NSString* const file = [NSString stringWithUTF8String:m_engine.WriteSound("second.wav", 8000).c_str()];
    MVAudioManagerTestDelegate* const delegate = [[MVAudioManagerTestDelegate new] autorelease];
    MVAudioManager* const audio = [[[MVAudioManager alloc] initSingleton] autorelease];
    [audio setDelegate:delegate];
    std::vector<std::uint32_t> handedAt;
    [audio redirectPCMOutput:[&](NSArray*) { handedAt.push_back(InterfaceTest::CAudioManagerEngine::Now()); }];
    MVAudioFileOutput* const sound =
        [[[MVAudioFileOutput alloc] initWithFiles:[NSArray arrayWithObject:file]] autorelease];
    [audio playOutput:sound];
    [audio playOutput:sound];
    ASSERT_TRUE(m_engine.RunUntil(
        [&] { return !delegate->statuses.empty() && delegate->statuses.back() == MVAudioPlayStatusFinished; }));
    ASSERT_EQ(handedAt.size(), 2u);
    EXPECT_EQ(handedAt[1] - handedAt[0], 1000u);
    EXPECT_EQ(delegate->statuses,
              (std::vector<MVAudioPlayStatus>{MVAudioPlayStatusStarted, MVAudioPlayStatusFinished}));
    [audio redirectPCMOutput:nullptr];
}
}  // namespace
