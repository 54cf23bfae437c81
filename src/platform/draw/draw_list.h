#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/draw/bitmap.h"

namespace shop {

class Texture;

struct Vertex {
    Vec2 position;  ///< Pixels from the top left of the screen.
    Vec2 uv;        ///< Shares of the texture, from its top left.
    Pixel color;

    bool operator==(const Vertex&) const = default;
};

/// A run of triangles that the device draws in one go.
struct Batch {
    const Texture* texture = nullptr;  ///< Null for plain colour.
    std::uint64_t textureVersion = 0;  ///< Its `Texture::Version` as the list was made.
    std::optional<Rect> clip;          ///< Whole pixels from the top left.
    int vertexCount = 0;

    bool operator==(const Batch&) const = default;
};

/// One frame's picture, from back to front. Equal lists look the same.
struct DrawList {
    glm::ivec2 screenSize{0};
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;  ///< Three to a triangle, batch after batch.

    bool operator==(const DrawList&) const = default;
};

}  // namespace shop
