#pragma once

// Reading the parking service's answer: the places of "result"/"spaces" with their addresses, prices, free spaces
// and kinds. An answer that is no JSON, has no "result" or lacks one of the arrays read is not usable as a whole.
//
//   bool ok = false;
//   std::vector<Online::CParkingData> places = Online::ReadParkingReply(response->GetContent(), ok);

#include "OnlineServices/OnlineParking/Source/ParkingImpl/CParkingData.h"

#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/String/CString.h"

#include <vector>

namespace Online
{
// The places in answer order; ok false, and no places, for an answer that cannot be used.
std::vector<CParkingData> ReadParkingReply(const Root::CString& body, bool& ok);

// One entry of "priceschema"/"prices" into the record's price level and price text; the currency follows the amount
// ("2.50EUR / 1 hour"). False when the entry has no "costs" array.
bool ReadParkingPrices(const Root::CString& currency, const Root::JSONObject& price, CParkingData& record);
}  // namespace Online
