#pragma once

// Waiting as an application's run loop waits for something another thread brings about: a check on a timer of the
// main queue, every 10 ms of the real clock, until it holds or a minute has passed.
//
//   MorvaApiDemo::PollMainQueue("no frame was drawn", [&] { return frames > 0; }, [&] { WriteIt(); },
//                               [&](const std::string& reason) { step.Finish(reason); });

#include <functional>
#include <string>

namespace MorvaApiDemo
{
// then() once done() holds, checked now and on later turns of the main queue; failed("<what> within a minute")
// when a minute passes first.
void PollMainQueue(const char* what, std::function<bool()> done, std::function<void()> then,
                   std::function<void(const std::string& reason)> failed);
}  // namespace MorvaApiDemo
