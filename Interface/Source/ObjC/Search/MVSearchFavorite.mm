#import "ObjC/Search/MVSearchFavorite.h"

#import "ObjC/Search/Internal/RecordData.h"

@implementation MVSearchFavorite

- (Morva::Search::FavoritesData)sdkData
{
    return MorvaObjC::PositionedRecordData<Morva::Search::FavoritesData>(self);
}

@end
