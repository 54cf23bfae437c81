#pragma once

#include <memory>
#include <string>

#include "platform/draw/graphic.h"

namespace shop {

enum class TextAlign { Left, Centre, Right };
enum class TextAnchor { Top, Middle, Bottom };

/// English or Chinese text in its object's rectangle. It takes no touches unless told to.
class Text : public Extends<Text, Graphic> {
public:
    Text() { catchesTouches = false; }

    std::string text;
    int fontSize = 32;
    TextAlign align = TextAlign::Centre;
    TextAnchor anchor = TextAnchor::Middle;
    /// Breaks lines at the rectangle's width; "\n" always breaks.
    bool wrap = false;
    /// Leaves out the lines that would run below the rectangle, and ends the last one kept, or one that would
    /// run past its side, with "…".
    bool shortens = false;
    float outlineWidth = 0;
    Color outlineColor = kBlack;

    /// The room that the text takes, in canvas units.
    Vec2 PreferredSize() const;

    void Draw(Painter& painter) const override;

private:
    struct Layout;

    /// The lines, broken anew only when the text or its room has changed.
    const Layout& CurrentLayout() const;

    mutable std::shared_ptr<const Layout> layout_;
};

}  // namespace shop
