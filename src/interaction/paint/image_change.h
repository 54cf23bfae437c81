#pragma once

#include <cstdint>
#include <vector>

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/my_message.h"
#include "interaction/probes/trigger_activation.h"

namespace shop {

/// A picture that the child paints into view, or rubs away. Its rectangle is `width` by `height` units about
/// a centred pivot, a unit to a pixel, and pixels count from the bottom left.
class ImageChange : public Extends<ImageChange> {
public:
    int width = 1920;
    int height = 1080;
    Picture map;            ///< What is shown: the picture as far as it has been painted.
    float pixelScale = 1;   ///< Pixels to a world unit, for the map queries.
    Picture originTexture;  ///< The whole picture, `width` by `height`.
    float completion = 0;
    float completionStandard = 0.95f;
    Ref<TriggerActivation> triggerActivation;  ///< Its contacts are the strokes.
    bool Hide2Display = true;                  ///< Strokes reveal; otherwise they erase.
    std::vector<Point> checkPoints;            ///< The picture's visible pixels.
    FloatChangeEvent ValueChangeEvent;
    bool isFinish = false;
    bool AutoConnect = true;
    MyMessage finishMessage;
    Event<> finEvent;
    int drawRange = 30;  ///< The brush's radius.
    double lastCheckTime = 0;
    float zeroValue = 0.05f;  ///< Up to this alpha a pixel is empty.

    /// Starts over, unpainted.
    virtual void Init();
    virtual void Finish();
    /// Whether the mask is mostly opaque under a world point.
    virtual bool CheckColor(Vec3 point, Ref<SceneObject> hitter);
    /// One stroke, at a world point.
    virtual void DisplayOriginColor(Vec3 point, Ref<SceneObject> hitter, bool checkFinish);
    void DisplayOriginColor(Vec3 point, Ref<SceneObject> hitter) { DisplayOriginColor(point, hitter, true); }
    virtual void FinishCheck();
    /// Paints or erases everything at once, without announcing a finish.
    virtual void DisplayOriginColor();

    /// Finds the visible pixels of `originTexture`, once for each picture. Called as the scene is built, it
    /// rasterises a drawing there rather than on the frame that first shows it.
    void FindCheckPoints();
    void Connect();
    void Disconnect();
    /// Takes another picture. It shows after the next `Init`.
    void ChangeImage(Ref<Image> image);
    void Draw();

    Color GetPixel(int x, int y) const { return map.GetPixel(x, y); }
    void SetPixel(int x, int y, Color colour) { map.SetPixel(x, y, colour); }
    bool IsEmpty(int x, int y) const { return GetPixel(x, y).a <= zeroValue; }
    bool IsEmpty(int x, int y, int blockWidth, int blockHeight) const;
    bool IsEmpty(int x, int y, float worldWidth, float worldHeight) const;
    int ToPixel(float length) const;
    Point WorldToMapPoint(Vec3 position) const;
    Vec3 MapToWorldPos(Point point) const;

    CALLABLE_BY_NAME(Finish, DisplayOriginColor, Connect, Disconnect)

protected:
    static constexpr std::uint8_t kErasedAlpha = 3;  ///< Out of 255.

    Point PixelUnder(Vec3 point) const;
    /// Calls `paint(x, y)` for the brush's pixels, whose offsets from `centre` run from `first` to just below
    /// `drawRange`.
    template <class Paint>
    void ForEachUnderBrush(Point centre, int first, Paint paint) const {
        for (int dy = first; dy < drawRange; ++dy) {
            for (int dx = first; dx < drawRange; ++dx) {
                if (dx * dx + dy * dy <= drawRange * drawRange) paint(centre.x + dx, centre.y + dy);
            }
        }
    }
    /// Shows a new mask, each of whose pixels is `change` of the same pixel of `from`. When the mask shown
    /// has them all already, it stays, and the screen keeps its texture.
    template <class Change>
    void Rebuild(const Picture& from, Change change) {
        Bitmap mask = Fitted(from.Pixels());
        for (Pixel& pixel : mask.pixels) pixel = change(pixel);
        if (!Shows(mask)) map = Picture::FromBitmap(std::move(mask));
        Draw();
    }

private:
    Picture checkedTexture_;  ///< The picture whose pixels `checkPoints` holds.

    void OnStart() override;
    /// `width` by `height`, with the pixels that it has in common with `bitmap` counting from the bottom
    /// left.
    Bitmap Fitted(const Bitmap& bitmap) const;
    bool Shows(const Bitmap& mask) const;
    Pixel Painted(Pixel source) const;
};

/// A plain layer that the child paints full, or rubs away, measured over all its pixels.
class ImageChange2 : public Extends<ImageChange2, ImageChange> {
public:
    Event<> startNewEvent;
    Event<> finishEvent;  ///< At every stroke once enough is done.
    int rightCount = 0;   ///< Pixels done.
    int pointCount = 0;

    using ImageChange::DisplayOriginColor;
    void Init() override;
    void Finish() override;
    void DisplayOriginColor(Vec3 point, Ref<SceneObject> hitter, bool checkFinish) override;
    void DisplayOriginColor() override;

    bool ColorIsRight(Color colour) const { return Hide2Display ? colour.a > 0.5f : colour.a < 0.5f; }

private:
    bool whole_ = false;  ///< Spares the strokes after the finish a pass over every pixel.
};

}  // namespace shop
