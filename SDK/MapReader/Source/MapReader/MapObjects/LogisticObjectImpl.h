#pragma once

#include "MapReader/Source/MapReader/MapObjects/IsoOffsetIdImpl.h"

namespace MapReader
{
// One logistic information record of a country map. Its byte form has no kind byte: eight bytes, a length no
// kind that is rebuilt from bytes has, so it never reads back as another kind.
class CLogisticIdImpl final : public CIsoOffsetIdImpl<CLogisticIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::Logistic;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::Logistic;
    static constexpr const char* kLabel = "LogisticId: ";
    static constexpr bool kKindByte = false;

    using CIsoOffsetIdImpl::CIsoOffsetIdImpl;
};
}  // namespace MapReader
