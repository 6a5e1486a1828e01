#pragma once

#include "Library/Source/Async/IExecutor.h"

#include <functional>

namespace MorvaFuzz
{
// Runs the steps meant for a reader pool at once, so that an input costs no thread hand-overs.
class CInlineExecutor : public Library::IExecutor
{
public:
    void Post(const char*, unsigned long, unsigned long, std::function<void()>&& work) override { work(); }
};
}  // namespace MorvaFuzz
