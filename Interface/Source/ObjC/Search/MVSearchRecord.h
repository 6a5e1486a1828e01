#pragma once

// What every search record of the application has (MVSearchPositionedRecord.h, MVSearchContact.h): the title the
// search finds it by, and a payload object that comes back on the matching results. A plain mutable value, copied
// into the search when added. Main thread.

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

@interface MVSearchRecord : NSObject
{
    NSString* _title;
    id _payload;
}

- (NSString*)title;
- (void)setTitle:(NSString*)title;
// Retained; nil for none. It plays no part in a record's equality and hash.
- (id)payload;
- (void)setPayload:(id)payload;
@end
