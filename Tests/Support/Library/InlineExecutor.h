#pragma once

#include "Library/Source/Async/IExecutor.h"

#include <functional>

namespace MorvaTest
{
// Runs the steps meant for a pool at once, on the posting thread: no thread hand-overs, no waiting.
class CInlineExecutor : public Library::IExecutor
{
public:
    void Post(const char*, unsigned long, unsigned long, std::function<void()>&& work) override { work(); }
};
}  // namespace MorvaTest
