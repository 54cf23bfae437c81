/*
 * Turns text into JSON values and back, and reads single fields with a fallback. Bad input ends in
 * null or the caller's `absent` instead of an exception.
 */
#include "platform/storage/json.h"

#include <cmath>
#include <limits>

namespace shop {
namespace {

/// Deeper values are dropped, since copying one takes a stack frame for each level.
constexpr int kDeepestNesting = 64;

}  // namespace

Json ParseJson(std::string_view text) {
    const auto keep = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepestNesting; };
    Json value = Json::parse(text, keep, false);
    // With exceptions off, a failed parse yields a discarded value, which becomes an ordinary null
    // here.
    return value.is_discarded() ? Json() : value;
}

std::string JsonText(const Json& value) {
    // Invalid UTF-8 is replaced, as the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json JsonFromVector(Vec3 vector) {
    return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

std::string TextField(const Json& object, const char* key, const std::string& absent) {
    const auto field = object.find(key);
    return field != object.end() && field->is_string() ? field->get<std::string>() : absent;
}

float NumberField(const Json& object, const char* key, float absent) {
    const auto field = object.find(key);
    if (field == object.end() || !field->is_number()) return absent;
    const double number = field->get<double>();
    // A number such as 1e39 is valid JSON but beyond a float's range, so it gives `absent`.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : absent;
}

Vec3 VectorField(const Json& object, const char* key, Vec3 absent) {
    const auto field = object.find(key);
    if (field == object.end()) return absent;
    // Each axis falls back alone: {"x": 5} with `absent` (1, 2, 3) gives (5, 2, 3).
    return {NumberField(*field, "x", absent.x), NumberField(*field, "y", absent.y),
            NumberField(*field, "z", absent.z)};
}

}  // namespace shop
