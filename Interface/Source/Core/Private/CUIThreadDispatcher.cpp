#include "Core/Private/CUIThreadDispatcher.h"

#include "Dispatch/Dispatch.h"

#include <utility>

namespace Morva
{
void CUIThreadDispatcher::Dispatch(std::function<void()>&& function)
{
    dispatch_async(dispatch_get_main_queue(), std::move(function));
}
}  // namespace Morva
