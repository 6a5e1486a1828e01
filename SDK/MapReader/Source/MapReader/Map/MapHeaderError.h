#pragma once

#include <cstdint>

// Why a map's header was refused; the map manager reports it with the map.
enum class EMapHeaderError : uint8_t
{
    None = 0,
    NoSource,        // neither a ".header" file longer than the record nor an ".l2g" file opens
    ReadFailed,      // the read of the header bytes failed
    TooShort,        // fewer bytes than the record, the level chunk header and the attribute mask take
    Scrambled,       // stored in the scrambled form, which this reader does not read
    NotLevelChunk,   // the chunk header behind the record is not "2VEL"
    BadCountryCode,  // the header's first token is no country code
    OtherCountry,    // the header names another country than the map's folder
};

// A sentence for logs and reports.
const char* DescribeMapHeaderError(EMapHeaderError error);
