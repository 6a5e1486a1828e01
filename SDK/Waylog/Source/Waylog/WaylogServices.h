#pragma once

#include "Root/Source/String/CFilePath.h"

namespace Library
{
class CDispatcher;
class CTimer;
class IExecutor;
}  // namespace Library

namespace Position
{
class IPositionSignals;
}  // namespace Position

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Waylog
{
// What the trip log is made over: the producer whose location signal it records (the position module, emitting on
// the dispatcher), the reverse geocoder of the trips' addresses, the dispatcher and the timer of their watchdog, the
// worker pool that processes each position, and the folder it stores its trips in. Each must outlive it.
struct WaylogServices
{
    Position::IPositionSignals& positions;
    Search::ISDKReverseGeocoder& reverseGeocoder;
    Library::CDispatcher& dispatcher;
    Library::CTimer& timer;
    Library::IExecutor& pool;
    Root::CFilePath folder;
};
}  // namespace Waylog
