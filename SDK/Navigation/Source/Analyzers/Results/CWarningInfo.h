#pragma once

namespace Navigation
{
// The base of every result that can be played as a warning. A warning travels as a shared pointer to it and its
// kind is told by its run-time type; each derived record compares itself, so that only changes are published.
class CWarningInfo
{
public:
    virtual ~CWarningInfo() = default;

protected:
    CWarningInfo() = default;
    CWarningInfo(const CWarningInfo&) = default;
    CWarningInfo& operator=(const CWarningInfo&) = default;
};
}  // namespace Navigation
