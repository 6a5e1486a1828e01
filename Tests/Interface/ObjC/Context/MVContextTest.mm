#import "ObjC/Context/MVContext.h"

#import "ObjC/Online/MVOnlineSession.h"

#import "ObjCRuntime/AutoreleasePool.h"
#import "UIKit/UIApplication.h"
#import "UIKit/UIFont.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSNotification.h>
#import <Foundation/NSURL.h>

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Core/Context/Context.h"
#include "MorvaServices/RecordedAnswers.h"
#include "MorvaServices/ServicesServer.h"
#include "PAL/System/CLowSystem.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/Log.h"

#include "MapWriter/Folder/MapFolder.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/ObjC/ObjCTest.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include "Dispatch/MainQueueLoop.h"

#include <objc/runtime.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace
{
// The framework's bundle as an application embeds it, made once for the process (the platform keeps a bundle it has
// found by its identifier): the resources with their fonts, and the bundle's identifier and version. Fontconfig
// reads the tests' own configuration, which does not know the framework's icon font.
class CFrameworkBundle : public testing::Environment
{
public:
    void SetUp() override
    {
        const ObjCRuntime::AutoreleasePool pool;
        setenv("FONTCONFIG_FILE", MorvaTest::FontsConfigFile().c_str(), /*overwrite=*/1);
        m_folder.emplace();
        m_folder->WriteFile("MorvaMaps.bundle/Resources/Info-gnustep.plist",
                            R"({ CFBundleIdentifier = "com.morvamaps.MorvaMaps"; CFBundleVersion = "1.2.3"; })");
        std::filesystem::create_directories(Path() + "/res/fonts");
        for (const char* font : {"roadsigns.ttf", "MorvaIcons.ttf"})
            std::filesystem::copy_file(MorvaTest::FontsFolder() / font, Path() + "/res/fonts/" + font);
        // Kept for the process, as the platform keeps a bundle it loaded: it forgets one that nobody holds, and
        // releasing one it found by its identifier deadlocks in its log.
        m_bundle = [[NSBundle bundleWithPath:[NSString stringWithUTF8String:Path().c_str()]] retain];
    }
    void TearDown() override { m_folder.reset(); }

    static std::string Path() { return s_pBundle->m_folder->Path() + "/MorvaMaps.bundle"; }
    // The settings that point the online session at the server.
    static void PointAt(const std::string& origin)
    {
        std::ofstream(Path() + "/settings.xml")
            << R"(<Root><Online><SSOSession><object><server_url value=")" << origin
            << R"("/></object></SSOSession></Online></Root>)";
    }

    static CFrameworkBundle* s_pBundle;

private:
    std::optional<MorvaTest::TempFolder> m_folder;
    NSBundle* m_bundle = nil;
};
CFrameworkBundle* CFrameworkBundle::s_pBundle =
    static_cast<CFrameworkBundle*>(testing::AddGlobalTestEnvironment(new CFrameworkBundle));

bool HasFontFamily(const char* family)
{
    NSArray* const families = [UIFont familyNames];
    return [families containsObject:[NSString stringWithUTF8String:family]];
}

size_t ThreadCount()
{
    return size_t(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                std::filesystem::directory_iterator()));
}

// The loopback services as the session's server, answering or failing, and a map in the platform's writable root.
class MVContextTest : public MorvaTest::ObjCTest
{
protected:
    void SetUp() override { MapWriter::WriteMapFolder(m_roots.Writable("maps"), MorvaTest::CountryMapFolder("deu")); }
    void TearDown() override
    {
        [MVContext terminate];
        MorvaTest::ObjCTest::TearDown();
    }

    void Serve(bool failing)
    {
        const auto answers =
            MorvaServices::RecordedAnswers(MorvaTest::SourceFolder() / "Tests/OnlineServices/OnlineServices/Replies");
        m_server.emplace(0, failing ? MorvaServices::FailingAnswers(answers) : answers);
        CFrameworkBundle::PointAt("http://127.0.0.1:" + std::to_string(m_server->Port()));
    }
    // The result the completion received on the main thread; nothing when none came in time.
    std::optional<NSInteger> Start()
    {
        std::optional<NSInteger> result;
        [MVContext initWithAppKey:@"app-key"
                        appSecret:@"app-secret"
                       completion:[&](NSInteger started) { result = Dispatch::IsMainThread() ? started : -1; }];
        RunMainQueueUntil([&] { return result.has_value(); }, std::chrono::seconds(60));
        return result;
    }

    const MorvaTest::ScopedMorvaRoots m_roots;
    std::optional<MorvaServices::CServicesServer> m_server;
};

