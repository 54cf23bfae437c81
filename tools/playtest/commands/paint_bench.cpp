/*
 * Times single brush strokes on a plain picture in a scene built for the purpose, and adds the
 * milliseconds to the caller's timings.
 */
#include "interaction/paint/image_change.h"
#include "playtest/commands/commands.h"
#include "playtest/stopwatch.h"

namespace shop::playtest {

bool TimePaintStrokes(Settings settings, Timings& timings) {
    settings.options.dataFolder.clear();
    // The settings are a copy, so the caller keeps its pointer.
    settings.timings = nullptr;
    Run run(settings);
    Ref<ImageChange> picture;
    Scene::Replace("Paint", [&] {
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->Add<Canvas>();
        picture = SceneObject::Create("Picture", canvas)->Add<ImageChange>();
        picture->originTexture = Picture::FromBitmap({picture->width, picture->height, {255, 159, 67, 255}});
    });
    run.Frame();

    // A brush apart, so that every stroke changes all its pixels.
    const int step = 2 * picture->drawRange;
    // Starts half a step inside the edge, as the origin is the picture's centre. With a range of
    // 50 and a width of 1920, x starts at -910.
    for (int y = (step - picture->height) / 2; y < picture->height / 2; y += step) {
        for (int x = (step - picture->width) / 2; x < picture->width / 2; x += step) {
            const Vec3 point = picture->Object()->LocalToWorld({x, y, 0});
            const Stopwatch stopwatch;
            picture->DisplayOriginColor(point, {});
            timings["paint stroke"].push_back(stopwatch.Milliseconds());
        }
    }
    return run.errors.empty();
}

}  // namespace shop::playtest
