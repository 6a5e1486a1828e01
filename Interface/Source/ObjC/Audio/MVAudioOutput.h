#pragma once

// What an application plays through MVAudioManager: sound files (Ogg Vorbis or WAV; each path is opened as the file
// path it is, a "file://" in front of it or not), or a text the current voice's speech engine says.
//
//   MVAudioTTSOutput* hello = [[[MVAudioTTSOutput alloc] initWithText:@"Hello"] autorelease];
//   [[MVAudioManager sharedAudioManager] playOutput:hello];

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

// The common type of the outputs; only the two classes below are played.
@interface MVAudioOutput : NSObject
@end

@interface MVAudioFileOutput : MVAudioOutput
{
    NSArray* _filePaths;
}

// Played one after another as one sound.
- (instancetype)initWithFiles:(NSArray*)filePaths;
- (NSArray*)filePaths;
@end

@interface MVAudioTTSOutput : MVAudioOutput
{
    NSString* _text;
}

- (instancetype)initWithText:(NSString*)text;
- (NSString*)text;
@end
