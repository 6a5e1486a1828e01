#pragma once

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Time/Runtime.h"

namespace Position
{
// One device heading, in degrees clockwise from north.
struct CLocationAttitude
{
    Library::Heading m_heading = Library::Heading::Invalid;
    float m_accuracy = -1.0f;  // degrees; negative when the device gives none
    Library::Timestamp::Runtime_t m_runtime;
};
}  // namespace Position
