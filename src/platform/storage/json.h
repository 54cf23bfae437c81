#pragma once

// Slow to compile: include it in .cpp files only.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace shop {

/// Keys keep the order in which they were added.
using Json = nlohmann::ordered_json;

// None of these throws, whatever was stored or received.

/// Null for a text that is not JSON.
Json ParseJson(std::string_view text);
std::string JsonText(const Json& value);
Json JsonFromVector(Vec3 vector);

// A field that is missing, or holds something else, gives `absent`.

std::string TextField(const Json& object, const char* key, const std::string& absent = {});
float NumberField(const Json& object, const char* key, float absent = 0);
Vec3 VectorField(const Json& object, const char* key, Vec3 absent = Vec3{0});

}  // namespace shop
