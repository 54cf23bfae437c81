/*
 * Turns strokes at world points into alpha changes on a mask, and announces when enough of the
 * picture is painted in or rubbed out. A stroke goes through PixelUnder and ForEachUnderBrush to
 * the mask, then a delayed FinishCheck measures the mask against checkPoints. Init has to build
 * that mask from originTexture before the strokes mean anything. The second class counts pixels as
 * its strokes change them, so it knows its completion at once and schedules no check.
 */
#include "interaction/paint/image_change.h"

#include <algorithm>
#include <cstring>

#include "foundation/sound/my_play_sound.h"

namespace shop {
namespace {

constexpr double kCheckInterval = 0.2;
// A brush of up to this many pixels changes too little to be worth a prompt check.
constexpr int kTinyBrush = 50;
constexpr float kPromptCheckDelay = 0.1f;
constexpr float kLateCheckDelay = 3;

/// As `Picture::GetPixel` has it.
float AlphaOf(Pixel pixel) {
    return pixel.a / 255.0f;
}

}  // namespace

void ImageChange::OnStart() {
    if (AutoConnect) Connect();
    // One started over before it was first shown is not started over again.
    if (!map) Init();
}

void ImageChange::Connect() {
    if (!triggerActivation) triggerActivation = Object()->Get<TriggerActivation>();
    if (!triggerActivation && Object()->Parent()) {
        triggerActivation = Object()->Parent()->GetInChildren<TriggerActivation>();
    }
    // Removing first keeps repeated calls of Connect from leaving more than one registration.
    Disconnect();
    if (triggerActivation) triggerActivation->OnTrigger.Add({this, &ImageChange::DisplayOriginColor});
}

void ImageChange::Disconnect() {
    if (triggerActivation) triggerActivation->OnTrigger.Remove({this, &ImageChange::DisplayOriginColor});
}

void ImageChange::Init() {
    FindCheckPoints();
    // Half of zeroValue marks a hidden pixel: 0.05 gives 0.025, about 6 of 255, which still reads
    // as empty. The shop:: is needed because the member ToPixel hides the colour conversion.
    const std::uint8_t unpainted = shop::ToPixel(kClear.WithAlpha(zeroValue * 0.5f)).a;
    Rebuild(originTexture, [this, unpainted](Pixel source) {
        if (Hide2Display && AlphaOf(source) > zeroValue) source.a = unpainted;
        return source;
    });
    completion = 0;
    isFinish = false;
}

void ImageChange::ChangeImage(Ref<Image> image) {
    originTexture = image->picture;
    completion = 0;
    isFinish = false;
    FindCheckPoints();
}

void ImageChange::FindCheckPoints() {
    // The cache goes by the picture alone, so a changed width, height or zeroValue does not
    // refresh the points.
    if (checkedTexture_ == originTexture) return;
    checkedTexture_ = originTexture;
    checkPoints.clear();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (originTexture.GetPixel(x, y).a > zeroValue) checkPoints.emplace_back(x, y);
        }
    }
}

void ImageChange::Draw() {
    Object()->GetOrAdd<Image>()->picture = map;
}

Point ImageChange::PixelUnder(Vec3 point) const {
    const Vec3 local = Object()->WorldToLocal(point);
    const glm::ivec2 middlePixel{width / 2, height / 2};
    return {local.x + static_cast<float>(middlePixel.x), local.y + static_cast<float>(middlePixel.y)};
}

Bitmap ImageChange::Fitted(const Bitmap& bitmap) const {
    if (bitmap.width == width && bitmap.height == height) return bitmap;
    Bitmap fitted(width, height);
    for (int y = 0; y < std::min(height, bitmap.height); ++y) {
        for (int x = 0; x < std::min(width, bitmap.width); ++x) {
            // Both rows count from the bottom so that the lower edges line up: fitting 100 rows
            // into 80 puts source row 99 in row 79 and drops rows 0 to 19.
            fitted.At(x, height - 1 - y) = bitmap.At(x, bitmap.height - 1 - y);
        }
    }
    return fitted;
}

bool ImageChange::Shows(const Bitmap& mask) const {
    const Bitmap& shown = map.Pixels();
    return shown.width == mask.width && shown.pixels.size() == mask.pixels.size() &&
           std::memcmp(shown.pixels.data(), mask.pixels.data(), mask.pixels.size() * sizeof(Pixel)) == 0;
}

Pixel ImageChange::Painted(Pixel source) const {
    // 3 of 255 is about 0.012, below the default zeroValue, so FinishCheck counts the pixel as
    // erased.
    if (!Hide2Display) source.a = kErasedAlpha;
    return source;
}

void ImageChange::DisplayOriginColor(Vec3 point, Ref<SceneObject>, bool checkFinish) {
    if (!Object()->IsActive()) return;
    int count = 0;
    ForEachUnderBrush(PixelUnder(point), 1 - drawRange, [&](int x, int y) {
        map.SetPixel(x, y, Painted(originTexture.PixelAt(x, y)));
        ++count;
    });
    if (checkFinish && count > 0) {
        // With drawRange 4 the brush covers 45 pixels and the check waits for 3; with 5 it covers
        // 77 and the check comes after 0.1.
        CallLater(count > kTinyBrush ? kPromptCheckDelay : kLateCheckDelay, &ImageChange::FinishCheck);
    }
}

