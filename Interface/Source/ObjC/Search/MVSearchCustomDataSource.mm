#import "ObjC/Search/MVSearchCustomDataSource.h"

#import "ObjC/Private/NSObject+SDK.h"

#include "Core/Search/Geocoder.h"

#include <vector>

namespace
{
std::shared_ptr<Morva::Search::SearchDataProviders> Providers()
{
    return Morva::Search::Geocoder::SharedGeocoder()->GetDataProviders();
}

// The sdkData of each element of the record class, in order.
template <class Record, class Data> std::vector<Data> RecordsOf(NSArray* records)
{
    std::vector<Data> data;
    const NSUInteger count = [records count];
    data.reserve(count);
    for (NSUInteger at = 0; at < count; ++at)
        if (Record* const record = [Record cast:[records objectAtIndex:at]])
            data.push_back([record sdkData]);
    return data;
}
}  // namespace

@implementation MVSearchCustomDataSource

- (void)addHistory:(NSArray*)history
{
    Providers()->Add(RecordsOf<MVSearchHistory, Morva::Search::HistoryData>(history));
}

- (void)addFavorites:(NSArray*)favorites
{
    Providers()->Add(RecordsOf<MVSearchFavorite, Morva::Search::FavoritesData>(favorites));
}

- (void)addContacts:(NSArray*)contacts
{
    Providers()->Add(RecordsOf<MVSearchContact, Morva::Search::ContactData>(contacts));
}

- (void)addCustomPois:(NSArray*)customPois
{
    Providers()->Add(RecordsOf<MVSearchCustomPoi, Morva::Search::CustomPoiData>(customPois));
}

- (void)clearAllData
{
    Providers()->Clear();
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p>\n", [self class], self];
}

@end
