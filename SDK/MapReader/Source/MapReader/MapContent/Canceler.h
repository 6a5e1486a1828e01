#pragma once

namespace MapReader
{
// Stops a provider's rectangle request; what is already delivered stays.
class ICanceler
{
public:
    virtual ~ICanceler() = default;

    virtual void Cancel() = 0;
};
}  // namespace MapReader
