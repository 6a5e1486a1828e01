/*
 * Runs posted work on the posting thread before Post returns, so what the work throws reaches the
 * poster.
 */
#include "Library/Source/Async/InlineExecutor.h"

#include <utility>

namespace Library
{
namespace
{
class CInlineExecutor final : public IExecutor
{
public:
    void Post(const char*, unsigned long, unsigned long, std::function<void()>&& work) override
    {
        // Taken from the caller, so its captures are destroyed when Post ends.
        std::function<void()> now = std::move(work);
        now();
    }
};
}  // namespace

IExecutor& InlineExecutor()
{
    // A single instance, because PostedOn recognises it by address.
    static CInlineExecutor inlineExecutor;
    return inlineExecutor;
}
}  // namespace Library
