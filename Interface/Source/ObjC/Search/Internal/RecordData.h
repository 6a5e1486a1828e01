#pragma once

// The Morva:: record of an application's search record: its texts and position, and its payload carried through
// the engine.

#import "ObjC/Search/Internal/SearchValues.h"
#import "ObjC/Search/MVSearchPositionedRecord.h"
#import "ObjC/Search/SearchPayload.h"

#include "Core/Search/SearchResult.h"

#include <memory>

namespace MorvaObjC
{
// Empty for no payload.
inline std::shared_ptr<Morva::Search::Payload> PayloadOf(id payload)
{
    return payload != nil ? std::make_shared<Morva::Search::SearchPayload>(payload) : nullptr;
}

template <class Data> Data PositionedRecordData(MVSearchPositionedRecord* record)
{
    Data data;
    data.title = Utf8Of([record title]);
    data.subtitle = Utf8Of([record subTitle]);
    data.position = SdkCoordinateOf([record position]);
    data.payload = PayloadOf([record payload]);
    return data;
}
}  // namespace MorvaObjC
