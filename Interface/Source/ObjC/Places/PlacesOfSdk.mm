#import "ObjC/Places/Internal/PlacesOfSdk.h"

#import "ObjC/Places/Values/MVParking.h"
#import "ObjC/Places/Values/MVPetrolStation.h"

namespace MorvaObjC
{
NSArray* PlacesOfSdk(const std::vector<std::shared_ptr<Morva::Places::Place>>& places)
{
    NSMutableArray* const wrapped = [NSMutableArray arrayWithCapacity:places.size()];
    for (const std::shared_ptr<Morva::Places::Place>& place : places)
    {
        if (!place)
            continue;
        MVPlace* made = nil;
        if (const auto* station = dynamic_cast<const Morva::Places::PetrolStation*>(place.get()))
            made = [[MVPetrolStation alloc] initWithSdkPetrolStation:*station];
        else if (const auto* parking = dynamic_cast<const Morva::Places::Parking*>(place.get()))
            made = [[MVParking alloc] initWithSdkParking:*parking];
        else
            made = [[MVPlace alloc] initWithSdkPlace:*place];
        [wrapped addObject:[made autorelease]];
    }
    return [[wrapped copy] autorelease];
}
}  // namespace MorvaObjC
