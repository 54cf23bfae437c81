#pragma once

#include <filesystem>
#include <string>

#include "platform/core/event.h"
#include "platform/draw/image.h"
#include "platform/draw/text.h"

namespace shop {

/// A picture file on offer to other programs.
struct SharedPicture {
    std::filesystem::path file;
    Picture picture;
    std::string subject;
    std::string text;
};

/// A desktop has no share sheet of its own, so this card shows what is on offer and where to find it.
class ShareSheet : public Extends<ShareSheet> {
public:
    /// The template that gives the card its look.
    static constexpr char kResource[] = "ShareSheet";

    Ref<Image> picture;
    Ref<Text> subject;
    Ref<Text> text;
    Ref<Text> file;
    Event<> onOpen;

    static void Open(const SharedPicture& shared);
};

}  // namespace shop
