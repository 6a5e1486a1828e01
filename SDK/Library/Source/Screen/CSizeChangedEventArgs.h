#pragma once

#include "Library/Source/Screen/CSize.h"

namespace Library
{
// A view's new size and the one it had before.
struct CSizeChangedEventArgs
{
    CSize m_NewSize;
    CSize m_PreviousSize;
};
}  // namespace Library
