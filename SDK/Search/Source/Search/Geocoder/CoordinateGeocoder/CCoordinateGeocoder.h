#pragma once

#include "Search/Source/Search/Geocoder/CGeocoderBase.h"
#include "Search/Source/Search/Geocoder/CSearchResult.h"

namespace Search
{
// A position typed as the search text, titled in degrees, minutes and seconds.
class CCoordinateSearchResult final : public CSearchResult
{
public:
    EKind GetType() const override { return Coordinate; }
};

// Answers a request whose whole input is a coordinate (CCoordinate) with one result at that position, and any
// other input with none. The search task asks it first; a result of it is the whole answer.
class CCoordinateGeocoder final : public CGeocoderBase
{
public:
    Library::CFuture<CGeocoderSearchResult> Search(CFTSearchTask& task, const std::vector<Root::CString>& tokens) override;
};
}  // namespace Search
