#include "platform/draw/damage.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string_view>

namespace shop {
namespace {

/// Beyond so many batches that differ, finding those in common would take longer than drawing everything.
constexpr std::size_t kMostPairsCompared = 1 << 20;
/// Beyond so many pairs of triangles, finding how far each has moved would take longer than drawing.
constexpr std::size_t kMostTrianglesMatched = 1 << 14;
/// Beyond so many triangles, a batch is weighed by its bounds alone when a backdrop is chosen.
constexpr std::size_t kMostPiecesWeighed = 64;
/// Each area costs a pass over the list.
constexpr std::size_t kMostAreas = 8;
/// Two areas become one if that adds no more than this many pixels to be drawn.
constexpr float kPixelsMergedFreely = 64 * 64;

float Area(const Rect& rect) {
    const Vec2 size = rect.Size();
    return size.x * size.y;
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Where a batch can draw.
Rect ViewOf(const DrawList& list, const Batch& batch) {
    const Rect screen{Vec2{0}, list.screenSize};
    return batch.clip.value_or(screen).Overlap(screen);
}

/// The whole pixels round the triangles, with `spare` more for a driver that rounds otherwise, within the
/// view. Without it, they hold every pixel whose centre the triangles cover.
Rect BoundsOf(std::span<const Vertex> vertices, const Rect& view, float spare = 1) {
    Rect box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const Vertex& vertex : vertices) {
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    box = Rect{glm::floor(box.min) - spare, glm::ceil(box.max) + spare}.Overlap(view);
    return box.IsEmpty() ? Rect{} : box;
}

/// A batch, with where its vertices lie in the list.
struct Run {
    const Batch* batch;
    std::span<const Vertex> vertices;
    std::size_t hash;

    bool operator==(const Run& other) const {
        return hash == other.hash && *batch == *other.batch && std::ranges::equal(vertices, other.vertices);
    }
};

std::vector<Run> RunsOf(const DrawList& list) {
    std::vector<Run> runs;
    runs.reserve(list.batches.size());
    std::size_t first = 0;
    for (const Batch& batch : list.batches) {
        const std::span<const Vertex> vertices(list.vertices.data() + first, batch.vertexCount);
        const std::string_view bytes(reinterpret_cast<const char*>(vertices.data()), vertices.size_bytes());
        runs.push_back({&batch, vertices, std::hash<std::string_view>{}(bytes) ^ batch.textureVersion});
        first += batch.vertexCount;
    }
    return runs;
}

/// Which runs of each side the other lacks, leaving the longest sequence that both have in order.
std::pair<std::vector<bool>, std::vector<bool>> Unshared(std::span<const Run> a, std::span<const Run> b) {
    // Lengths of the longest common sequence of each pair of tails.
    const std::size_t width = b.size() + 1;
    std::vector<std::uint32_t> longest((a.size() + 1) * width, 0);
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            longest[i * width + j] = a[i].hash == b[j].hash
                                         ? longest[(i + 1) * width + j + 1] + 1
                                         : std::max(longest[(i + 1) * width + j], longest[i * width + j + 1]);
        }
    }
    std::vector<bool> aUnshared(a.size(), true);
    std::vector<bool> bUnshared(b.size(), true);
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i] == b[j]) {
            aUnshared[i++] = bUnshared[j++] = false;
        } else if (longest[(i + 1) * width + j] >= longest[i * width + j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return {std::move(aUnshared), std::move(bUnshared)};
}

bool HaveOneTexture(const Run& a, const Run& b) {
    return a.batch->texture && a.batch->texture == b.batch->texture &&
           a.batch->textureVersion == b.batch->textureVersion;
}

/// The same texture in the same clip, with as many triangles.
bool AreAlike(const Run& a, const Run& b) {
    return a.batch->texture == b.batch->texture && a.batch->textureVersion == b.batch->textureVersion &&
           a.batch->clip == b.batch->clip && a.vertices.size() == b.vertices.size();
}

void AddArea(std::vector<Rect>& areas, Rect area);

/// Adds where each triangle that differs between two alike runs was and is.
void AddDifferences(std::vector<Rect>& areas, const Rect& view, const Run& a, const Run& b) {
    for (std::size_t first = 0; first < a.vertices.size(); first += 3) {
        const std::span<const Vertex> was = a.vertices.subspan(first, 3);
        const std::span<const Vertex> is = b.vertices.subspan(first, 3);
        if (std::ranges::equal(was, is)) continue;
        for (const Rect& bounds : {BoundsOf(was, view), BoundsOf(is, view)}) {
            if (!bounds.IsEmpty()) AddArea(areas, bounds);
        }
    }
}

/// How far the corners of a triangle lie from those of another, the farthest of the three.
float Distance(std::span<const Vertex> a, std::span<const Vertex> b) {
    float farthest = 0;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        farthest = std::max(farthest, glm::distance(a[corner].position, b[corner].position));
    }
    return farthest;
}

bool ShowTheSame(std::span<const Vertex> a, std::span<const Vertex> b) {
    return std::ranges::equal(a, b,
                              [](const Vertex& one, const Vertex& other) { return one.uv == other.uv; });
}

