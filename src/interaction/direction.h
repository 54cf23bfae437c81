#pragma once

namespace shop {

enum class Direction { Left, Right, Up, Down, Null };

}  // namespace shop