// Without a key or a secret nothing starts: the completion hears 3 before the call returns, no thread is made, and
// the fonts are not registered by it.
TEST_F(MVContextTest, AStartWithoutKeyOrSecretStartsNothing)
{
    const std::pair<NSString*, NSString*> cases[] = {{nil, @"secret"}, {@"", @"secret"}, {@"key", nil}, {@"key", @""}};
    const size_t threads = ThreadCount();
    const bool registered = HasFontFamily("FontAwesome");
    for (const auto& [key, secret] : cases)
    {
        std::optional<NSInteger> result;
        [MVContext initWithAppKey:key appSecret:secret completion:[&](NSInteger refused) { result = refused; }];
        EXPECT_EQ(result, 3);
        EXPECT_FALSE([MVContext isInitialized]);
    }
    EXPECT_EQ(ThreadCount(), threads);
    EXPECT_EQ(HasFontFamily("FontAwesome"), registered);
}

// A start against the loopback services runs the framework: its fonts registered, the completion's result on the
// main thread, the shared online session there right after it, the application's activity reaching the engine; with
// the server failing it runs as well, on its offline maps. terminate stops it, once; afterwards the activity
// notifications are ignored.
TEST_F(MVContextTest, StartsAndTerminates)
{
    EXPECT_EQ(MorvaTest::Text([MVContext bundleRootPath]), CFrameworkBundle::Path());
    EXPECT_EQ(MorvaTest::Text([MVContext sdkVersion]), "1.2.3");
    // Failing first: the token of a connected start is kept, so that a later start needs no server.
    for (const auto& [failing, expected] : {std::pair{true, 1}, std::pair{false, 0}})
    {
        SCOPED_TRACE(failing);
        Serve(failing);
        ASSERT_EQ(Start(), expected);
        EXPECT_TRUE([MVContext isInitialized]);
        EXPECT_TRUE(HasFontFamily("FontAwesome"));
        RunMainQueueUntil([] { return false; }, std::chrono::milliseconds(0));
        EXPECT_NE([MVOnlineSession sharedSession], nil);

        NSNotificationCenter* const center = [NSNotificationCenter defaultCenter];
        [center postNotificationName:UIApplicationDidEnterBackgroundNotification object:nil];
        EXPECT_TRUE(CLowSystem::SysGetRunningBackground());
        [center postNotificationName:UIApplicationDidBecomeActiveNotification object:nil];
        EXPECT_FALSE(CLowSystem::SysGetRunningBackground());

        [MVContext terminate];
        EXPECT_FALSE([MVContext isInitialized]);
        EXPECT_EQ([MVOnlineSession sharedSession], nil);
        [MVContext terminate];
        [center postNotificationName:UIApplicationDidEnterBackgroundNotification object:nil];
        EXPECT_FALSE(CLowSystem::SysGetRunningBackground());
    }
}

// While the framework runs, the logging configuration of a file URL (its path percent-encoded: a space, an accented
// letter) replaces the loggers, and its file appender writes below the application's documents, the engine's writable
// folder.
TEST_F(MVContextTest, OverridesTheLoggingConfigurationWithAFileOfAUrl)
{
    Serve(/*failing=*/false);
    ASSERT_EQ(Start(), 0);
    const std::string folder = m_roots.Writable("log set\xC3\xA9");
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(m_roots.Writable("logs"));
    std::ofstream(folder + "/override.json") << R"([{"name": "global", "appenders": [{"class": "CFileAppender",)"
                                                R"( "file": "logs/override.log", "level": "Info", "format": "%msg\n"}]}])";
    NSURL* const configuration =
        [NSURL fileURLWithPath:[NSString stringWithUTF8String:(folder + "/override.json").c_str()]];
    ASSERT_NE([[configuration absoluteString] rangeOfString:@"%20"].location, static_cast<NSUInteger>(NSNotFound));
    [MVContext overrideLoggerConfig:configuration];
    // Queued for the engine thread, after what is queued there now.
    Context::CEngineContext::Current()->OnEngine([] {});
    MORVA_LOG(Info) << "after the override";
    // The file appender goes, and so its file is written out.
    Root::CSingleton<Root::CLogManager>::ref().Reset();
    std::ifstream written(m_roots.Writable("logs/override.log"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "after the override\n");
}

class MVContextTerminateTest : public MVContextTest
{
};

// A public singleton's class that the application links without its destroySharedInstance is refused at terminate
// (in a suite of its own: the class stays in the process).
TEST_F(MVContextTerminateTest, ASingletonWithoutItsDestroyMethodRaises)
{
    Class const manager = objc_allocateClassPair([NSObject class], "MVAudioManager", 0);
    if (manager == Nil)
        GTEST_SKIP() << "the application links MVAudioManager";
    objc_registerClassPair(manager);
    Serve(/*failing=*/false);
    const std::optional<NSInteger> started = Start();
    const MorvaTest::Raised raised = MorvaTest::CatchRaised([] { [MVContext terminate]; });
    Morva::Context::Deinitialize();
    objc_disposeClassPair(manager);
    ASSERT_EQ(started, 0);
    EXPECT_EQ(raised.name, "Class method implementation not found!");
    EXPECT_EQ(raised.reason, "Class method [MVAudioManager destroySharedInstance] not found!");
}
}  // namespace
