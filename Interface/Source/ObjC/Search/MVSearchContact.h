#pragma once

// A contact of the application's user, found by its name and address and answered as an MVContactSearchResult
// (whose secondary title is the address). Added through -[MVSearchCustomDataSource addContacts:]. A plain mutable
// value, copied into the search when added. Main thread.
//
//   MVSearchContact* anna = [[[MVSearchContact alloc] initWithTitle:@"Anna Rossi" address:@"Rue Grimaldi 12"]
//                               autorelease];

#import "ObjC/Search/MVSearchRecord.h"

#include "Core/Search/SearchData.h"

// Its title is the contact's full name.
@interface MVSearchContact : MVSearchRecord
{
    NSString* _address;
}

- (instancetype)initWithTitle:(NSString*)title address:(NSString*)address;

- (NSString*)address;
- (void)setAddress:(NSString*)address;
// A snapshot: a nil text is an empty one; the payload carried along.
- (Morva::Search::ContactData)sdkData;

// A contact (or of a subclass) with equal address and title; a nil one is equal to no other contact.
- (BOOL)isEqual:(id)object;
- (NSUInteger)hash;
// "<MVSearchContact: address> FullName: ...\nAddress: ...\nPayload: {...}\n"
- (NSString*)debugDescription;
@end
