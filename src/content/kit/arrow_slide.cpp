#include "content/kit/arrow_slide.h"

#include <algorithm>
#include <cmath>

namespace shop::content {
namespace {

/// An arrow's own length. Any closer, and a press on the tip of the first would land on the second.
constexpr float kArrowSpacing = 72;
constexpr float kTrackWidth = 104;
/// Small fingers wander off a line, but must not reach an arrow early.
constexpr Vec2 kStraightTouchMargin{4, 70};
constexpr Vec2 kRoundTouchMargin{6, 35};
/// The first arrow also takes presses that begin a little before it.
constexpr float kRunUp = 40;
/// The room around an arrow's middle that is its own.
constexpr float kClearance = 28;
constexpr float kRingRadius = 105;
constexpr int kRingArrows = 8;

struct Pose {
    Vec2 position;
    float degrees;
};

float Heading(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

float Length(const std::vector<Vec2>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

Vec2 PointAlong(const std::vector<Vec2>& points, float distance) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float leg = glm::distance(points[i - 1], points[i]);
        if (distance < leg) return glm::mix(points[i - 1], points[i], std::max(distance, 0.0f) / leg);
        distance -= leg;
    }
    return points.back();
}

std::vector<Pose> PosesAlong(const std::vector<Vec2>& points) {
    const float length = Length(points);
    const int gaps = std::max(static_cast<int>(length / kArrowSpacing), 1);
    std::vector<Pose> poses;
    for (int i = 0; i <= gaps; ++i) {
        const float along = length * static_cast<float>(i) / static_cast<float>(gaps);
        const Vec2 chord =
            PointAlong(points, along + kArrowSpacing / 2) - PointAlong(points, along - kArrowSpacing / 2);
        poses.push_back({PointAlong(points, along), Heading(chord)});
    }
    return poses;
}

/// Later arrows lie on top, so after a bend their wide touch areas would cover the ones before.
void KeepClearOf(Node arrow, Ref<SceneObject> earlier) {
    const Vec2 gap =
        glm::abs(Vec2{arrow->WorldToLocal(earlier->Position())}) - arrow->Size() * 0.5f - kClearance;
    Vec2& margin = arrow.Get<Image>()->touchMargin;
    if (gap.x < margin.x) margin.y = std::clamp(gap.y, 0.0f, margin.y);
}

/// Each arrow is an unlit picture with a lit one over it, which is the one that the control fades.
Ref<ArrowOrbitBtn> LayArrows(Node slide, const std::vector<Pose>& poses, const std::string& picture,
                             Vec2 touchMargin) {
    const Node unlit = slide.Child("Unlit");
    const Node lit = slide.Child("Arrows");
    for (const Pose& pose : poses) {
        unlit.Art("Arrow", picture).At(pose.position).Turned(pose.degrees);
        const Node arrow = lit.Art("Arrow", picture + "_lit").At(pose.position).Turned(pose.degrees);
        arrow.Faded(0).Touchable().Get<Image>()->touchMargin = touchMargin;
        for (int i = 0; i < arrow->SiblingIndex(); ++i) KeepClearOf(arrow, lit->Child(i));
    }
    const Ref<ArrowOrbitBtn> control = slide.Add<ArrowOrbitBtn>();
    control->btnParent = lit;
    return control;
}

Ref<ArrowOrbitBtn> MakePath(Node slide, const std::vector<Vec2>& points) {
    if (points.size() == 2) {
        slide.Panel("Track", "ui/slide_track", {Length(points) + kTrackWidth, kTrackWidth})
            .At((points[0] + points[1]) * 0.5f)
            .Turned(Heading(points[1] - points[0]));
    }
    const Ref<ArrowOrbitBtn> control =
        LayArrows(slide, PosesAlong(points), "ui/slide_segment", kStraightTouchMargin);
    control->btnParent->Child(0)->Get<Image>()->touchMargin.x = kRunUp;
    return control;
}

Ref<ArrowOrbitBtn> MakeRing(Node slide) {
    slide.Art("Track", "ui/slide_round_track");
    std::vector<Pose> poses;
    for (int i = 0; i < kRingArrows; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / kRingArrows;
        const float radians = glm::radians(degrees);
        poses.push_back({kRingRadius * Vec2{std::sin(radians), std::cos(radians)}, -degrees});
    }
    return LayArrows(slide, poses, "ui/slide_round_segment", kRoundTouchMargin);
}

}  // namespace

Ref<ArrowOrbitBtn> ArrowSlide(Node parent, std::string name, const std::vector<Vec2>& points) {
    return MakePath(parent.Child(std::move(name)), points);
}

void AddArrowSlides(Catalog& catalog) {
    catalog.templates["ArrowOrbitBtn"] = [](Node slide) { MakePath(slide, {{-144, 0}, {144, 0}}); };
    catalog.templates["ArrowOrbitRoundBtn"] = [](Node slide) { MakeRing(slide); };
}

}  // namespace shop::content
