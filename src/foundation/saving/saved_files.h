#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace shop {

/// Keeps a picture, such as a child's painting, as a PNG file in the data folder.
class Texture2DSL : public Extends<Texture2DSL> {
public:
    std::string picName = "Test";
    int width = 0;
    int height = 0;
    Event<> finEvent;
    Ref<Image> image;

    /// From the bottom left corner: a larger picture is cut off, a smaller one padded with transparency.
    void SaveTexture();
    /// A file that is missing or damaged leaves the image as it is.
    void LoadTexture();
    void Finish() { finEvent.Raise(); }
    void Play() {}

    CALLABLE_BY_NAME(SaveTexture, LoadTexture, Finish)
};

/// Reads settings from a text file among the assets, whose lines are "name=value".
class TxtHandle : public Extends<TxtHandle> {
public:
    static constexpr const char* kDefaultFile = "configuration.txt";

    std::string txtName = kDefaultFile;

    /// Names and values in turn.
    static std::vector<std::string>& configAry();

    static void IOLoadTxtFile(const std::string& filePath);
    /// The entry that follows `str`.
    static std::optional<std::string> TxtReadStr(const std::string& str);
};

}  // namespace shop
