#pragma once

namespace Library
{
// A unit of work that pools run once; the tag and id only label it for statistics.
class ITask
{
public:
    virtual ~ITask() = default;

    virtual void Execute() = 0;
    virtual const char* GetTag() const = 0;
    virtual unsigned long GetId() const = 0;
};
}  // namespace Library
