#pragma once

namespace Morva::CustomContent
{
// Content an application added to the maps and the search.
class ContentProvider
{
public:
    virtual ~ContentProvider() = default;

    // Takes the content off the maps and out of the search; nothing once it is off.
    virtual void Unload() = 0;
};
}  // namespace Morva::CustomContent
