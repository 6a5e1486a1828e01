/*
 * Both tasks store their handler when run, but only the audio task starts work then, querying the
 * device's voices and completing itself on the engine executor.
 */
#include "Core/Audio/VoiceCatalogTasks.h"

#include "Library/Source/Async/CFuture.h"

#include <utility>

namespace Morva::Audio
{
void CAsyncAudioTask::RunWithCompletion(CompletionHandler&& handler, Library::ECallbackContext context)
{
    // Stored before the query starts, so that the voices cannot arrive while there is no handler
    // to call.
    SetCompletionHandler(std::move(handler), context);
    m_audio.GetInstalledVoices().Then(
        [task = weak_from_this()](Library::CFuture<std::vector<::Audio::AudioVoice>> voices)
        {
            const std::vector<::Audio::AudioVoice> list = voices.GetValue();
            if (const std::shared_ptr<CAsyncAudioTask> self = task.lock())
                self->Completed(list, Library::AsyncTaskStatus(Library::AsyncTaskStatus::Success));
        },
        m_engine);
}

void CAsyncVoiceTask::RunWithCompletion(CompletionHandler&& handler, Library::ECallbackContext context)
{
    SetCompletionHandler(std::move(handler), context);
}
}  // namespace Morva::Audio
