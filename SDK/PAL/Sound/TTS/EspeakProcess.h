#pragma once

#include <chrono>
#include <string>

namespace PAL::Sound::TTS
{
// The text spoken by espeak-ng's command in a process of its own, as a RIFF WAVE; empty when the command could not
// be run, failed, or did not end within wait (on the host's clock: it bounds the command's own work). A process
// starts from the same state every time, so that a text always gives the same samples: in one process espeak-ng
// renders a text some samples longer or shorter after what it rendered before (23,821 or 24,680 samples for "Now turn
// right"). The text and the voice go to the command as arguments, never through a shell.
std::string RenderInOwnProcess(const std::string& voice, const std::string& text, std::chrono::milliseconds wait);
}  // namespace PAL::Sound::TTS