/// Pixels: how far the triangles of a run have moved. Each is matched with the nearest that showed the same
/// part of the texture, wherever it stood in the run, since an emitter's particles close up as one dies; and
/// only where that one has none nearer, since a new particle can be born beside an old one. A triangle with
/// no such match within its own size has come into being rather than moved, and one that the run has lost
/// has gone: neither is motion. Runs too long to match each with each move as far as their bounds.
float FarthestMove(const Run& a, const Run& b, const Rect& was, const Rect& is) {
    if (a.vertices.size() / 3 * (b.vertices.size() / 3) > kMostTrianglesMatched) {
        return std::max(glm::distance(was.min, is.min), glm::distance(was.max, is.max));
    }
    const auto triangle = [](const Run& run, std::size_t index) {
        return run.vertices.subspan(index * 3, 3);
    };
    const std::size_t before = a.vertices.size() / 3;
    const std::size_t after = b.vertices.size() / 3;
    constexpr float kNone = std::numeric_limits<float>::max();
    std::vector<float> nearestAfter(before, kNone);  // For each triangle before, its nearest match after.
    std::vector<std::pair<std::size_t, float>> nearestBefore(after, {before, kNone});
    for (std::size_t j = 0; j < after; ++j) {
        for (std::size_t i = 0; i < before; ++i) {
            if (!ShowTheSame(triangle(a, i), triangle(b, j))) continue;
            const float distance = Distance(triangle(a, i), triangle(b, j));
            nearestAfter[i] = std::min(nearestAfter[i], distance);
            if (distance < nearestBefore[j].second) nearestBefore[j] = {i, distance};
        }
    }
    float farthest = 0;
    for (std::size_t j = 0; j < after; ++j) {
        const auto [i, distance] = nearestBefore[j];
        Rect box{triangle(b, j)[0].position, triangle(b, j)[0].position};
        for (const Vertex& corner : triangle(b, j)) box = Union(box, {corner.position, corner.position});
        const float size = std::max(box.Size().x, box.Size().y);
        if (i < before && distance <= nearestAfter[i] && distance <= size)
            farthest = std::max(farthest, distance);
    }
    return farthest;
}

