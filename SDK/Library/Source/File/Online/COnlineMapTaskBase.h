#pragma once

#include "Library/Source/Threading/ITask.h"

namespace Library
{
// A task of "Online map thread pool".
class COnlineMapTaskBase : public ITask
{
public:
    // Gives up the task's work, recording what waits for it as failed.
    virtual void Cancel() = 0;
};
}  // namespace Library
