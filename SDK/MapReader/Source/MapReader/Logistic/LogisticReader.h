#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Logistic/LogisticInfo.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"

#include <cstdint>
#include <exception>
#include <optional>

// Reads one logistics record of a map's ".lat" file, decoding it on the services' reader pool, together with the
// texts of its time domains (when the map has a name file), so that the info's queries never wait for a read.
// Fails with no_map without the map, no_data_file without its logistics file, CFile::read_error for a failed or
// short read and Library::IStream<signed char>::out_of_range when the file ends inside the record's entries. An
// offset with bit 31 set, as a graph element that runs against its record gives it, reads the record at the low 31
// bits and answers the other element direction.
//
//   MapReader::LogisticReader::ReadLogistic(services, Library::CIso("deu"), road->GetLogisticOffset())
//       .Then([](auto info) { info.GetValue()->IsToll(true); }, Library::InlineExecutor());
namespace MapReader::LogisticReader
{
using no_map = MapReader::no_map;

class no_data_file : public std::exception
{
public:
    const char* what() const noexcept override { return "no_data_file"; }
};

Library::CFuture<ILogisticInfo::Ptr> ReadLogistic(const MapServicesPtr& services, const Library::CIso& iso, int offset,
                                                  uint8_t knownZone, const std::optional<Library::LONGPOSITION>& at);
}  // namespace MapReader::LogisticReader