void ImageChange::FinishCheck() {
    // Several strokes may each have queued a call, and one check answers for them all.
    CancelTimedCalls(&ImageChange::FinishCheck);
    const double sinceLast = Time::Now() - lastCheckTime;
    if (sinceLast <= kCheckInterval) {
        // The stroke may have been the last, and no other would come to ask again.
        CallLater(static_cast<float>(kCheckInterval - sinceLast), &ImageChange::FinishCheck);
        return;
    }
    lastCheckTime = Time::Now();

    const auto done = std::ranges::count_if(checkPoints, [this](Point point) {
        const float alpha = GetPixel(point.x, point.y).a;
        return Hide2Display ? alpha > zeroValue : alpha < zeroValue;
    });
    // A picture without visible pixels counts as complete, which also avoids dividing by zero.
    completion = checkPoints.empty() ? 1 : static_cast<float>(done) / static_cast<float>(checkPoints.size());
    // Listeners get a full 1 once the standard is passed: 96 of 100 points give 0.96, above 0.95.
    if (completion > completionStandard) completion = 1;
    ValueChangeEvent.Raise(completion);

    if (completion < completionStandard) return;
    DisplayOriginColor();
    Finish();
}

void ImageChange::DisplayOriginColor() {
    Rebuild(originTexture, [this](Pixel source) { return Painted(source); });
    completion = 1;
}

void ImageChange::Finish() {
    // Strokes after the finish lead here again; the flag lets one announcement through until Init
    // or ChangeImage clears it.
    if (std::exchange(isFinish, true)) return;
    MyPlaySound::SmallSuccess();
    finishMessage.SendMessage();
    finEvent.Raise();
}

bool ImageChange::CheckColor(Vec3 point, Ref<SceneObject>) {
    const Point pixel = PixelUnder(point);
    return GetPixel(pixel.x, pixel.y).a > 0.5f;
}

bool ImageChange::IsEmpty(int x, int y, int blockWidth, int blockHeight) const {
    // Halves are truncated, so sizes 4 and 5 both test offsets -2 to 1, and a size of 0 or 1 tests
    // nothing and gives true.
    for (int dy = -blockHeight / 2; dy < blockHeight / 2; ++dy) {
        for (int dx = -blockWidth / 2; dx < blockWidth / 2; ++dx) {
            if (!IsEmpty(x + dx, y + dy)) return false;
        }
    }
    return true;
}

bool ImageChange::IsEmpty(int x, int y, float worldWidth, float worldHeight) const {
    return IsEmpty(x, y, ToPixel(worldWidth), ToPixel(worldHeight));
}

int ImageChange::ToPixel(float length) const {
    return static_cast<int>(std::lrint(pixelScale * length));
}

// Counts from the object's position, whereas PixelUnder counts from the bottom left. At pixelScale
// 100 an offset of 0.5 becomes 50, and MapToWorldPos turns it back, up to rounding.
Point ImageChange::WorldToMapPoint(Vec3 position) const {
    const Vec3 offset = position - Object()->Position();
    return {ToPixel(offset.x), ToPixel(offset.y)};
}

Vec3 ImageChange::MapToWorldPos(Point point) const {
    return Object()->Position() + Vec3{point.x, point.y, 0} / pixelScale;
}

void ImageChange2::Init() {
    const Pixel blank = shop::ToPixel(Hide2Display ? kClear : kBlack);
    Rebuild({}, [blank](Pixel) { return blank; });
    rightCount = 0;
    pointCount = width * height;
    completion = 0;
    whole_ = false;
}

void ImageChange2::DisplayOriginColor(Vec3 point, Ref<SceneObject>, bool) {
    if (!Object()->IsActive() || !map) return;
    Pixel paint = shop::ToPixel(kBlack);
    if (!Hide2Display) paint.a = kErasedAlpha;
    ForEachUnderBrush(PixelUnder(point), -drawRange, [&](int x, int y) {
        // The bounds come before the read, and pixels that are already right are skipped, so
        // overlapping strokes do not count one twice.
        if (x < 0 || y < 0 || x >= width || y >= height || ColorIsRight(GetPixel(x, y))) return;
        map.SetPixel(x, y, paint);
        ++rightCount;
    });
    completion = static_cast<float>(rightCount) / static_cast<float>(pointCount);
    if (completion >= completionStandard) Finish();
}

void ImageChange2::DisplayOriginColor() {
    const std::uint8_t alpha = Hide2Display ? 255 : 0;
    Rebuild(map, [alpha](Pixel shown) {
        shown.a = alpha;
        return shown;
    });
    // With the counts equal, a later stroke still computes 1 and reaches Finish again.
    rightCount = pointCount = width * height;
    completion = 1;
    whole_ = true;
}

// The base method is not called, so isFinish, the sound, finishMessage and finEvent play no part
// here.
void ImageChange2::Finish() {
    if (!whole_) DisplayOriginColor();
    finishEvent.Raise();
}

}  // namespace shop
