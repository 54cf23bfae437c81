#pragma once

#include <string>

#include "playtest/run.h"

namespace shop::playtest {

// Each prints its JSON lines, and returns whether all went well. `only` keeps the cases whose
// "<scene> <mode> <label>" contains it.

bool PlayDays(const Settings& settings, int days);
bool PlayMonkey(const Settings& settings, double minutes);
bool PlayScenes(const Settings& settings, const std::string& only);
bool Bench(Settings settings, const std::string& only);
bool MeasureMemory(Settings settings, int days);
bool Drive(const Settings& settings);

/// Adds to a bench the row for strokes on a 1920 x 1080 picture, which is larger than any scene has.
bool TimePaintStrokes(Settings settings, Timings& timings);

}  // namespace shop::playtest
