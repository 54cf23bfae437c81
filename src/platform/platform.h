#pragma once

// What nearly every component needs. Rarer facilities (the app, devices, catalog, scroll views, layouts,
// sprites and lines, routines) have headers of their own.

#include "platform/audio/sound.h"
#include "platform/core/event.h"
#include "platform/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/draw/image.h"
#include "platform/draw/particles.h"
#include "platform/draw/text.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/physics/collider.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/prefs.h"
#include "platform/time/clock.h"
#include "platform/time/scheduler.h"
#include "platform/time/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
