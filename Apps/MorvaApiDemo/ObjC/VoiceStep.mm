#import "MorvaApiDemo/ObjC/VoiceStep.h"

#import "MorvaApiDemo/ObjC/HeardBuffers.h"
#import "MorvaApiDemo/ObjC/StartStep.h"
#import "MorvaApiDemo/ObjC/TaskFailure.h"
#import "ObjC/Audio/MVAudioManager.h"
#import "ObjC/Audio/MVAudioOutput.h"
#import "ObjC/Audio/MVVoiceCatalog.h"

#include "MorvaApiDemo/Common/VoiceCases.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace
{
using MorvaApiDemo::TaskFailure;
using MorvaApiDemo::Utf8Text;

MorvaApiDemo::ListedVoice Listed(MVVoicePackage* package)
{
    const MVVoicePackageGender gender = [package gender];
    const char* genderText = gender == MVVoicePackageGenderFemale ? "female"
                             : gender == MVVoicePackageGenderMale ? "male"
                                                                  : "unknown";
    const char* status = "not installed";
    switch ([package status])
    {
    case MVVoicePackageStatusInstalled:
        status = "installed";
        break;
    case MVVoicePackageStatusSystemVoice:
        status = "system voice";
        break;
    case MVVoicePackageStatusInstalling:
        status = "installing";
        break;
    case MVVoicePackageStatusUninstalling:
        status = "uninstalling";
        break;
    default:
        break;
    }
    return {Utf8Text([package packageId]), Utf8Text([package name]), Utf8Text([package language]), genderText, status};
}
}  // namespace

namespace MorvaApiDemo
{
struct VoiceCalls;
}  // namespace MorvaApiDemo

// The catalogue's and the manager's delegate, on the main thread.
@interface DemoVoiceListener : NSObject <MVVoiceCatalogDelegate, MVAudioManagerDelegate>
{
@public
    // Held through a pointer of a C++ class: the compiler cannot encode the calls' std::function members.
    std::shared_ptr<MorvaApiDemo::VoiceCalls> _calls;
}
@end

namespace MorvaApiDemo
{
// What the step's calls wait for.
struct VoiceCalls
{
    std::uint32_t waited = 0;
    std::string packageId;
    std::uint64_t bytes = 0;
    HeardSound sound;
    std::function<void(std::uint64_t, std::string)> installed;
    std::function<void(HeardSound, std::string)> heard;

    // An answer of the running catalogue to the call waited for, about its package.
    bool Awaits(MVVoiceCatalog* catalog, MVVoicePackage* package, MVAsyncTask* task) const
    {
        return catalog == [MVVoiceCatalog sharedVoiceCatalog] && [task operationId] == waited &&
               Utf8Text([package packageId]) == packageId;
    }
};
}  // namespace MorvaApiDemo

@implementation DemoVoiceListener
- (void)voiceCatalog:(MVVoiceCatalog*)catalog
    didUpdateVoicePackageInstallProgress:(MVPackageInstallProgress*)progress
                              forPackage:(MVVoicePackage*)package
                                fromTask:(MVAsyncTask*)task
{
    if (_calls->Awaits(catalog, package, task))
        _calls->bytes = [progress downloadedSize];
}

- (void)voiceCatalog:(MVVoiceCatalog*)catalog
    didInstallVoicePackage:(MVVoicePackage*)package
                  fromTask:(MVAsyncTask*)task
{
    if (_calls->Awaits(catalog, package, task) && _calls->installed)
        std::exchange(_calls->installed, {})(_calls->bytes, TaskFailure("the installation", task));
}

- (void)audioManager:(MVAudioManager*)manager didChangeStatus:(MVAudioPlayStatus)status
{
    if (status == MVAudioPlayStatusStarted || !_calls->heard)
        return;
    [manager redirectPCMOutput:MVAudioPCMRedirect()];
    std::exchange(_calls->heard, {})(std::move(_calls->sound),
                                     status == MVAudioPlayStatusFailed ? "the sentence could not be said" : "");
}
@end

namespace MorvaApiDemo
{
namespace
{
// The calls and their delegate, for as long as the step's calls hold them.
struct Listener
{
    Listener() : calls(std::make_shared<VoiceCalls>()), object([[DemoVoiceListener alloc] init])
    {
        object->_calls = calls;
    }
    ~Listener() { [object release]; }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    const std::shared_ptr<VoiceCalls> calls;
    DemoVoiceListener* const object;
};

MVVoicePackage* PackageOf(const std::string& packageId)
{
    return [[[MVVoiceCatalog sharedVoiceCatalog] packages] objectForKey:[NSString stringWithUTF8String:packageId.c_str()]];
}

VoiceApi ObjCVoiceApi()
{
    const auto listener = std::make_shared<Listener>();
    VoiceApi api;
    api.list = [listener](auto answer)
    {
        MVVoiceCatalog* catalog = [MVVoiceCatalog sharedVoiceCatalog];
        [catalog setDelegate:listener->object];
        [catalog getAvailableVoicePackagesWithCompletion:MVVoicePackagesCompletion(
                                                             [answer](MVAsyncTask* task, NSArray* packages)
                                                             {
                                                                 std::vector<ListedVoice> voices;
                                                                 for (NSUInteger i = 0; i < [packages count]; ++i)
                                                                     voices.push_back(
                                                                         Listed([packages objectAtIndex:i]));
                                                                 answer(std::move(voices),
                                                                        TaskFailure("the list of voices", task));
                                                             })];
    };
    api.install = [listener](const std::string& packageId, auto answer)
    {
        listener->calls->installed = std::move(answer);
        listener->calls->packageId = packageId;
        listener->calls->bytes = 0;
        listener->calls->waited = [[[MVVoiceCatalog sharedVoiceCatalog] installVoicePackage:PackageOf(packageId)]
            operationId];
    };
    api.speak = [listener](const std::string& packageId, const std::string& text, auto answer)
    {
        [[MVVoiceCatalog sharedVoiceCatalog] setCurrentVoice:PackageOf(packageId)];
        MVAudioManager* audio = [MVAudioManager sharedAudioManager];
        listener->calls->heard = std::move(answer);
        listener->calls->sound = {};
        [audio setDelegate:listener->object];
        [audio redirectPCMOutput:MVAudioPCMRedirect([listener](NSArray* buffers)
                                                    { AppendBuffers(buffers, listener->calls->sound); })];
        MVAudioTTSOutput* sentence =
            [[[MVAudioTTSOutput alloc] initWithText:[NSString stringWithUTF8String:text.c_str()]] autorelease];
        [audio playOutput:sentence];
    };
    return api;
}
}  // namespace

void ListInstallAndSpeak(const StepRun& step, const DemoServers& servers)
{
    RunVoiceStep(step, servers, ObjCFramework(), ObjCVoiceApi(), ApplicationFolder());
}
}  // namespace MorvaApiDemo
