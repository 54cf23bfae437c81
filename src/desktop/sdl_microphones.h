#pragma once

#include "platform/audio/microphone.h"

namespace shop::desktop {

/// The machine's microphones. None is opened except to record.
class SdlMicrophones : public Microphones {
public:
    std::vector<std::string> Names() override;
    std::unique_ptr<Recording> Record(const std::string& name, std::shared_ptr<SoundClip> clip) override;
};

}  // namespace shop::desktop
