#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/core/event.h"
#include "platform/draw/picture.h"
#include "platform/scene/component.h"
#include "platform/storage/files.h"

namespace shop {

/// Photographs the screen, and holds the last photo.
class PhotoCamera : public Extends<PhotoCamera> {
public:
    /// What is sorted at this order or in front of it is a control, and stays out of the photo.
    std::optional<int> controlsOrder;
    Event<> onCaptureEnd;
    /// Only once the file is really there, and again for each later `Export` of the same photo.
    Event<> onExported;
    /// When a photo could not be saved; the log says why.
    Event<> onExportFailed;

    /// Takes the photo late in this frame.
    void Capture() { wanted_ = true; }
    /// Empty until one has been taken.
    const Picture& Photo() const { return photo_; }
    /// Saves the photo, once, under the next free number in the data folder's "photos". It is written in the
    /// background, and one asked for meanwhile waits its turn.
    void Export();

private:
    void OnStart() override;
    void OnLateFrame() override;
    Bitmap CaptureWithoutControls() const;

    struct Saving {
        int shot;
        Bitmap bitmap;
    };
    void SaveNext();

    Picture photo_;
    bool wanted_ = false;
    int shots_ = 0;  ///< Taken so far, which numbers each.
    int savedShot_ = 0;
    NotCopied<Files::PngWriting> saving_;
    int savingShot_ = 0;
    std::deque<Saving> waiting_;
};

}  // namespace shop
