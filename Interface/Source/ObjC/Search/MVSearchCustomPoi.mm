#import "ObjC/Search/MVSearchCustomPoi.h"

#import "ObjC/Search/Internal/RecordData.h"

@implementation MVSearchCustomPoi

- (Morva::Search::CustomPoiData)sdkData
{
    return MorvaObjC::PositionedRecordData<Morva::Search::CustomPoiData>(self);
}

@end