/// Takes the area in, merging areas where that costs little, and the closest ones when there are too many.
void AddArea(std::vector<Rect>& areas, Rect area) {
    for (auto other = areas.begin(); other != areas.end();) {
        if (Area(Union(*other, area)) <= Area(*other) + Area(area) + kPixelsMergedFreely) {
            area = Union(*other, area);
            areas.erase(other);
            other = areas.begin();
        } else {
            ++other;
        }
    }
    areas.push_back(area);
    if (areas.size() <= kMostAreas) return;
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    float leastCost = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const float cost = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
            if (cost < leastCost) {
                leastCost = cost;
                cheapest = {i, j};
            }
        }
    }
    const Rect merged = Union(areas[cheapest.first], areas[cheapest.second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
    AddArea(areas, merged);
}

/// Adds the parts of `area` that lie outside `other`.
void AddOutside(std::vector<Rect>& parts, const Rect& area, const Rect& other) {
    const Rect both = area.Overlap(other);
    if (both.IsEmpty()) {
        parts.push_back(area);
        return;
    }
    for (const Rect& part :
         {Rect{area.min, {area.max.x, both.min.y}}, Rect{{area.min.x, both.max.y}, area.max},
          Rect{{area.min.x, both.min.y}, {both.min.x, both.max.y}},
          Rect{{both.max.x, both.min.y}, {area.max.x, both.max.y}}}) {
        if (!part.IsEmpty()) parts.push_back(part);
    }
}

/// The same pixels, in areas that do not overlap, so that each can be drawn over what it had without blending
/// anything twice.
std::vector<Rect> Apart(std::span<const Rect> areas) {
    std::vector<Rect> apart;
    for (const Rect& area : areas) {
        std::vector<Rect> parts{area};
        for (const Rect& other : apart) {
            std::vector<Rect> outside;
            for (const Rect& part : parts) AddOutside(outside, part, other);
            parts = std::move(outside);
        }
        apart.insert(apart.end(), parts.begin(), parts.end());
    }
    return apart;
}

/// The pixels that the run's triangles can draw on, each apart, since one batch may draw things far from each
/// other, and without a pixel to spare, since things side by side must not seem to overlap; or the run's
/// bounds alone, for one of too many triangles to weigh each.
std::vector<Rect> PiecesOf(const DrawList& list, const Run& run) {
    const Rect view = ViewOf(list, *run.batch);
    if (run.vertices.size() > kMostPiecesWeighed * 3) return {BoundsOf(run.vertices, view, 0)};
    std::vector<Rect> pieces;
    for (std::size_t first = 0; first < run.vertices.size(); first += 3) {
        const Rect piece = BoundsOf(run.vertices.subspan(first, 3), view, 0);
        if (!piece.IsEmpty() && (pieces.empty() || pieces.back() != piece)) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

std::vector<Rect> BatchBounds(const DrawList& list) {
    std::vector<Rect> bounds;
    bounds.reserve(list.batches.size());
    for (const Run& run : RunsOf(list)) bounds.push_back(BoundsOf(run.vertices, ViewOf(list, *run.batch)));
    return bounds;
}

Changes Compare(const DrawList& before, const DrawList& after) {
    const Rect screen{Vec2{0}, after.screenSize};
    const Changes whole{
        {screen}, 0, {{0, screen}}, std::vector<std::optional<std::size_t>>(after.batches.size())};
    if (before.screenSize != after.screenSize) return whole;
    const std::vector<Run> a = RunsOf(before);
    const std::vector<Run> b = RunsOf(after);
    // What the two share at either end is quickly set aside.
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        ++tail;
    }
    const std::span<const Run> middleA = std::span(a).subspan(head, a.size() - head - tail);
    const std::span<const Run> middleB = std::span(b).subspan(head, b.size() - head - tail);
    if (middleA.size() * middleB.size() > kMostPairsCompared) return whole;

    const auto [aUnshared, bUnshared] = Unshared(middleA, middleB);
    Changes changes;
    changes.was.resize(b.size());
    for (std::size_t j = 0; j < head; ++j) changes.was[j] = j;
    for (std::size_t t = 0; t < tail; ++t) changes.was[b.size() - 1 - t] = a.size() - 1 - t;
    std::vector<Rect> areas;  // Of one batch, or of two that take each other's place.
    const auto addWhole = [&areas](const DrawList& list, const Run& run) {
        const Rect bounds = BoundsOf(run.vertices, ViewOf(list, *run.batch));
        if (!bounds.IsEmpty()) AddArea(areas, bounds);
        return bounds;
    };
    // Between two runs that both have, a run that has changed in place adds only its triangles that differ.
    for (std::size_t i = 0, j = 0; i < middleA.size() || j < middleB.size();) {
        const std::size_t batch = head + j;
        const bool aChanged = i < middleA.size() && aUnshared[i];
        const bool bChanged = j < middleB.size() && bUnshared[j];
        // The same batch, changed or not.
        const bool same = !aChanged && !bChanged && i < middleA.size() && j < middleB.size();
        const bool alike = aChanged && bChanged && AreAlike(middleA[i], middleB[j]);
        const bool regrown = aChanged && bChanged && HaveOneTexture(middleA[i], middleB[j]);
        if (same || alike || regrown) changes.was[batch] = head + i;
        if (alike) {
            AddDifferences(areas, ViewOf(after, *middleB[j].batch), middleA[i], middleB[j]);
            const Rect was = BoundsOf(middleA[i].vertices, ViewOf(before, *middleA[i].batch));
            const Rect is = BoundsOf(middleB[j].vertices, ViewOf(after, *middleB[j].batch));
            changes.farthestMove =
                std::max(changes.farthestMove, FarthestMove(middleA[i++], middleB[j++], was, is));
        } else if (regrown) {
            // A run of the same texture that has gained or lost triangles, as a burst of particles does.
            const Rect was = addWhole(before, middleA[i]);
            const Rect is = addWhole(after, middleB[j]);
            changes.farthestMove =
                std::max(changes.farthestMove, FarthestMove(middleA[i++], middleB[j++], was, is));
        } else if (aChanged) {
            addWhole(before, middleA[i++]);
        } else if (bChanged) {
            addWhole(after, middleB[j++]);
        } else {
            ++i;
            ++j;
        }
        for (const Rect& area : areas) changes.parts.push_back({batch, area});
        areas.clear();
    }
    std::vector<Rect> merged;
    for (const Changes::Part& part : changes.parts) AddArea(merged, part.area);
    changes.areas = Apart(merged);
    return changes;
}

DrawList Select(const DrawList& list, const std::vector<bool>& chosen) {
    DrawList selected;
    selected.screenSize = list.screenSize;
    std::size_t first = 0;
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const Batch& batch = list.batches[index];
        if (chosen[index]) {
            selected.batches.push_back(batch);
            const auto from = list.vertices.begin() + static_cast<std::ptrdiff_t>(first);
            selected.vertices.insert(selected.vertices.end(), from, from + batch.vertexCount);
        }
        first += static_cast<std::size_t>(batch.vertexCount);
    }
    return selected;
}

std::vector<bool> ChooseBackdrop(const DrawList& list, std::span<const int> stillFrames) {
    const std::vector<Run> runs = RunsOf(list);
    std::vector<bool> held(runs.size(), false);
    std::vector<Rect> drawnOver;  // Where the batches that are not held can draw.
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const std::vector<Rect> pieces = PiecesOf(list, runs[index]);
        // Only one that has kept still is weighed against the pieces under it, which can be thousands.
        held[index] = stillFrames[index] >= kFramesStillForBackdrop &&
                      std::ranges::none_of(pieces, [&](const Rect& piece) {
                          return std::ranges::any_of(
                              drawnOver, [&](const Rect& under) { return !under.Overlap(piece).IsEmpty(); });
                      });
        if (!held[index]) drawnOver.insert(drawnOver.end(), pieces.begin(), pieces.end());
    }
    return held;
}

}  // namespace shop
