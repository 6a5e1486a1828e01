#pragma once

// QuartzCore's stand-ins, all of them (each header says what it holds).
#import "QuartzCore/CAEAGLLayer.h"
#import "QuartzCore/CALayer.h"
#import "QuartzCore/CATransaction.h"
